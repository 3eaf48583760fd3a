// The toolkit application: start-up (on the offscreen platform when headless), event pumping,
// the input filter that turns toolkit input into queued messages, key codes, the screen,
// cursors, the beep and the clock.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <unordered_map>

#include "platform/picture_decode.h"
#include "platform/qt/qt_backend.h"
#include "platform/sys.h"

// Bridges the toolkit and the program's message queue. BkStart creates or adopts the application
// and installs an input filter on it; BkPump then runs the toolkit's events through that filter,
// which turns mouse, wheel and key events for the program's windows into queued messages and keeps
// them from the widgets. For native controls a copy of the event is saved under a ticket that
// travels with the message, and BkReplayInput later delivers that copy to the widget, this time
// past the filter. BkStart must come before the pump, clock, cursor and beep calls, which do
// nothing or return zeros until then.
bool DecodePictureWithToolkit(const char* path, std::vector<uint8_t>* dib);  // picture_decode.cpp

namespace {

// The toolkit's style with the marks of check boxes and radio buttons as the program's
// layouts expect them: 13 pixels square, the text 3 pixels after the mark.
class ControlMetricsStyle : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of `base`, so the caller must not delete it.
  explicit ControlMetricsStyle(QStyle* base) : QProxyStyle(base) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 3;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// Read once, when BkStart creates the application; a request made after that has no effect.
bool gHeadlessRequested = false;
// Holds the mkdtemp template and then the real path; an empty string means there is no folder to
// remove.
char gRuntimeFolder[64] = "";

// The private runtime folder goes when the program ends.
void RemoveRuntimeFolder() {
  if (!gRuntimeFolder[0]) return;
  if (DIR* d = opendir(gRuntimeFolder)) {
    while (struct dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      // rmdir succeeds only on an empty folder, so the entries are unlinked first.
      std::string path = std::string(gRuntimeFolder) + "/" + e->d_name;
      unlink(path.c_str());
    }
    closedir(d);
  }
  rmdir(gRuntimeFolder);
}
// Whether the platform really in use has no display, as found by BkStart; it can be true without a
// request when the environment chose such a platform.
bool gHeadless = false;
QApplication* gApp = nullptr;
QElapsedTimer gClock;
// Nothing is connected to its timeout: its expiry alone ends a waiting processEvents call in
// BkPump.
QTimer* gWakeTimer = nullptr;
// True while a cursor of ours is on the toolkit's override stack; BkApplyCursor keeps at most one
// there.
bool gOverrideCursor = false;

// A cloned toolkit event waiting for its message to be handled. The QPointer turns null if the
// receiver is destroyed meanwhile, which BkReplayInput checks before sending.
struct SavedEvent {
  QPointer<QObject> receiver;
  std::unique_ptr<QEvent> event;
};
std::unordered_map<DWORD, SavedEvent> gSaved;
// Tickets in the order of issue, used to drop the oldest. Replayed tickets stay listed here until
// they reach the front, and erasing their absent map entry then does nothing.
std::deque<DWORD> gSavedOrder;
// Ticket 0 means "no saved event", so the counter steps over 0 when it wraps.
DWORD gNextTicket = 1;
// The event being replayed right now; the filter compares addresses with it to let exactly that
// event through.
const QEvent* gReplayEvent = nullptr;

// Key state sent beside the message. Unlike MouseKeys it includes Alt, as MOD_ALT, and leaves out
// the mouse buttons.
UINT Modifiers(Qt::KeyboardModifiers m) {
  UINT r = 0;
  if (m & Qt::ShiftModifier) r |= MK_SHIFT;
  if (m & Qt::ControlModifier) r |= MK_CONTROL;
  if (m & Qt::AltModifier) r |= MOD_ALT;
  return r;
}

// Builds the key word of mouse messages: Shift and Left held together give MK_SHIFT | MK_LBUTTON.
UINT MouseKeys(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
  UINT r = 0;
  if (b & Qt::LeftButton) r |= MK_LBUTTON;
  if (b & Qt::RightButton) r |= MK_RBUTTON;
  if (b & Qt::MiddleButton) r |= MK_MBUTTON;
  if (m & Qt::ShiftModifier) r |= MK_SHIFT;
  if (m & Qt::ControlModifier) r |= MK_CONTROL;
  return r;
}

// True for windows whose behaviour the toolkit widget supplies, so their input must be saved for
// replay. Custom windows, dialogs and owner-drawn buttons and statics get the message alone, with
// ticket 0.
bool IsNativeControl(const WindowRecord* w) {
  if (w->kind == KIND_CUSTOM || w->kind == KIND_DIALOG) return false;
  if (w->kind == KIND_BUTTON && (w->style & BS_TYPEMASK) == BS_OWNERDRAW) return false;
  if (w->kind == KIND_STATIC && (w->style & SS_TYPEMASK) == SS_OWNERDRAW) return false;
  return true;
}

// The shape passed in is ignored because BkApplyCursor reads the busy cursor itself and weighs it
// against the hidden and current cursors.
void BusyCursorHook(CursorShape) { BkApplyCursor(); }

// Headless, the offscreen platform reports window-manager requests it cannot honour; those
// notes say nothing about the program and are left out.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Installed on the application, so it sees events before their receivers do. Returning true keeps
// an event from the widget; false lets the toolkit carry on as usual, which also happens for input
// to widgets that belong to no program window.
class InputFilter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Without this test a replayed event would be queued again instead of reaching its control.
    if (event == gReplayEvent) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: return Mouse(object, static_cast<QMouseEvent*>(event));
      case QEvent::Wheel: return Wheel(object, static_cast<QWheelEvent*>(event));
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return Key(object, static_cast<QKeyEvent*>(event));
      // Swallowed for the program's windows, so a toolkit control does not open its own context
      // menu.
      case QEvent::ContextMenu: return WindowOfWidget(object) != nullptr;
      case QEvent::Close: return Close(object, event);
      case QEvent::Resize:
      case QEvent::Move:
        // Spontaneous events come from the window system. Moves and sizes the program itself made
        // are skipped, so they are not reported back to it.
        if (event->spontaneous()) Geometry(object);
        return false;
      default: return false;
    }
  }

 private:
  static bool Mouse(QObject* object, QMouseEvent* e) {
    HWND h = WindowOfWidget(object);
    if (!h) return false;
    WindowRecord* w = FindWindowRecord(h);
    if (!w) return true;
    // Input to a disabled or hidden window is swallowed, not passed on, so the widget cannot react
    // to it either.
    if (!WindowAndAncestorsEnabled(h) || !IsWindowVisible(h)) return true;
    QWidget* target = WidgetOf(h);
    QWidget* source = qobject_cast<QWidget*>(object);
    QPoint pos = e->position().toPoint();
    // The event may come from an inner widget of the control; its point is mapped to the window's
    // main widget before the client offset is taken off.
    if (source && target && source != target) pos = source->mapTo(target, pos);
    // Client coordinates: a point at y 50 in a widget whose client area starts at 40 becomes 10,
    // and one at y 35 becomes -5.
    int x = pos.x() - ClientLeftInWidget(w), y = pos.y() - ClientTopInWidget(w);
    UINT message = 0;
    Qt::MouseButton b = e->button();
    // A window class without CS_DBLCLKS gets the second press of a double click as an ordinary
    // button-down message.
    bool dbl = e->type() == QEvent::MouseButtonDblClick && (gClasses[w->classIndex].style & CS_DBLCLKS);
    switch (e->type()) {
      case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // Buttons other than right and middle are reported as the left one.
        message = b == Qt::RightButton ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                  : b == Qt::MiddleButton ? (dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN)
                                          : (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
        break;
      case QEvent::MouseButtonRelease:
        message = b == Qt::RightButton ? WM_RBUTTONUP : b == Qt::MiddleButton ? WM_MBUTTONUP : WM_LBUTTONUP;
        break;
      default: return false;
    }
    DWORD ticket = IsNativeControl(w) ? SaveEventForReplay(object, e) : 0;
    // The coordinates pass through int16_t so that negative ones survive packing: -5 is stored as
    // 0xFFFB and reads back as -5 when the half is taken as signed.
    QueueInput(h, message, MouseKeys(e->buttons(), e->modifiers()),
               MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(x)), static_cast<WORD>(static_cast<int16_t>(y))), ticket,
               Modifiers(e->modifiers()));
    return true;
  }

  static bool Wheel(QObject* object, QWheelEvent* e) {
    HWND h = WindowOfWidget(object);
    if (!h) return false;
    WindowRecord* w = FindWindowRecord(h);
    if (!w || !WindowAndAncestorsEnabled(h)) return true;
    DWORD ticket = IsNativeControl(w) ? SaveEventForReplay(object, e) : 0;
    QPoint g = e->globalPosition().toPoint();
    int delta = e->angleDelta().y();
    // Unlike the other mouse messages, this one carries screen coordinates. The signed vertical
    // turn goes in the high word of wParam, 120 for one notch of a common wheel and negative when
    // turned towards the user.
    QueueInput(h, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeys(e->buttons(), e->modifiers())), static_cast<WORD>(static_cast<int16_t>(delta))),
               MAKELPARAM(static_cast<WORD>(g.x()), static_cast<WORD>(g.y())), ticket, Modifiers(e->modifiers()));
    return true;
  }

  static bool Key(QObject* object, QKeyEvent* e) {
    HWND h = WindowOfWidget(object);
    if (!h) return false;
    // Keys go to the window holding the program's focus, wherever the toolkit sent them.
    HWND focus = GetFocus();
    // Redirected only within the same top-level window. The receiver changes along with the
    // handle, to the focus proxy where there is one, so that a replay reaches the widget that
    // really takes the keys.
    if (focus && focus != h && TopLevelOf(focus) == TopLevelOf(h)) {
      h = focus;
      if (QWidget* fw = WidgetOf(focus)) object = fw->focusProxy() ? fw->focusProxy() : fw;
    }
    WindowRecord* w = FindWindowRecord(h);
    if (!w || !WindowAndAncestorsEnabled(h)) return true;
    UINT vk = VirtualKeyOf(e->key(), e->modifiers());
    // Keys with no virtual-key code are swallowed and produce no message.
    if (vk == 0) return true;
    bool alt = (e->modifiers() & Qt::AltModifier) != 0;
    bool down = e->type() == QEvent::KeyPress;
    QByteArray text = e->text().toLatin1();
    unsigned ch = text.isEmpty() ? 0u : static_cast<unsigned char>(text[0]);
    // These keys get fixed characters whatever text the toolkit supplied, which may be missing or
    // different; Delete carries none.
    if (vk == VK_RETURN) ch = '\r';
    if (vk == VK_BACK) ch = 8;
    if (vk == VK_ESCAPE) ch = 27;
    if (vk == VK_TAB) ch = '\t';
    if (vk == VK_DELETE) ch = 0;
    // Low word: repeat count 1; the next byte is the character, so a press of A giving "a" (0x61)
    // yields 0x00610001. Bit 29 marks Alt, bit 30 a key that was already down, and a release sets
    // bits 30 and 31.
    LPARAM lp = 1 | (static_cast<LPARAM>(ch) << 16);
    if (alt) lp |= 1 << 29;
    if (e->isAutoRepeat()) lp |= 1 << 30;
    if (!down) lp |= static_cast<LPARAM>(3u << 30);
    // The Alt key itself counts as a system key even when the modifier state does not include it,
    // as can happen on its release.
    UINT message = alt || vk == VK_MENU ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    DWORD ticket = IsNativeControl(w) ? SaveEventForReplay(object, e) : 0;
    // The step through DWORD keeps the value to 32 bits, so the release bit is not spread into a
    // wider LPARAM.
    QueueInput(h, message, vk, static_cast<LPARAM>(static_cast<DWORD>(lp)), ticket, Modifiers(e->modifiers()));
    return true;
  }

  static bool Close(QObject* object, QEvent* e) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    HWND h = widget ? WindowOfWidget(widget) : nullptr;
    // Handles just the main widget of a top-level window; other close events are left to the
    // toolkit.
    if (!h || WidgetOf(h) != widget || !widget->isWindow()) return false;
    // The widget stays open: the request becomes a posted SC_CLOSE, and the program decides what
    // to do. A disabled window, such as one behind a modal dialog, ignores the request.
    e->ignore();
    if (WindowAndAncestorsEnabled(h)) PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  }

  static void Geometry(QObject* object) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    HWND h = widget ? WindowOfWidget(widget) : nullptr;
    if (!h || WidgetOf(h) != widget || !widget->isWindow()) return;
    QRect g = widget->geometry();
    WindowGeometryFromToolkit(h, g.x(), g.y(), g.width(), g.height());  // the bars included
  }
};

InputFilter* gFilter = nullptr;

}  // namespace

// Clones the event, since the toolkit's own one ends with its delivery, and returns the ticket for
// BkReplayInput. At most the last 4096 tickets are kept: issuing number 4097 drops the first,
// whose replay then returns false.
DWORD SaveEventForReplay(QObject* receiver, const QEvent* event) {
  DWORD ticket = gNextTicket++;
  if (gNextTicket == 0) gNextTicket = 1;
  gSaved[ticket] = SavedEvent{QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone())};
  gSavedOrder.push_back(ticket);
  while (gSavedOrder.size() > 4096) {
    gSaved.erase(gSavedOrder.front());
    gSavedOrder.pop_front();
  }
  return ticket;
}

// Delivers a saved event to its widget, once per ticket. False means the ticket is unknown,
// dropped or already used, or the receiver is gone.
bool BkReplayInput(DWORD ticket) {
  auto it = gSaved.find(ticket);
  if (it == gSaved.end()) return false;
  QPointer<QObject> receiver = it->second.receiver;
  // Taken out of the map before sending, because the delivery can run handlers that save or replay
  // other events.
  std::unique_ptr<QEvent> event = std::move(it->second.event);
  gSaved.erase(it);
  if (!receiver) return false;
  // Replays can nest; the outer event is put back afterwards so that the filter still recognises
  // it.
  const QEvent* previous = gReplayEvent;
  gReplayEvent = event.get();
  ++gReplayDepth;
  QCoreApplication::sendEvent(receiver, event.get());
  --gReplayDepth;
  gReplayEvent = previous;
  // Widgets waiting for deletion may still be on the call stack during a replay, so they go only
  // when the outermost one has finished.
  if (gReplayDepth == 0) DeleteWaitingWidgets();
  return true;
}

// Must be called before BkStart creates the application.
void BkRequestHeadless() { gHeadlessRequested = true; }
bool BkStarted() { return gApp != nullptr; }
bool BkHeadless() { return gHeadless; }

// Safe to call repeatedly: once gApp is set it returns at once. An application that already exists
// is adopted if it is a QApplication; with a plain QCoreApplication nothing is set up and
// BkStarted stays false.
void BkStart() {
  if (gApp) return;
  if (QCoreApplication::instance()) {
    gApp = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!gApp) return;
  } else {
    if (gHeadlessRequested) {
      qInstallMessageHandler(QuietMessages);
      // The platform and runtime folder are read while QApplication is constructed, so the
      // environment must be set before that.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      std::snprintf(gRuntimeFolder, sizeof gRuntimeFolder, "%s", "/tmp/qv-runtime-XXXXXX");
      // mkdtemp replaces the X's in place, so the buffer then holds the real path.
      if (mkdtemp(gRuntimeFolder)) {
        chmod(gRuntimeFolder, 0700);
        qputenv("XDG_RUNTIME_DIR", gRuntimeFolder);
        std::atexit(RemoveRuntimeFolder);
      } else {
        gRuntimeFolder[0] = 0;
      }
    }
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    gApp = new QApplication(argc, argv);
  }
  gHeadless = QGuiApplication::platformName() == QLatin1String("offscreen") ||
              QGuiApplication::platformName() == QLatin1String("minimal");
  gClock.start();
  // The program decides when to end; closing or hiding its last window must not quit the toolkit.
  QApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new ControlMetricsStyle(style));
  QPalette palette = QApplication::style()->standardPalette();
  // Only the window and button faces are replaced by the program's own colour; the rest of the
  // palette is the style's.
  QColor face(GetRValue(SystemColour(COLOR_BTNFACE)), GetGValue(SystemColour(COLOR_BTNFACE)), GetBValue(SystemColour(COLOR_BTNFACE)));
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Button, face);
  QApplication::setPalette(palette);
  QFont font(QStringLiteral("DejaVu Sans"));
  // A size in pixels, not points, keeps text the same height whatever the screen's resolution.
  font.setPixelSize(12);
  QApplication::setFont(font);
  gFilter = new InputFilter;
  gApp->installEventFilter(gFilter);
  gWakeTimer = new QTimer;
  gWakeTimer->setSingleShot(true);
  // Installed last, once the application exists: from here on busy-cursor changes and picture
  // decoding reach the toolkit.
  SetCursorHook(BusyCursorHook);
  SetPictureDecoderHook(DecodePictureWithToolkit);
}

// Handles pending toolkit events; with `wait` it blocks until at least one arrives. Headless, the
// wait lasts about 10 ms at most, so the caller regains control and can look at its own queue.
void BkPump(bool wait) {
  if (!gApp) return;
  if (!wait) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } else {
    // Headless, nothing outside can wake the loop: look again after a short while.
    if (gHeadless) gWakeTimer->start(10);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  if (gReplayDepth == 0) DeleteWaitingWidgets();
}

// The edges are computed as left plus width because RECT's right and bottom are exclusive while
// QRect::right() is one less: a 1024-wide screen at 0 gives right 1024, not 1023. Without a screen
// both areas are 1024 by 768.
void BkScreen(RECT* screen, RECT* work) {
  QScreen* s = QGuiApplication::primaryScreen();
  QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
  QRect a = s ? s->availableGeometry() : g;
  *screen = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  *work = RECT{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

// Milliseconds since BkStart; the cast to DWORD makes it wrap to 0 after about 49.7 days.
DWORD BkTicks() { return gApp ? static_cast<DWORD>(gClock.elapsed()) : 0; }

POINT BkCursorPos() {
  if (!gApp) return POINT{0, 0};
  QPoint p = QCursor::pos();
  return POINT{p.x(), p.y()};
}

void BkBeep() {
  if (gApp && !gHeadless) QApplication::beep();
}

// Chooses by priority: the busy cursor, then a hidden cursor (negative show count), then the
// current cursor record. With none of these the override is lifted and widgets show their own
// cursors.
void BkApplyCursor() {
  if (!gApp) return;
  QCursor cursor;
  bool any = true;
  if (CurrentBusyCursor() == CURSOR_WAIT) {
    cursor = QCursor(Qt::WaitCursor);
  } else if (gCursorCount < 0) {
    cursor = QCursor(Qt::BlankCursor);
  } else if (CursorRecord* c = FindCursor(gCurrentCursor)) {
    if (c->system) {
      // System cursors with an id not listed below show as the arrow.
      Qt::CursorShape shape = Qt::ArrowCursor;
      switch (c->id) {
        case IDC_IBEAM: shape = Qt::IBeamCursor; break;
        case IDC_WAIT: shape = Qt::WaitCursor; break;
        case IDC_CROSS: shape = Qt::CrossCursor; break;
        case IDC_UPARROW: shape = Qt::UpArrowCursor; break;
        case IDC_SIZEALL: shape = Qt::SizeAllCursor; break;
        case IDC_NO: shape = Qt::ForbiddenCursor; break;
        case IDC_HAND: shape = Qt::PointingHandCursor; break;
        case IDC_APPSTARTING: shape = Qt::BusyCursor; break;
      }
      cursor = QCursor(shape);
    } else {
      // This QImage only borrows the record's pixels, four bytes each and rows without padding;
      // the copy below gives the pixmap memory of its own.
      QImage image(reinterpret_cast<const uchar*>(c->pixels.data()), c->width, c->height, c->width * 4, QImage::Format_ARGB32);
      cursor = QCursor(QPixmap::fromImage(image.copy()), c->hotX, c->hotY);
    }
  } else {
    any = false;
  }
  if (any) {
    // Setting an override pushes onto a stack, so a later cursor replaces the top entry instead;
    // otherwise the single restore below would uncover an older one.
    if (gOverrideCursor)
      QGuiApplication::changeOverrideCursor(cursor);
    else
      QGuiApplication::setOverrideCursor(cursor);
    gOverrideCursor = true;
  } else if (gOverrideCursor) {
    QGuiApplication::restoreOverrideCursor();
    gOverrideCursor = false;
  }
}

// Maps a toolkit key to a virtual-key code, 0 when there is none. The toolkit names the character
// typed, so shifted characters are led back to their key on a US layout: both ';' and ':' give
// VK_OEM_1, and '!' gives '1'.
UINT VirtualKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  bool keypad = (modifiers & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>(key);  // same codes
  // The keypad modifier tells the two sets of digits apart: 5 on the keypad gives VK_NUMPAD0 + 5,
  // on the main row '5'.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0) : static_cast<UINT>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : static_cast<UINT>('8');
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
  }
  return 0;
}

// The reverse of VirtualKeyOf for the keys listed, 0 for others. It is not an exact inverse: the
// unshifted key is returned, and keypad keys lose their origin, so VK_NUMPAD5 and '5' both give
// Key_5. A caller that needs the difference must add the keypad modifier itself.
int ToolkitKeyOf(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<int>(vk);
  if (vk >= '0' && vk <= '9') return static_cast<int>(vk);
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
  switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_OEM_1: return Qt::Key_Semicolon;
    case VK_OEM_PLUS: return Qt::Key_Equal;
    case VK_OEM_COMMA: return Qt::Key_Comma;
    case VK_OEM_MINUS: return Qt::Key_Minus;
    case VK_OEM_PERIOD: return Qt::Key_Period;
    case VK_OEM_2: return Qt::Key_Slash;
    case VK_OEM_3: return Qt::Key_QuoteLeft;
    case VK_OEM_4: return Qt::Key_BracketLeft;
    case VK_OEM_5: return Qt::Key_Backslash;
    case VK_OEM_6: return Qt::Key_BracketRight;
    case VK_OEM_7: return Qt::Key_Apostrophe;
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT: return Qt::Key_Minus;
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_DIVIDE: return Qt::Key_Slash;
    case VK_DECIMAL: return Qt::Key_Period;
  }
  return 0;
}
