// Controls of the editing dialogs: object conversion, range selection, the colour-sequence
// sheet, the two flip dialogs and the rotation dialog.
#pragma once

// IDD_CHANGESTITCH: the object's type ("From") and the type it becomes ("To").
enum ChangeStitchControlId : int {
  IDC_FROM_WALK = 1072,
  IDC_FROM_SATIN = 1073,
  IDC_FROM_STIEL = 1074,
  IDC_FROM_FILL = 1075,
  IDC_FROM_COMPLEX_FILL = 1076,
  IDC_FROM_RADIAL = 1077,
  IDC_FROM_BEAN = 1078,
  IDC_FROM_JUMP = 1079,
  IDC_FROM_JUMP_TRIM = 1088,
  IDC_FROM_LACE = 1425,
  IDC_TO_WALK = 1080,
  IDC_TO_SATIN = 1081,
  IDC_TO_STIEL = 1082,
  IDC_TO_FILL = 1083,
  IDC_TO_COMPLEX_FILL = 1084,
  IDC_TO_RADIAL = 1085,
  IDC_TO_BEAN = 1086,
  IDC_TO_JUMP = 1087,
  IDC_TO_JUMP_TRIM = 1089,
  IDC_TO_LACE = 1426,
};

// IDD_BLOCKSEL.
enum BlockSelectionControlId : int {
  IDC_BLOCK_START = 1000,
  IDC_BLOCK_END = 1001,
  IDC_BLOCK_SELECT_ALL = 1002,
  IDC_BLOCK_MOVE_GRID = 1205,
};

// IDD_INFO: 20 rows of object, colour and thread, four order rows, the design and file names.
enum ColourInfoControlId : int {
  IDC_INFO_OBJECT_FIRST = 1145,  // rows 0..19 are 1145..1164
  IDC_INFO_COLOUR_FIRST = 1058,  // rows 0..5 are 1058..1063, rows 6..19 are 1065..1078
  IDC_INFO_COLOUR_SECOND = 1065,
  IDC_INFO_THREAD_FIRST = 1271,  // row k is 1271 + 3k
  IDC_INFO_APPAREL_FIRST = 1000,  // order row k: apparel 1000 + 2k, colour 1001 + 2k
  IDC_INFO_DESIGN_NAME = 1335,
  IDC_INFO_FILE_NAME = 1336,
  IDC_INFO_OK = 1337,
  IDC_INFO_CANCEL = 1338,
};

// IDD_FLIP_HORIZ and IDD_FLIP_VERTICAL: one box per part.
enum FlipControlId : int {
  IDC_FLIPH_INITIALS = 1680,
  IDC_FLIPH_SECOND_LINE = 1681,
  IDC_FLIPH_FIRST_LINE = 1682,
  IDC_FLIPH_MOTIF = 1683,
  IDC_FLIPV_INITIALS = 1684,
  IDC_FLIPV_FIRST_LINE = 1685,
  IDC_FLIPV_SECOND_LINE = 1686,
  IDC_FLIPV_MOTIF = 1687,
  IDC_FLIPV_OK = 1688,
  IDC_FLIPV_CANCEL = 1689,
  IDC_FLIPH_OK = 1690,
  IDC_FLIPH_CANCEL = 1691,
};

// IDD_ROTATED: counter-clockwise boxes on the left, clockwise on the right.
enum RotateControlId : int {
  IDC_ROTATE_RIGHT_ANGLE = 1006,
  IDC_ROTATE_LEFT_ANGLE = 1009,
  IDC_ROTATE_OK = 1695,
  IDC_ROTATE_CANCEL = 1696,
  IDC_ROTATE_APPLY = 1698,
  IDC_LEFT_INITIALS = 1699,
  IDC_LEFT_NAMES = 1700,
  IDC_LEFT_MOTIF = 1701,
  IDC_RIGHT_INITIALS = 1702,
  IDC_RIGHT_NAMES = 1703,
  IDC_RIGHT_MOTIF = 1704,
};
