// Compiled-in resources: dialog templates in dialog units, bitmaps, cursors and accelerator
// tables, registered at start-up and found by name or id.
#pragma once
#include "platform/window.h"

// One control of a dialog template. Position and size are in dialog units.
struct DialogItemTemplate {
  const char* className;  // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX"
  const char* text;       // caption; for a STATIC with SS_BITMAP, "#n" names bitmap n
  DWORD style;            // WS_CHILD | WS_VISIBLE are added
  DWORD exStyle;
  short x, y, cx, cy;
  int id;
};

// A dialog: style, position and size in dialog units (relative to the owner's client area,
// or centred with DS_CENTER), caption, font and controls in creation (and Tab) order.
struct DialogTemplate {
  const char* name;  // "IDD_ERRMESSAGE_DIALOG"
  int id;            // numeric id, or 0
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  const char* caption;
  const char* fontFace;  // with DS_SETFONT; e.g. "MS Sans Serif"
  int pointSize;
  const DialogItemTemplate* items;
  int itemCount;
};

// The tables stay owned by the caller and must live for the whole run.
void RegisterDialogTemplate(const DialogTemplate* dialog);
const DialogTemplate* FindDialogTemplate(const char* name);  // a name or MAKEINTRESOURCE id

// A bitmap of width x height pixels, 0x00RRGGBB, rows top-down (copied).
void RegisterBitmapResource(int id, int width, int height, const uint32_t* pixels);
// A cursor of width x height pixels, 0xAARRGGBB (alpha 0 is transparent), with its hot spot.
void RegisterCursorResource(int id, int width, int height, const uint32_t* pixels, int hotX, int hotY);
// An accelerator table (copied).
void RegisterAcceleratorResource(int id, const ACCEL* entries, int count);
