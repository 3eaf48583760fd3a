// Harness services on the toolkit: input events posted to the widget a user would reach, and
// captures of client areas with their child controls, saved and read as PNG files.
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

#include "platform/qt/qt_backend.h"

// Takes client coordinates and posts the event to the innermost child under the point, or to the
// window's own widget if there is none. The event is queued, so its effect shows only once events
// are processed.
void BkInjectMouse(HWND hwnd, UINT message, int x, int y, UINT keys) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  if (!w || !widget) return;
  QPoint local(x + ClientLeftInWidget(w), y + ClientTopInWidget(w));
  QWidget* target = widget;
  if (QWidget* child = widget->childAt(local)) {
    target = child;
    // Carries the point through the top-level window into the child's coordinates: with a child at
    // (10, 20) in the widget, (15, 26) becomes (5, 6).
    local = widget->mapTo(target->window(), local);
    local = target->mapFrom(target->window(), local);
  }
  // Any message not listed below, WM_MOUSEMOVE included, is posted as a move with no button.
  QEvent::Type type = QEvent::MouseMove;
  Qt::MouseButton button = Qt::NoButton;
  switch (message) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick, button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
    case WM_MBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::MiddleButton; break;
    case WM_MBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::MiddleButton; break;
    default: break;
  }
  // button names the one that changed, buttons those held down. The latter comes from keys alone;
  // the message's own button is not added.
  Qt::MouseButtons buttons;
  if (keys & MK_LBUTTON) buttons |= Qt::LeftButton;
  if (keys & MK_RBUTTON) buttons |= Qt::RightButton;
  if (keys & MK_MBUTTON) buttons |= Qt::MiddleButton;
  Qt::KeyboardModifiers modifiers;
  if (keys & MK_SHIFT) modifiers |= Qt::ShiftModifier;
  if (keys & MK_CONTROL) modifiers |= Qt::ControlModifier;
  QPointF global = target->mapToGlobal(QPointF(local));
  QCoreApplication::postEvent(target, new QMouseEvent(type, QPointF(local), global, button, buttons, modifiers));
}

// Posts one press or release; a full keystroke takes two calls. Text given by the caller wins over
// the text worked out from the key code.
void BkInjectKey(HWND hwnd, UINT vk, UINT modifiers, bool down, const char* text) {
  QWidget* widget = WidgetOf(hwnd);
  if (!widget) return;
  // In an editable combo box the inner line edit takes the typing, so the key goes there.
  if (auto* c = qobject_cast<QComboBox*>(widget); c && c->lineEdit()) widget = c->lineEdit();
  Qt::KeyboardModifiers m;
  if (modifiers & MK_SHIFT) m |= Qt::ShiftModifier;
  if (modifiers & MK_CONTROL) m |= Qt::ControlModifier;
  if (modifiers & HARNESS_ALT) m |= Qt::AltModifier;
  int key = ToolkitKeyOf(vk);
  QString t;
  if (text) {
    t = QString::fromLatin1(text);
  } else if (vk >= 'A' && vk <= 'Z' && !(m & (Qt::ControlModifier | Qt::AltModifier))) {
    // Letter codes are capitals: 'C' gives "c", or "C" with Shift.
    t = QChar((m & Qt::ShiftModifier) ? static_cast<char>(vk) : static_cast<char>(vk - 'A' + 'a'));
  } else if (vk >= 'A' && vk <= 'Z' && (m & Qt::ControlModifier)) {
    // Ctrl with a letter carries the control character: 'C' gives 67 - 65 + 1 = 3.
    t = QChar(static_cast<char>(vk - 'A' + 1));
  } else if (vk >= '0' && vk <= '9' && !(m & (Qt::ControlModifier | Qt::AltModifier))) {
    // Shift is not applied to digits; a caller who wants the shifted character passes it as text.
    t = QChar(static_cast<char>(vk));
  } else if (vk == VK_SPACE) {
    t = QStringLiteral(" ");
  } else if (vk == VK_RETURN) {
    t = QStringLiteral("\r");
  } else if (vk == VK_BACK) {
    t = QStringLiteral("\b");
  } else if (vk == VK_ESCAPE) {
    t = QString(QChar(27));
  }
  // The toolkit has a separate key code for Shift+Tab and uses it to move the focus backwards.
  if (vk == VK_TAB && (m & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  QCoreApplication::postEvent(widget, new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, key, m, t));
}

// Expects 32-bit pixels, which is why callers convert to RGB32 first. The top byte is dropped,
// leaving 0xRRGGBB, stored row by row. A null image gives a capture of zero size.
void ImageToCapture(const QImage& image, Capture* out) {
  out->width = image.width();
  out->height = image.height();
  out->pixels.resize(static_cast<size_t>(out->width) * out->height);
  for (int y = 0; y < out->height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < out->width; ++x) out->pixels[static_cast<size_t>(y) * out->width + x] = row[x] & 0xFFFFFFu;
  }
}

// Has the widget and its children paint themselves anew into an image, so the result is their
// current state; BkCaptureShown reads what was painted before.
bool BkCaptureClient(HWND hwnd, Capture* out) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  if (!w || !widget) return false;
  // Lets queued input and repaints take effect before the picture is taken.
  QCoreApplication::processEvents();
  int cw, ch;
  ClientSize(w, &cw, &ch);
  QImage image = widget->grab(QRect(ClientLeftInWidget(w), ClientTopInWidget(w), cw, ch)).toImage().convertToFormat(QImage::Format_RGB32);
  // On a scaled display the grab is in device pixels: a 200 by 100 client area at ratio 2 arrives
  // as 400 by 200 and is brought back to client size.
  if (image.width() != cw || image.height() != ch) image = image.scaled(cw, ch);
  ImageToCapture(image, out);
  return true;
}

// Reads the pixels last painted for the window without causing a repaint, so a missing update
// shows up in the capture. Fails when the window has no backing store or it is not held in a plain
// image.
bool BkCaptureShown(HWND hwnd, Capture* out) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* widget = WidgetOf(hwnd);
  if (!w || !widget || !widget->window()->backingStore()) return false;
  QPaintDevice* device = widget->window()->backingStore()->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  const QImage& screen = *static_cast<QImage*>(device);
  int cw, ch;
  ClientSize(w, &cw, &ch);
  // The backing store covers the whole top-level window, so the client corner is mapped into that
  // window first.
  const QPoint at = widget->mapTo(widget->window(), QPoint(ClientLeftInWidget(w), ClientTopInWidget(w)));
  ImageToCapture(screen.copy(QRect(at, QSize(cw, ch))).convertToFormat(QImage::Format_RGB32), out);
  return true;
}

// The capture must hold at least width * height pixels, as its size is not checked against them.
bool BkSavePng(const Capture& c, const char* path) {
  if (c.width <= 0 || c.height <= 0 || !path) return false;
  BkStart();
  QImage image(c.width, c.height, QImage::Format_RGB32);
  for (int y = 0; y < c.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    // Captures have an empty top byte, while RGB32 expects it to be 0xFF.
    for (int x = 0; x < c.width; ++x) row[x] = 0xFF000000u | c.pixels[static_cast<size_t>(y) * c.width + x];
  }
  return image.save(QString::fromLocal8Bit(path), "PNG");
}

// On failure the capture is left untouched.
bool BkLoadPng(const char* path, Capture* out) {
  BkStart();
  QImage image;
  if (!image.load(QString::fromLocal8Bit(path), "PNG")) return false;
  ImageToCapture(image.convertToFormat(QImage::Format_RGB32), out);
  return true;
}
