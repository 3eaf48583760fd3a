// Ids of the program's compiled-in resources: bitmaps, cursors, the accelerator table and the
// controls of the shell's dialog templates.
#pragma once

enum ResourceId : int {
  IDR_ACCELERATORS = 130,
  IDC_ZOOM_IN_CURSOR = 181,   // the magnifier when the new zoom is larger
  IDC_ZOOM_OUT_CURSOR = 197,  // the magnifier when the new zoom is smaller
  IDB_MONOGRAM_STYLE_FIRST = 203,
  IDB_MONOGRAM_STYLE_LAST = 220,
  IDB_SPIN_UP = 221,
  IDB_SPIN_DOWN = 222,
  IDB_LETTER_STYLE_FIRST = 223,
  IDB_LETTER_STYLE_LAST = 234,
  IDB_PART_UP = 235,
  IDB_PART_DOWN = 236,
  IDB_PART_RIGHT = 237,
  IDB_PART_LEFT = 238,
  IDB_NUDGE_ALL = 247,  // the four nudge directions together; loaded with the others
  IDB_NUDGE_DOWN = 248,
  IDB_NUDGE_UP = 249,
  IDB_NUDGE_LEFT = 250,
  IDB_NUDGE_RIGHT = 251,
};

// Controls of the shell's dialog templates.
enum DialogControlId : int {
  IDC_ALERT_LINE_FIRST = 1381,  // lines 1..5 are 1381..1385
  IDC_SAVE_FILE = 1403,
  IDC_DO_NOT_SAVE = 1404,
  IDC_SAVE_CANCEL = 1413,
};
