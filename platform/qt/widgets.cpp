// Toolkit widgets for the windows and controls: creation by class and style, showing the
// retained surfaces, keeping widgets in step with the window records, replaying input,
// focus, activation, edit selections and safe deletion.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "platform/qt/qt_backend.h"

// While this is above zero, BkDestroyWindow queues a widget for deletion instead of deleting it at
// once.
int gReplayDepth = 0;
static int gSurfacePaints = 0;

int BkSurfacePaintCount() { return gSurfacePaints; }
// True while record state is being written into widgets. The signal handlers below test it, so
// that a change made by the program is not reported back as an action of the user.
bool gSyncing = false;

namespace {

// Keyed by address, so an entry has to go before its widget does; otherwise a new object at the
// same address would be taken for the old window.
std::unordered_map<const QObject*, HWND> gWidgetWindows;
// A QPointer turns null when its widget dies some other way, for example together with its parent,
// so that DeleteWaitingWidgets does not delete it twice.
std::vector<QPointer<QWidget>> gWaiting;

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PaintSurface(QWidget* widget, HWND hwnd, const QRect& area) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->hasSurface) return;
  QPainter p(widget);
  p.setClipRect(area);
  int inset = ClientInset(w);
  if (inset > 0) {
    QRect r = widget->rect();
    if (inset == 1) {
      p.setPen(Qt::black);
      // A one-pixel pen draws the right and bottom lines just outside the given rectangle, so it
      // is shrunk by one to keep them inside the widget.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
      p.setPen(ToQColor(SystemColour(COLOR_BTNSHADOW)));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(ToQColor(SystemColour(COLOR_BTNHIGHLIGHT)));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      p.setPen(ToQColor(SystemColour(COLOR_3DDKSHADOW)));
      p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
      p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    }
  }
  p.drawImage(QPoint(inset, ClientTopInWidget(w)), SurfaceImage(w->surface));
}

// The client area of a window the program paints: its retained surface, with the border of
// the window style around it. It keeps the surface's pixels as they were last handed to the
// toolkit, so that a drawing that leaves pixels as they were repaints nothing there (a full
// repaint of an unchanged design repaints no control over it).
class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(HWND h, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), hwnd_(h) {
    // Qt then does not erase the background before a paint; the pixels come from PaintSurface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Clicks and the Tab key do not move the toolkit's focus here. BkSetFocus still can, because
    // setFocus works whatever the policy.
    setFocusPolicy(Qt::NoFocus);
  }

  // The part of `r` (surface pixels) where the surface differs from what the toolkit was last
  // given; from now on that part counts as given.
  QRegion TakeChanges(const Surface& surface, const RECT& r);

 protected:
  void paintEvent(QPaintEvent* e) override {
    PaintSurface(this, hwnd_, e->rect());
    RememberShown(e->region());
    ++gSurfacePaints;
  }

 private:
  void RememberShown(const QRegion& painted);

  HWND hwnd_;
  // Same layout as the surface's pixels: row after row, shownWidth_ pixels each. The size stays 0
  // by 0 until the first TakeChanges fills the copy.
  std::vector<uint32_t> shown_;
  int shownWidth_ = 0, shownHeight_ = 0;
};

// A paint shows the surface as it is, also where it changed since the last hand-over.
void SurfaceWidget::RememberShown(const QRegion& painted) {
  WindowRecord* w = FindWindowRecord(hwnd_);
  // With another size the copy's rows do not line up with the surface's. It is left alone here,
  // and the next TakeChanges replaces it whole.
  if (!w || !w->hasSurface || w->surface.width != shownWidth_ || w->surface.height != shownHeight_) return;
  const Surface& s = w->surface;
  // Moves the painted area from widget to surface coordinates: with a border of 2 and no bars,
  // widget pixel (2, 2) is surface pixel (0, 0). The intersection drops border and bars and keeps
  // the indices below in range.
  const QRegion area = painted.translated(-ClientLeftInWidget(w), -ClientTopInWidget(w)) & QRect(0, 0, s.width, s.height);
  for (const QRect& rect : area)
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(rect.left());
      std::copy_n(s.pixels.data() + at, rect.width(), shown_.data() + at);
    }
}

// r is not clipped here, so it must lie within the surface. The result is in surface coordinates
// too; BkSurfaceChanged moves it to the client area.
QRegion SurfaceWidget::TakeChanges(const Surface& s, const RECT& r) {
  const QRect all(r.left, r.top, r.right - r.left, r.bottom - r.top);
  // On the first call and after a resize there is nothing of the same layout to compare with, so
  // the copy is taken anew and all of r counts as changed.
  if (s.width != shownWidth_ || s.height != shownHeight_) {
    shown_ = s.pixels;
    shownWidth_ = s.width;
    shownHeight_ = s.height;
    return all;
  }
  // Bands of rows, each with the columns from its first changed pixel to its last.
  constexpr int kBand = 8;
  const size_t span = static_cast<size_t>(r.right - r.left) * sizeof(uint32_t);
  QList<QRect> rects;
  for (int top = r.top; top < r.bottom; top += kBand) {
    // An inside-out span that the first changed row replaces; `first` stays -1 if no row of the
    // band differs. Rows 0 to 19 make the bands 0-7, 8-15 and 16-19.
    int left = r.right, right = r.left, first = -1, last = -1;
    for (int y = top; y < std::min(top + kBand, static_cast<int>(r.bottom)); ++y) {
      const uint32_t* now = s.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(s.width);
      uint32_t* was = shown_.data() + static_cast<size_t>(y) * static_cast<size_t>(s.width);
      if (std::memcmp(now + r.left, was + r.left, span) == 0) continue;
      // The two searches need no bounds check: memcmp has just found a difference between r.left
      // and r.right, and both stop there at the latest.
      int a = r.left, b = r.right;
      while (now[a] == was[a]) ++a;
      while (now[b - 1] == was[b - 1]) --b;
      std::copy(now + a, now + b, was + a);
      left = std::min(left, a), right = std::max(right, b);
      if (first < 0) first = y;
      last = y;
    }
    // `right` is one past the last changed column, while `last` is itself a changed row. Changes
    // in columns 10 to 19 of rows 3 and 5 give left 10, top 3, width 10, height 3.
    if (first >= 0) rects.append(QRect(left, first, right - left, last - first + 1));
  }
  QRegion changed;
  // setRects wants rectangles that do not overlap, sorted from top to bottom; one rectangle per
  // band in rising order meets that.
  changed.setRects(rects.constData(), static_cast<int>(rects.size()));
  return changed;
}

// A native control that shows its surface over itself after a program drew on it.
template <class Base>
class Native : public Base {
 public:
  template <class... Args>
  explicit Native(HWND h, Args&&... args) : Base(std::forward<Args>(args)...), hwnd_(h) {
    Base::setMouseTracking(true);
    Base::setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // Labels, check boxes and radio buttons fill their background as their parent says
    // (WM_CTLCOLORSTATIC), rather than showing the parent's through them.
    if constexpr (std::is_base_of_v<QLabel, Base> || std::is_base_of_v<QAbstractButton, Base>) {
      COLORREF background;
      if (ControlBackgroundColour(hwnd_, &background)) {
        // This painter must end before Base::paintEvent opens its own, since a widget takes only
        // one active painter at a time; hence the inner block.
        QPainter p(this);
        p.fillRect(e->rect(), ToQColor(background));
      }
    }
    Base::paintEvent(e);
    // The paint event of a scroll area belongs to its viewport, so a painter on the widget itself
    // would not work there.
    if constexpr (!std::is_base_of_v<QAbstractScrollArea, Base>) {
      WindowRecord* w = FindWindowRecord(hwnd_);
      if (w && w->overpainted && w->hasSurface) {
        QPainter p(this);
        p.drawImage(0, 0, SurfaceImage(w->surface));
      }
    }
  }
  HWND hwnd_;
};

// Check boxes and radio buttons change their mark only when the program says so.
template <class Base>
class Toggle : public Native<Base> {
 public:
  using Native<Base>::Native;

 protected:
  // Qt calls this on a click to flip the mark. Doing nothing leaves the mark to SyncCheck, while
  // the clicked signal still goes out and reaches the program.
  void nextCheckState() override {}
};

// Tells the window code when the list opens or closes, after the toolkit has done it. Calls that
// come from BkSync stay silent, because gSyncing is set then.
class Combo : public Native<QComboBox> {
 public:
  using Native<QComboBox>::Native;
  void showPopup() override {
    QComboBox::showPopup();
    if (!gSyncing) ControlUserAction(hwnd_, WM_QV_DROPPED, 1);
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (!gSyncing) ControlUserAction(hwnd_, WM_QV_DROPPED, 0);
  }
};

// Each byte becomes the character of the same number, so bytes survive the way there and back.
// Characters outside Latin-1 do not survive FromLatin.
QString Latin(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string FromLatin(const QString& s) { return s.toLatin1().toStdString(); }

// Puts a carriage return before each line feed, so "a\nb" becomes "a\r\nb". It expects bare line
// feeds, as QTextEdit::toPlainText gives them.
std::string MultiToWindows(const QString& text) {
  std::string s = FromLatin(text), out;
  for (char c : s) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// The way back: "a\r\nb" becomes "a\nb". A carriage return standing alone is dropped as well.
QString MultiFromWindows(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '\r') out.push_back(c);
  return Latin(out);
}

// A font height of 15 gives 23; a font height of 10 would give 18 and is raised to 20.
int ClosedComboHeight(const WindowRecord* w) {
  QFontMetrics fm(ControlFont(w));
  return std::max(20, fm.height() + 8);
}

QPixmap PixmapOf(HGDIOBJ image) {
  GdiObject* b = FindGdi(image, GDI_BITMAP);
  if (!b || b->surface.width <= 0) return QPixmap();
  // SurfaceImage only borrows the bitmap's pixels, so the copy lets the pixmap outlive changes to
  // the bitmap or its deletion.
  return QPixmap::fromImage(SurfaceImage(b->surface).copy());
}

void ApplyGeometry(QWidget* widget, WindowRecord* w) {
  QRect r(w->rect.left, w->rect.top, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
  if (w->style & WS_CHILD) {
    // A child's rectangle counts from the parent's client area, but Qt counts from the corner of
    // the parent widget, so the parent's border and bars are added.
    if (WindowRecord* parent = FindWindowRecord(w->parent)) r.translate(ClientLeftInWidget(parent), ClientTopInWidget(parent));
    // The record's height of a drop-down combo includes the open list. With 120 in the record and
    // a closed height of 23 the widget gets 23, and SyncItems uses the other 97 for the list.
    if (w->kind == KIND_COMBO && (w->style & 0x3) != CBS_SIMPLE) r.setHeight(std::min(r.height(), ClosedComboHeight(w)));
  } else {
    r.adjust(0, -w->bandHeight, 0, 0);  // the menu bar and tool bar lie above the client area
  }
  widget->setGeometry(r);
}

// Builds the widget and connects its signals; the caller fills in text, style and state. The
// handlers capture the handle and not w, because the record may be gone by the time a signal
// arrives.
QWidget* CreateControl(WindowRecord* w, QWidget* parent) {
  HWND h = w->self;
  DWORD style = w->style;
  switch (w->kind) {
    case KIND_BUTTON: {
      UINT type = style & BS_TYPEMASK;
      QAbstractButton* button = nullptr;
      switch (type) {
        case BS_GROUPBOX: {
          auto* g = new Native<QGroupBox>(h, parent);
          // Lets clicks inside the frame go through to whatever lies beneath the group box.
          g->setAttribute(Qt::WA_TransparentForMouseEvents);
          return g;
        }
        case BS_OWNERDRAW: return new SurfaceWidget(h, parent, Qt::Widget);
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
          if (style & BS_PUSHLIKE) {
            button = new Toggle<QPushButton>(h, parent);
          } else {
            auto* c = new Toggle<QCheckBox>(h, parent);
            c->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            button = c;
          }
          button->setCheckable(true);
          break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
          if (style & BS_PUSHLIKE)
            button = new Toggle<QPushButton>(h, parent);
          else
            button = new Toggle<QRadioButton>(h, parent);
          button->setCheckable(true);
          // Qt would otherwise clear the other radio buttons of the same parent by itself, and
          // their marks would no longer match the records.
          button->setAutoExclusive(false);
          break;
        default: {
          auto* p = new Native<QPushButton>(h, parent);
          // In a dialog Qt would otherwise let the focused button become the default one; here
          // that look follows w->defaultLook in SyncStyle.
          p->setAutoDefault(false);
          button = p;
        }
      }
      if (style & BS_LEFTTEXT) button->setLayoutDirection(Qt::RightToLeft);
      // No test of gSyncing is needed, as setChecked in SyncCheck does not emit clicked.
      QObject::connect(button, &QAbstractButton::clicked, [h] { ControlUserAction(h, WM_QV_CLICKED, 0); });
      return button;
    }
    case KIND_EDIT: {
      if (style & ES_MULTILINE) {
        auto* e = new Native<QTextEdit>(h, parent);
        e->setAcceptRichText(false);
        e->setFrameShape((style & WS_BORDER) || (w->exStyle & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
        e->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
        e->document()->setDocumentMargin(1);
        e->viewport()->setMouseTracking(true);
        // textChanged also fires for changes made by code and for mere formatting, so the text is
        // compared with the stored one. It is stored before the action is reported, so that the
        // program's handler already reads the new text.
        QObject::connect(e, &QTextEdit::textChanged, [h, e] {
          if (gSyncing) return;
          std::string text = MultiToWindows(e->toPlainText());
          WindowRecord* rec = FindWindowRecord(h);
          if (!rec || rec->text == text) return;
          StoreControlText(h, text);
          ControlUserAction(h, WM_QV_USERTEXT, 0);
        });
        return e;
      }
      auto* e = new Native<QLineEdit>(h, parent);
      e->setFrame((style & WS_BORDER) || (w->exStyle & WS_EX_CLIENTEDGE));
      if (style & ES_PASSWORD) e->setEchoMode(QLineEdit::Password);
      // Unlike textChanged, textEdited is not emitted for setText.
      QObject::connect(e, &QLineEdit::textEdited, [h](const QString& text) {
        if (gSyncing) return;
        StoreControlText(h, FromLatin(text));
        ControlUserAction(h, WM_QV_USERTEXT, 0);
      });
      return e;
    }
    case KIND_STATIC: {
      if ((style & SS_TYPEMASK) == SS_OWNERDRAW) return new SurfaceWidget(h, parent, Qt::Widget);
      auto* l = new Native<QLabel>(h, parent);
      // Without SS_NOTIFY a label takes no mouse input, and clicks on it reach the parent.
      if (!(style & SS_NOTIFY)) l->setAttribute(Qt::WA_TransparentForMouseEvents);
      return l;
    }
    case KIND_COMBO: {
      auto* c = new Combo(h, parent);
      c->setEditable((style & 0x3) == CBS_DROPDOWN || (style & 0x3) == CBS_SIMPLE);
      // Otherwise Enter in the edit line would add an entry that w->items does not have.
      c->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(c, QOverload<int>::of(&QComboBox::activated),
                       [h](int index) { ControlUserAction(h, WM_QV_USERSELECT, static_cast<WPARAM>(index)); });
      // Only an editable combo has an edit line; for the others this is null.
      if (QLineEdit* line = c->lineEdit()) {
        QObject::connect(line, &QLineEdit::textEdited, [h](const QString& text) {
          if (gSyncing) return;
          StoreControlText(h, FromLatin(text));
          ControlUserAction(h, WM_QV_USERTEXT, 0);
        });
      }
      return c;
    }
    case KIND_LIST: {
      auto* l = new Native<QListWidget>(h, parent);
      l->viewport()->setMouseTracking(true);
      QObject::connect(l, &QListWidget::currentRowChanged, [h](int row) {
        // Row -1 means that no row is current, for instance after the list was emptied, and is not
        // a choice.
        if (!gSyncing && row >= 0) ControlUserAction(h, WM_QV_USERSELECT, static_cast<WPARAM>(row));
      });
      return l;
    }
    default: return new SurfaceWidget(h, parent, Qt::Widget);
  }
}

void SyncText(QWidget* widget, WindowRecord* w) {
  QString text = Latin(w->text);
  if (!(w->style & WS_CHILD)) {
    widget->setWindowTitle(text);
    return;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
    if (!(w->style & (BS_BITMAP | BS_ICON)) || !w->image) b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
    g->setTitle(text);
  } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    // Setting the same text again would still move the caret and drop the selection, which matters
    // while the user is typing.
    if (e->text() != text) e->setText(text);
  } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
    QString plain = MultiFromWindows(w->text);
    if (t->toPlainText() != plain) {
      t->setPlainText(plain);
      QTextCursor c = t->textCursor();
      QTextBlockFormat f;
      f.setAlignment((w->style & ES_CENTER) ? Qt::AlignHCenter : (w->style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
      // QTextEdit::setAlignment reaches only the paragraphs at the caret or selection, so new text
      // gets its alignment through a cursor over the whole document. The caret ends up after the
      // last character.
      c.select(QTextCursor::Document);
      c.mergeBlockFormat(f);
      c.clearSelection();
      c.movePosition(QTextCursor::End);
      t->setTextCursor(c);
    }
  } else if (auto* l = qobject_cast<QLabel*>(widget)) {
    if (!((w->style & SS_TYPEMASK) == SS_BITMAP && w->image)) l->setText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
    if (c->isEditable() && c->lineEdit() && c->lineEdit()->text() != text) c->lineEdit()->setText(text);
  }
}

void SyncStyle(QWidget* widget, WindowRecord* w) {
  DWORD style = w->style;
  if (auto* b = qobject_cast<QPushButton*>(widget)) b->setDefault(w->defaultLook);
  if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    e->setAlignment((style & ES_CENTER) ? Qt::AlignCenter : (style & ES_RIGHT) ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    e->setReadOnly(w->readOnly);
  }
  if (auto* t = qobject_cast<QTextEdit*>(widget)) {
    t->setReadOnly(w->readOnly);
    t->setAlignment((style & ES_CENTER) ? Qt::AlignHCenter : (style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
  }
  if (auto* l = qobject_cast<QLabel*>(widget)) {
    UINT type = style & SS_TYPEMASK;
    Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    Qt::Alignment v = (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    l->setAlignment(h | v);
    // The other types, such as SS_SIMPLE or SS_LEFTNOWORDWRAP, keep their text on one line.
    l->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    QFrame::Shape shape = QFrame::NoFrame;
    // Later choices win: a label with both WS_BORDER and SS_SUNKEN ends as a sunken panel, and the
    // frame types further down override both.
    if (style & WS_BORDER) shape = QFrame::Box;
    if ((style & SS_SUNKEN) || (w->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))) shape = QFrame::Panel;
    l->setFrameShape(shape);
    l->setFrameShadow((style & SS_SUNKEN) ? QFrame::Sunken : QFrame::Plain);
    l->setLineWidth(1);
    QColor fill;
    bool filled = true;
    switch (type) {
      case SS_BLACKRECT: fill = Qt::black; break;
      case SS_GRAYRECT: fill = QColor(128, 128, 128); break;
      case SS_WHITERECT: fill = Qt::white; break;
      default: filled = false;
    }
    l->setAutoFillBackground(filled);
    if (filled) {
      QPalette p = l->palette();
      p.setColor(QPalette::Window, fill);
      l->setPalette(p);
    }
    if (type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME || type == SS_ETCHEDFRAME) {
      l->setFrameShape(QFrame::Box);
      l->setFrameShadow(type == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain);
    }
  }
}

// Refilling loses the current entry and emits selection signals, so gSyncing must be set, and
// BkSync restores the selection afterwards if it was asked to.
void SyncItems(QWidget* widget, WindowRecord* w) {
  if (auto* c = qobject_cast<QComboBox*>(widget)) {
    c->clear();
    for (const std::string& s : w->items) c->addItem(Latin(s));
    int rowHeight = std::max(1, QFontMetrics(c->font()).height() + 2);
    int listHeight = w->rect.bottom - w->rect.top - ClosedComboHeight(w);
    // The list gets as many rows as the rest of the record's height holds, from 1 to 30: a height
    // of 100 with rows of 17 shows 5.
    c->setMaxVisibleItems(std::max(1, std::min(30, listHeight / rowHeight)));
  } else if (auto* l = qobject_cast<QListWidget*>(widget)) {
    l->clear();
    for (const std::string& s : w->items) l->addItem(Latin(s));
  }
}

void SyncSelection(QWidget* widget, WindowRecord* w) {
  if (auto* c = qobject_cast<QComboBox*>(widget)) {
    c->setCurrentIndex(w->curSel);
    // setCurrentIndex has just put the entry's text into the edit line; the record's own text
    // takes its place.
    if (c->isEditable() && c->lineEdit()) c->lineEdit()->setText(Latin(w->text));
  } else if (auto* l = qobject_cast<QListWidget*>(widget)) {
    l->setCurrentRow(w->curSel);
  }
}

void SyncCheck(QWidget* widget, WindowRecord* w) {
  if (auto* c = qobject_cast<QCheckBox*>(widget); c && c->isTristate()) {
    // Only a three-state box shows 2 as partly checked; for other buttons any value but 0 is
    // checked.
    c->setCheckState(w->check == 2 ? Qt::PartiallyChecked : w->check ? Qt::Checked : Qt::Unchecked);
  } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
    if (b->isCheckable()) b->setChecked(w->check != 0);
  }
}

void SyncImage(QWidget* widget, WindowRecord* w) {
  QPixmap pm = PixmapOf(w->image);
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
    b->setIcon(QIcon(pm));
    // Without this Qt would shrink a larger picture to its default icon size.
    b->setIconSize(pm.size());
    if (w->style & (BS_BITMAP | BS_ICON)) b->setText(QString());
  } else if (auto* l = qobject_cast<QLabel*>(widget)) {
    l->setPixmap(pm);
  }
}

}  // namespace

QImage SurfaceImage(Surface& s) {
  if (s.width <= 0 || s.height <= 0) return QImage();
  // Rows follow each other without padding, four bytes a pixel, and RGB32 ignores the top byte.
  // Nothing is copied, so drawing into the image changes the surface.
  return QImage(reinterpret_cast<uchar*>(s.pixels.data()), s.width, s.height, s.width * 4, QImage::Format_RGB32);
}

QWidget* WidgetOf(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? static_cast<QWidget*>(w->widget) : nullptr;
}

// Climbs from the object to the nearest registered widget, so a viewport or an inner edit line
// leads to its control. A handle that is no longer a window gives null.
HWND WindowOfWidget(QObject* object) {
  for (QObject* o = object; o; o = o->parent()) {
    auto it = gWidgetWindows.find(o);
    if (it != gWidgetWindows.end()) return IsWindow(it->second) ? it->second : nullptr;
    auto* widget = qobject_cast<QWidget*>(o);
    // A top-level widget without an entry is the toolkit's own, such as a popup list; going on
    // would credit its input to the window that owns it.
    if (widget && widget->isWindow()) return nullptr;
    if (o->property("qvBand").toBool()) return nullptr;  // menu bar and tool bar: the toolkit's own
  }
  return nullptr;
}

void RegisterWidget(QWidget* widget, HWND hwnd) { gWidgetWindows[widget] = hwnd; }
void ForgetWidget(QWidget* widget) { gWidgetWindows.erase(widget); }

QFont ControlFont(const WindowRecord* w) {
  GdiObject* f = FindGdi(w->font, GDI_FONT);
  if (!f) f = FindGdi(GetStockObject(SYSTEM_FONT), GDI_FONT);
  return ToolkitFont(f);
}

void DeleteWidgetLater(QWidget* widget) {
  widget->hide();
  gWaiting.emplace_back(widget);
}

void DeleteWaitingWidgets() {
  std::vector<QPointer<QWidget>> waiting;
  // Deleting a widget can queue others. They go into the emptied list and wait for the next call,
  // so this loop does not walk a vector that is growing.
  waiting.swap(gWaiting);
  for (QPointer<QWidget>& p : waiting)
    if (p) delete p.data();
}

void BkCreateWindow(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  QWidget* widget = nullptr;
  if (w->style & WS_CHILD) {
    QWidget* parent = WidgetOf(w->parent);
    widget = CreateControl(w, parent);
  } else {
    QWidget* owner = WidgetOf(w->owner);
    // Owned windows get the dialog type too, which keeps them above their owner. Only a real
    // dialog becomes modal.
    Qt::WindowFlags flags = w->kind == KIND_DIALOG || owner ? Qt::Dialog : Qt::Window;
    auto* top = new SurfaceWidget(hwnd, owner, flags);
    if (w->kind == KIND_DIALOG) top->setWindowModality(Qt::ApplicationModal);
    widget = top;
  }
  w->widget = widget;
  RegisterWidget(widget, hwnd);
  gSyncing = true;
  widget->setFont(ControlFont(w));
  ApplyGeometry(widget, w);
  SyncStyle(widget, w);
  SyncText(widget, w);
  SyncCheck(widget, w);
  if (w->style & WS_CHILD) widget->setEnabled(w->enabled);
  // Every widget starts hidden, whatever the record says; SYNC_VISIBLE shows it later.
  widget->setVisible(false);
  gSyncing = false;
}

void BkDestroyWindow(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->widget) return;
  QWidget* widget = static_cast<QWidget*>(w->widget);
  // The links are cut before the widget goes, so that nothing called during its deletion can find
  // it through WidgetOf or WindowOfWidget.
  w->widget = nullptr;
  ForgetWidget(widget);
  ForgetWindowBars(hwnd);
  if (gReplayDepth > 0) {
    DeleteWidgetLater(widget);
    return;
  }
  // Owned windows and children are already gone; anything the toolkit added goes with it.
  delete widget;
}

// Brings the parts named in `what` from the record to the widget. The order matters: items come
// before selection and text, because refilling a combo clears both.
void BkSync(HWND hwnd, unsigned what) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  if (!w || !widget) return;
  // The old value is put back at the end, so that a nested call does not switch reporting on again
  // while the outer one is still at work.
  bool wasSyncing = gSyncing;
  gSyncing = true;
  if (what & SYNC_FONT) {
    widget->setFont(ControlFont(w));
    // The closed height of a combo depends on its font.
    if (w->kind == KIND_COMBO) ApplyGeometry(widget, w);
  }
  if (what & SYNC_GEOMETRY) ApplyGeometry(widget, w);
  if (what & SYNC_STYLE) SyncStyle(widget, w);
  if (what & SYNC_ITEMS) SyncItems(widget, w);
  if (what & (SYNC_SELECTION)) SyncSelection(widget, w);
  if (what & SYNC_TEXT) SyncText(widget, w);
  if (what & SYNC_CHECK) SyncCheck(widget, w);
  if (what & SYNC_IMAGE) SyncImage(widget, w);
  if (what & SYNC_LIMIT) {
    // A limit of 0 or less means none was set; 32767 is Qt's own default.
    if (auto* e = qobject_cast<QLineEdit*>(widget)) e->setMaxLength(w->textLimit > 0 ? w->textLimit : 32767);
    if (auto* c = qobject_cast<QComboBox*>(widget); c && c->lineEdit())
      c->lineEdit()->setMaxLength(w->textLimit > 0 ? w->textLimit : 32767);
  }
  if (what & SYNC_PUSHED)
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->setDown(w->pushed);
  if (what & SYNC_DROPDOWN)
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
      if (w->droppedDown)
        c->showPopup();
      else
        c->hidePopup();
    }
  // Disabling a Qt widget also disables its children, so the state of a top-level window is not
  // passed on to the toolkit.
  if ((what & SYNC_ENABLED) && (w->style & WS_CHILD)) widget->setEnabled(w->enabled);
  if (what & SYNC_VISIBLE) {
    if (w->style & WS_CHILD) {
      widget->setVisible(w->visible);
    } else if (w->visible) {
      widget->show();
      if (!BkHeadless()) widget->raise();
    } else {
      widget->hide();
    }
  }
  if (what & SYNC_REPAINT) widget->update();
  gSyncing = wasSyncing;
}

void BkSurfaceChanged(HWND hwnd, const RECT& r) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  if (!w || !widget) return;
  const QPoint client(ClientLeftInWidget(w), ClientTopInWidget(w));
  // SurfaceWidget has no meta-object of its own, so qobject_cast cannot recognise it.
  if (auto* surface = dynamic_cast<SurfaceWidget*>(widget)) {
    const QRegion changed = surface->TakeChanges(w->surface, r);
    if (!changed.isEmpty()) widget->update(changed.translated(client));
    return;
  }
  // Native controls keep no copy to compare with, so the whole rectangle is repainted.
  widget->update(QRect(r.left + client.x(), r.top + client.y(), r.right - r.left, r.bottom - r.top));
}

void BkSetFocus(HWND hwnd) {
  if (QWidget* widget = WidgetOf(hwnd)) {
    QWidget* top = widget->window();
    if (top && !top->isActiveWindow()) top->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* focus = QApplication::focusWidget()) {
    // With no widget to focus, the focus is taken away only from one of our windows; a toolkit
    // dialog keeps its own.
    if (WindowOfWidget(focus)) focus->clearFocus();
  }
}

void BkActivate(HWND hwnd) {
  if (QWidget* widget = WidgetOf(hwnd)) {
    if (!widget->isVisible()) return;
      if (!BkHeadless()) widget->raise();
    widget->activateWindow();
    }
}

// With nothing selected both results are the caret position, and for anything that is not an edit,
// including a combo without an edit line, both are 0. In a multi-line edit a line break counts as
// one character.
void BkEditSelection(HWND hwnd, int* start, int* end) {
  *start = *end = 0;
  QWidget* widget = WidgetOf(hwnd);
  if (auto* c = qobject_cast<QComboBox*>(widget)) widget = c->lineEdit();
  if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    if (e->hasSelectedText()) {
      *start = e->selectionStart();
      *end = e->selectionEnd();
    } else {
      *start = *end = e->cursorPosition();
    }
  } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
    *start = t->textCursor().selectionStart();
    *end = t->textCursor().selectionEnd();
  }
}

void BkSetEditSelection(HWND hwnd, int start, int end) {
  QWidget* widget = WidgetOf(hwnd);
  if (auto* c = qobject_cast<QComboBox*>(widget)) widget = c->lineEdit();
  if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    int n = static_cast<int>(e->text().size());
    if (start < 0) {
      e->deselect();
      return;
    }
    // A negative or too large end means the end of the text: in "hello", 0 and -1 select all five
    // characters. A negative start, handled above, only removes the selection.
    if (end < 0 || end > n) end = n;
    start = std::min(start, n);
    e->setSelection(start, end - start);
  } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
    QTextCursor c = t->textCursor();
    int n = static_cast<int>(t->toPlainText().size());
    if (start < 0) {
      c.clearSelection();
    } else {
      if (end < 0 || end > n) end = n;
      // The first call sets the anchor and the second moves the caret, so the caret ends up at
      // `end`.
      c.setPosition(std::min(start, n));
      c.setPosition(end, QTextCursor::KeepAnchor);
    }
    t->setTextCursor(c);
  }
}

void RunToolkitModal(QWidget* dialog) {
  auto* d = qobject_cast<QDialog*>(dialog);
  if (!d) return;
  bool done = false;
  QObject::connect(d, &QDialog::finished, d, [&done] {
    done = true;
    // GetMessage sleeps until a message arrives; this empty one wakes it so that the loop can see
    // `done`.
    PostMessage(nullptr, WM_NULL, 0, 0);
  });
  HWND owner = GetActiveWindow();
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  d->setWindowModality(Qt::ApplicationModal);
  d->show();
  while (!done && d->isVisible()) {
    MSG m;
    // Zero means the program is to quit. The dialog is closed and the quit message posted again
    // with its exit code, so that the loop outside this one ends as well.
    if (!GetMessage(&m, nullptr, 0, 0)) {
      d->reject();
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  // An owner that was already disabled before the dialog stays so, and one destroyed meanwhile is
  // left alone.
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
}
