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
  IDC_STYLE_NAME = 1600,    // the style name edit of IDD_STYLE_ID
  IDC_STYLE_LIST = 1601,    // its list of the existing styles
  IDC_STYLE_DELETE = 1602,
};

// Controls of the colour dialogs.
enum ColourDialogControlId : int {
  IDC_SEQUENCE_COLOUR_FIRST = 1145,  // "1" .. "27" of the colour sequence are 1145..1171
  IDC_SEQUENCE_COLOUR_LAST = 1171,
  IDC_SEQUENCE_DEFAULT = 1052,
  IDC_SEQUENCE_BACKGROUND = 1386,
  IDC_GROUP_NEXT = 1436,
  IDC_GROUP_PREVIOUS = 1437,
  IDC_GROUP_OK = 1438,
  IDC_GROUP_CANCEL = 1439,
  IDC_CHART_FIRST = 1605,  // chart colour k is button 1605 + k
  IDC_CHART_LAST = 1668,
  IDC_CHART_OK = 1669,
  IDC_CHART_CANCEL = 1670,
  IDC_CHART_SAMPLE = 1671,
  IDC_CHART_CUSTOM = 1707,
};

// Controls of the sizing dialog and the format dialog of Save.
enum SaveDialogControlId : int {
  IDC_SIZE_HEIGHT_INCH = 1389,  // current size
  IDC_SIZE_WIDTH_INCH = 1390,
  IDC_SIZE_HEIGHT_MM = 1391,
  IDC_SIZE_WIDTH_MM = 1392,
  IDC_NEW_HEIGHT_INCH = 1393,  // new size
  IDC_NEW_WIDTH_INCH = 1394,
  IDC_NEW_HEIGHT_MM = 1395,
  IDC_NEW_WIDTH_MM = 1396,
  IDC_SIZE_CANCEL = 1397,
  IDC_SIZE_OK = 1398,
  IDC_CHOOSE_WIDTH_INCH = 1399,  // choice 1
  IDC_CHOOSE_HEIGHT_INCH = 1400,  // choice 2
  IDC_CHOOSE_HEIGHT_MM = 1401,  // choice 4
  IDC_CHOOSE_WIDTH_MM = 1402,   // choice 3
  IDC_ROTATE_RIGHT = 1603,
  IDC_ROTATE_LEFT = 1604,
  IDC_FORMAT_DST = 1405,
  IDC_FORMAT_PES = 1406,
  IDC_FORMAT_SEW = 1407,
  IDC_FORMAT_OK = 1411,
  IDC_FORMAT_JEF = 1672,
  IDC_FORMAT_EXP = 1673,
  IDC_FORMAT_LARGE_HOOP = 1677,
  IDC_FORMAT_EXP_DECO = 1706,
};

// Controls of the stitch-file type dialog and the JEF+ advisory.
enum FileDialogControlId : int {
  IDC_IMPORT_GROUP_FIRST = 1065,  // the check group of the type radios
  IDC_IMPORT_DST = 1067,
  IDC_IMPORT_JEF = 1068,
  IDC_IMPORT_EXP = 1070,
  IDC_IMPORT_SEW = 1071,
  IDC_IMPORT_KSM = 1072,
  IDC_IMPORT_PCS = 1073,
  IDC_IMPORT_PUM = 1074,
  IDC_IMPORT_DAT = 1075,
  IDC_IMPORT_XXX = 1076,
  IDC_IMPORT_CND = 1077,
  IDC_IMPORT_FLAG_BYTE = 1078,
  IDC_IMPORT_GROUP_LAST = 1555,
  IDC_IMPORT_PES = 1705,
  IDC_JEF_PLUS_CHOOSE = 1673,
  IDC_JEF_PLUS_RETURN = 1674,
};
