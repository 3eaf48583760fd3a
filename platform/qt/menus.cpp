// The menu bar and tool bar of a top-level window on the toolkit: a band above the client area
// holding a menu bar built from the window's menu records and a row of tool buttons with tips
// asked from the window; the harness's menu choices, button clicks and window captures.
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QToolTip>
#include <map>
#include <unordered_map>

#include "platform/qt/qt_backend.h"

namespace {

QString Latin(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Asks the window for its tip each time one is due instead of storing the text, so a changed tip
// shows at once. index_ is the button's place in the window's toolButtons.
class ToolButton : public QToolButton {
 public:
  ToolButton(HWND hwnd, int index, QWidget* parent) : QToolButton(parent), hwnd_(hwnd), index_(index) {}

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      std::string text = ToolTipOf(hwnd_, index_);
      // An empty text also takes away a tip still showing from a neighbouring button.
      if (text.empty())
        QToolTip::hideText();
      else
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Latin(text), this);
      // Marks the event as handled, so that QToolButton does not go on to show a tip of its own.
      return true;
    }
    return QToolButton::event(e);
  }

 private:
  HWND hwnd_;
  int index_;
};

// Keeps the band as wide as its window.
class BandSizer : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override;
};

// The widgets belong to their toolkit parents, not to this record. The guarded pointers turn null
// when the window's widget goes and takes them along, hence the null checks before use.
struct Bars {
  QPointer<QWidget> band;
  QPointer<QMenuBar> bar;
  QPointer<QWidget> row;
  // One per entry of toolButtons, separators included, so that an index means the same in both.
  std::vector<QPointer<ToolButton>> buttons;
  std::map<HMENU, std::vector<QPointer<QAction>>> actions;  // per menu, one per item
  BandSizer* sizer = nullptr;
};

// Entries are made by EnsureBars and dropped by ForgetWindowBars.
std::unordered_map<HWND, Bars> gBars;

// Brings an existing action in line with its record, both when a menu is built and when a single
// item changes.
void ApplyItemState(QAction* action, const MenuItem& item) {
  if (item.flags & MF_SEPARATOR) return;
  action->setText(Latin(item.text));
  action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
  // An action becomes checkable the first time its item is checked and stays so, which lets a
  // later change clear the mark without altering the kind of item.
  action->setCheckable((item.flags & MF_CHECKED) != 0 || action->isCheckable());
  action->setChecked((item.flags & MF_CHECKED) != 0);
}

// Builds a popup and, by recursion, its submenus, recording one action per item so that ActionAt
// can find it by menu handle and position.
void FillMenu(HWND hwnd, Bars& bars, QMenu* menu, HMENU handle, int depth) {
  MenuRecord* m = FindMenuRecord(handle);
  // The depth limit ends the recursion when menus contain each other.
  if (!m || depth > 16) return;
  // This reference outlives the recursive calls below, which add further menus to the map: a
  // std::map does not move its elements on insertion.
  std::vector<QPointer<QAction>>& list = bars.actions[handle];
  list.clear();
  for (const MenuItem& item : m->items) {
    QAction* action = nullptr;
    if (item.flags & MF_SEPARATOR) {
      action = menu->addSeparator();
    } else if (item.flags & MF_POPUP) {
      QMenu* sub = menu->addMenu(Latin(item.text));
      action = sub->menuAction();
      // For a popup item the id field holds the handle of the submenu, not a command.
      FillMenu(hwnd, bars, sub, reinterpret_cast<HMENU>(item.id), depth + 1);
    } else {
      action = menu->addAction(Latin(item.text));
      // Copied out because the handler runs long after this loop and must not refer to the item.
      UINT id = static_cast<UINT>(item.id);
      QObject::connect(action, &QAction::triggered, [hwnd, id] { MenuItemChosen(hwnd, id); });
    }
    ApplyItemState(action, item);
    list.emplace_back(action);
  }
}

// An empty menu bar or tool row counts as zero. LayOutBand works out the two heights by the same
// conditions, and the two must stay in step.
int BarHeight(const Bars& bars) {
  int h = 0;
  if (bars.bar && !bars.bar->actions().isEmpty()) h += bars.bar->sizeHint().height();
  if (bars.row && !bars.buttons.empty()) h += bars.row->sizeHint().height();
  return h;
}

// Places the menu bar on top and the tool row under it. With a menu 24 high and a row 30 high, the
// row starts at 24 and the band is 54 high; an empty part is hidden and takes no room.
void LayOutBand(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  auto it = gBars.find(hwnd);
  if (!w || !widget || it == gBars.end() || !it->second.band) return;
  Bars& bars = it->second;
  int width = widget->width();
  int menuHeight = bars.bar && !bars.bar->actions().isEmpty() ? bars.bar->sizeHint().height() : 0;
  int rowHeight = bars.row && !bars.buttons.empty() ? bars.row->sizeHint().height() : 0;
  if (bars.bar) {
    bars.bar->setGeometry(0, 0, width, menuHeight);
    bars.bar->setVisible(menuHeight > 0);
  }
  if (bars.row) {
    bars.row->setGeometry(0, menuHeight, width, rowHeight);
    bars.row->setVisible(rowHeight > 0);
  }
  bars.band->setGeometry(0, 0, width, menuHeight + rowHeight);
  bars.band->setVisible(menuHeight + rowHeight > 0);
  // Child controls share the window's widget with the band, which has to stay above them.
  bars.band->raise();
}

bool BandSizer::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize)
    if (HWND hwnd = WindowOfWidget(watched)) LayOutBand(hwnd);
  // False lets the window's widget handle the resize as well.
  return false;
}

// Returns the window's bars, creating them on first use, or null without a widget. The band is
// built again if the toolkit has deleted it, after clearing what the old record held.
Bars* EnsureBars(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  if (!widget) return nullptr;
  Bars& bars = gBars[hwnd];
  if (!bars.band) {
    bars = Bars{};
    auto* band = new QWidget(widget);
    band->setProperty("qvBand", true);
    band->setAutoFillBackground(true);
    bars.band = band;
    bars.bar = new QMenuBar(band);
    // Keeps the menu inside the band on systems that would move it to a shared bar at the top of
    // the screen.
    bars.bar->setNativeMenuBar(false);
    bars.row = new QWidget(band);
    auto* layout = new QHBoxLayout(bars.row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // The stretch stays last and pushes the buttons to the left; BkToolBarChanged inserts them in
    // front of it.
    layout->addStretch(1);
    // As a child of the band the sizer is deleted with it, and the toolkit then drops the event
    // filter by itself.
    bars.sizer = new BandSizer(band);
    widget->installEventFilter(bars.sizer);
  }
  return &bars;
}

// The band's new height moves the client area's contents inside the window's widget.
void BandHeightChanged(HWND hwnd, const Bars& bars) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  int height = BarHeight(bars);
  // Done even when the height is unchanged, because new contents still need placing and showing.
  LayOutBand(hwnd);
  if (height == w->bandHeight) return;
  // The record is updated first, then the window and its direct children are synchronised, as
  // their places in the widget shift with the band.
  w->bandHeight = height;
  BkSync(hwnd, SYNC_GEOMETRY);
  for (HWND child : w->children) BkSync(child, SYNC_GEOMETRY);
  if (QWidget* widget = WidgetOf(hwnd)) widget->update();
}

QPixmap PixmapOfBitmap(HBITMAP image) {
  GdiObject* b = FindGdi(image, GDI_BITMAP);
  if (!b || b->surface.width <= 0) return QPixmap();
  // SurfaceImage gives a view onto the surface's own pixels, so the copy keeps the icon apart from
  // later drawing.
  return QPixmap::fromImage(SurfaceImage(b->surface).copy());
}

// Null when the window has no bars, the menu is not among them, the index is out of range or the
// action has been deleted.
QAction* ActionAt(HWND hwnd, HMENU menu, int index) {
  auto it = gBars.find(hwnd);
  if (it == gBars.end()) return nullptr;
  auto m = it->second.actions.find(menu);
  if (m == it->second.actions.end() || index < 0 || index >= static_cast<int>(m->second.size())) return nullptr;
  return m->second[index].data();
}

// The press reports the left button as held and the release reports none, as in a real click. Both
// are queued, in this order, so the click happens when events are processed.
void PostClick(QWidget* target, QPoint local) {
  QPointF global = target->mapToGlobal(QPointF(local));
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(local), global,
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}  // namespace

// Rebuilds the whole menu bar from the records, so actions obtained earlier must not be used
// afterwards. Without a menu the bar stays empty and the band shrinks.
void BkMenuBarChanged(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  Bars* bars = w ? EnsureBars(hwnd) : nullptr;
  if (!bars) return;
  bars->bar->clear();
  bars->actions.clear();
  if (MenuRecord* m = FindMenuRecord(w->menu)) {
    std::vector<QPointer<QAction>>& list = bars->actions[w->menu];
    for (const MenuItem& item : m->items) {
      QAction* action = nullptr;
      if (item.flags & MF_POPUP) {
        QMenu* sub = bars->bar->addMenu(Latin(item.text));
        // Connected for menus opened from the bar, not for submenus further down.
        QObject::connect(sub, &QMenu::aboutToShow, [hwnd] { MenuAboutToOpen(hwnd); });
        FillMenu(hwnd, *bars, sub, reinterpret_cast<HMENU>(item.id), 1);
        action = sub->menuAction();
      } else if (item.flags & MF_SEPARATOR) {
        action = bars->bar->addSeparator();
      } else {
        action = bars->bar->addAction(Latin(item.text));
        UINT id = static_cast<UINT>(item.id);
        QObject::connect(action, &QAction::triggered, [hwnd, id] { MenuItemChosen(hwnd, id); });
      }
      ApplyItemState(action, item);
      list.emplace_back(action);
    }
  }
  BandHeightChanged(hwnd, *bars);
}

// Updates one action in place, which also works while its menu is open. If records and actions no
// longer match, the whole bar is rebuilt.
void BkMenuItemChanged(HWND hwnd, HMENU menu, int index) {
  MenuRecord* m = FindMenuRecord(menu);
  QAction* action = ActionAt(hwnd, menu, index);
  if (!m || !action || index >= static_cast<int>(m->items.size())) {
    BkMenuBarChanged(hwnd);
    return;
  }
  ApplyItemState(action, m->items[index]);
}

void BkToolBarChanged(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  Bars* bars = w ? EnsureBars(hwnd) : nullptr;
  if (!bars) return;
  // Deleted at once rather than later, so that the old buttons are out of the layout before the
  // new ones go in.
  for (QPointer<ToolButton>& b : bars->buttons) delete b.data();
  bars->buttons.clear();
  auto* layout = static_cast<QHBoxLayout*>(bars->row->layout());
  for (int i = 0; i < static_cast<int>(w->toolButtons.size()); ++i) {
    const TBBUTTON& tb = w->toolButtons[i];
    auto* button = new ToolButton(hwnd, i, bars->row);
    button->setAutoRaise(true);
    // A click on the tool bar leaves the keyboard focus in the control that has it.
    button->setFocusPolicy(Qt::NoFocus);
    // A separator is a disabled button six pixels wide; as a button it keeps the positions equal
    // to those in toolButtons.
    if (tb.fsStyle == BTNS_SEP) {
      button->setEnabled(false);
      button->setFixedWidth(6);
    } else {
      QPixmap pixmap = PixmapOfBitmap(tb.image);
      button->setIcon(QIcon(pixmap));
      if (!pixmap.isNull()) button->setIconSize(pixmap.size());
      button->setEnabled((tb.fsState & TBSTATE_ENABLED) != 0);
      button->setCheckable((tb.fsState & TBSTATE_CHECKED) != 0);
      button->setChecked((tb.fsState & TBSTATE_CHECKED) != 0);
      int command = tb.idCommand;
      QObject::connect(button, &QToolButton::clicked, [hwnd, command] {
        // Checked at the time of the click, since the window may have been disabled or destroyed
        // since the button was made. The command is posted, so it runs after the click handler has
        // returned.
        if (IsWindow(hwnd) && WindowAndAncestorsEnabled(hwnd))
          PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
      });
    }
    layout->insertWidget(i, button);
    bars->buttons.emplace_back(button);
  }
  // Settles the layout now, because BandHeightChanged reads the row's size hint right after.
  layout->activate();
  BandHeightChanged(hwnd, *bars);
}

// Refreshes the enabled state alone; changes to image, command or check mark need
// BkToolBarChanged.
void BkToolButtonChanged(HWND hwnd, int index) {
  WindowRecord* w = FindWindowRecord(hwnd);
  auto it = gBars.find(hwnd);
  if (!w || it == gBars.end() || index < 0 || index >= static_cast<int>(it->second.buttons.size())) return;
  ToolButton* button = it->second.buttons[index].data();
  if (button) button->setEnabled((w->toolButtons[index].fsState & TBSTATE_ENABLED) != 0);
}

// Opens the menu at a position counted from 0 in the bar. An entry without a submenu is refused.
bool BkOpenMenu(HWND hwnd, int position) {
  auto it = gBars.find(hwnd);
  if (it == gBars.end() || !it->second.bar) return false;
  QList<QAction*> tops = it->second.bar->actions();
  if (position < 0 || position >= tops.size() || !tops[position]->menu()) return false;
  QMenuBar* bar = it->second.bar;
  QMenu* menu = tops[position]->menu();
  // popup() returns at once, where exec() would block the harness until the menu closed. A menu
  // already open is left as it is.
  if (!menu->isVisible()) menu->popup(bar->mapToGlobal(bar->actionGeometry(tops[position]).bottomLeft()));
  QCoreApplication::processEvents();
  return true;
}

bool BkChooseMenuItem(HWND hwnd, HMENU menu, int index) {
  QAction* action = ActionAt(hwnd, menu, index);
  if (!action || !action->isEnabled()) return false;
  // Runs the connected handler before it returns, so the choice has been passed on by the time the
  // menus close. A disabled item is refused above and leaves open menus open.
  action->trigger();
  BkCloseMenus();
  return true;
}

// Works from the innermost popup outwards: closing one makes the popup beneath it the active one.
void BkCloseMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    QCoreApplication::processEvents();
    // A popup that refuses to close would otherwise keep the loop running for ever.
    if (QApplication::activePopupWidget() == popup) break;
  }
  // Catches submenus that are still visible but no longer the active popup.
  for (auto& [hwnd, bars] : gBars)
    for (auto& [menu, actions] : bars.actions)
      for (QPointer<QAction>& a : actions)
        if (a && a->menu() && a->menu()->isVisible()) a->menu()->hide();
}

// True means the click was queued, not that the command has run. Separators are disabled and so
// refused.
bool BkClickToolButton(HWND hwnd, int index) {
  auto it = gBars.find(hwnd);
  if (it == gBars.end() || index < 0 || index >= static_cast<int>(it->second.buttons.size())) return false;
  ToolButton* button = it->second.buttons[index].data();
  if (!button || !button->isEnabled()) return false;
  PostClick(button, button->rect().center());
  return true;
}

std::string BkHoverToolButton(HWND hwnd, int index) {
  auto it = gBars.find(hwnd);
  if (it == gBars.end() || index < 0 || index >= static_cast<int>(it->second.buttons.size())) return "";
  ToolButton* button = it->second.buttons[index].data();
  if (!button) return "";
  QPoint local = button->rect().center();
  QHelpEvent help(QEvent::ToolTip, local, button->mapToGlobal(local));
  // Sent directly and handled before the call returns, which is why the event can live on the
  // stack; a posted one must be on the heap.
  QCoreApplication::sendEvent(button, &help);
  // The event hands no text back, so the window is asked a second time for the result.
  std::string text = ToolTipOf(hwnd, index);
  QToolTip::hideText();
  return text;
}

// Takes in the whole widget, band included, where BkCaptureClient starts below the band.
bool BkCaptureWindow(HWND hwnd, Capture* out) {
  QWidget* widget = WidgetOf(hwnd);
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !widget) return false;
  QCoreApplication::processEvents();
  ImageToCapture(widget->grab().toImage().convertToFormat(QImage::Format_RGB32), out);
  return true;
}

// Drops the record alone; the widgets are deleted along with the window's widget.
void ForgetWindowBars(HWND hwnd) { gBars.erase(hwnd); }
