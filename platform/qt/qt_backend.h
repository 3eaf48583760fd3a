// Shared pieces of the toolkit back end: the widget of a window, the window of a widget, fonts
// and surfaces as toolkit objects, and the modal loop that keeps the program's queue running.
#pragma once
#include <QFont>
#include <QImage>
#include <QWidget>

#include "platform/win/core.h"

QWidget* WidgetOf(HWND hwnd);
// Where the client area starts inside the window's widget: below the border of a control, or
// below the menu bar and tool bar of a top-level window.
inline int ClientLeftInWidget(const WindowRecord* w) { return ClientInset(w); }
inline int ClientTopInWidget(const WindowRecord* w) {
  return ClientInset(w) + ((w->style & WS_CHILD) ? 0 : w->bandHeight);
}
// The bars of a window that is going away.
void ForgetWindowBars(HWND hwnd);
// The window of a widget or of a widget inside one of our controls (not across windows).
HWND WindowOfWidget(QObject* object);
void RegisterWidget(QWidget* widget, HWND hwnd);
void ForgetWidget(QWidget* widget);
QFont ToolkitFont(GdiObject* font);
QFont ControlFont(const WindowRecord* w);
// A toolkit image sharing the pixels of a surface (valid while the surface is not resized).
QImage SurfaceImage(Surface& s);
// Runs the program's loop while a toolkit dialog is shown; the dialog wakes it when it ends.
void RunToolkitModal(QWidget* dialog);
// Widgets whose deletion waits until no event of theirs is being delivered.
void DeleteWidgetLater(QWidget* widget);
void DeleteWaitingWidgets();
extern int gReplayDepth;
extern bool gSyncing;
// Saved toolkit events for replay.
DWORD SaveEventForReplay(QObject* receiver, const QEvent* event);
// Virtual-key code of a toolkit key event; 0 when it has none.
UINT VirtualKeyOf(int key, Qt::KeyboardModifiers modifiers);
int ToolkitKeyOf(UINT vk);

// Copies an RGB32 image into a capture (24-bit colours, row by row).
void ImageToCapture(const QImage& image, Capture* out);
