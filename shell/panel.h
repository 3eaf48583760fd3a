// The main window's panel: the ids of its child controls, the layout rule in units of the
// client height, and the creation of every control in Tab order.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// The child-control ids; labels have the id one above their control and no name of their own.
enum ControlId : int {
  CTL_GROUP_MONOGRAM_STYLES = 0,
  CTL_GROUP_ALPHABETS = 1,
  CTL_GROUP_MOTIF_PACK = 2,
  CTL_GROUP_STYLE_CONTROL = 3,
  CTL_GROUP_LETTER_STYLES = 4,
  CTL_GROUP_INITIALS_NAMES = 5,
  CTL_GROUP_SYSTEM = 7,
  CTL_GROUP_ADJUSTMENTS = 9,
  CTL_GROUP_ADJUSTMENTS_2 = 10,
  CTL_GROUP_INFORMATION = 12,
  CTL_GROUP_COLOURS = 14,
  CTL_MONOGRAM_STYLE_FIRST = 16,
  CTL_MONOGRAM_STYLE_LAST = 33,
  CTL_ALPHABET_COMBO = 34,
  CTL_MOTIF_COMBO = 35,
  CTL_MOTIF_VARIANT_COMBO = 36,
  CTL_STYLE_COMBO = 37,
  CTL_UNITS_COMBO = 38,
  CTL_LETTER_SIZE_EDIT = 39,
  CTL_GRID_SIZE_EDIT = 41,
  CTL_BOLDNESS_EDIT = 43,
  CTL_LETTER_WIDTH_EDIT = 45,
  CTL_KERNING_EDIT = 47,
  CTL_DENSITY_PERCENT_EDIT = 49,
  CTL_MOTIF_SIZE_EDIT = 51,
  CTL_MOTIF_WIDTH_EDIT = 53,
  CTL_LETTER_STYLE_FIRST = 56,
  CTL_LETTER_STYLE_LAST = 67,
  CTL_LETTER1_EDIT = 69,
  CTL_LETTER2_EDIT = 71,
  CTL_LETTER3_EDIT = 73,
  CTL_DRAW_RADIO = 75,
  CTL_LETTER_NUDGE_FIRST = 77,
  CTL_LETTER_NUDGE_LAST = 88,
  CTL_INITIALS_RADIO = 89,
  CTL_NAMES_EDIT = 90,
  CTL_NAMES_RADIO = 91,
  CTL_CLICK_DRAG_CHECK = 93,
  CTL_FLIP_HORIZ_CHECK = 95,
  CTL_FLIP_VERT_CHECK = 97,
  CTL_ROTATE_CHECK = 99,
  CTL_COLOUR_SORT_CHECK = 101,
  CTL_VALUE_SPIN_FIRST = 104,
  CTL_VALUE_SPIN_LAST = 119,
  CTL_STYLE_SPIN_FIRST = 121,
  CTL_STYLE_SPIN_LAST = 144,
  CTL_PART_UP = 146,
  CTL_PART_LEFT = 147,
  CTL_STEP_EDIT = 148,
  CTL_STEP_UP = 149,
  CTL_STEP_DOWN = 150,
  CTL_PART_RIGHT = 151,
  CTL_PART_DOWN = 152,
  CTL_PART_MOTIF_RADIO = 153,
  CTL_PART_MONO_NAME_RADIO = 155,
  CTL_PART_SECOND_NAME_RADIO = 157,
  CTL_SAVE_BUTTON = 160,
  CTL_EXIT_BUTTON = 161,
  CTL_RESET_BUTTON = 162,
  CTL_PRINT_BUTTON = 163,
  CTL_STYLE_BUTTON = 164,
  CTL_ALL_LAYERS_BUTTON = 165,
  CTL_LAYER_LEFT_BUTTON = 166,
  CTL_LAYER_RIGHT_BUTTON = 167,
  CTL_SATIN_RADIO = 168,
  CTL_FILL_RADIO = 169,
  CTL_UNDERLAY_RADIO = 170,
  CTL_LENGTH_VALUE = 173,
  CTL_HEIGHT_VALUE = 175,
  CTL_STITCH_COUNT_VALUE = 177,
  CTL_SCALING_VALUE = 179,
  CTL_COLOUR_SWATCH_FIRST = 180,
  CTL_COLOUR_SWATCH_LAST = 211,
  CTL_BACKGROUND_SWATCH = 212,
  CTL_LAYER_TAB_FIRST = 212,
  CTL_LAYER_TAB_LAST = 226,
};

constexpr int CONTROL_SLOTS = 375;
constexpr int COLOUR_SWATCH_COUNT = 32;
constexpr int LAYER_TAB_SLOTS = 16;  // index = layer 1..15

// The layout values of the panel for a client area of R x B pixels (all divisions truncate).
struct PanelLayout {
  int u, h, d, s, t, q, v;
  int yA, yM, yS, yL, yI;  // tops of the left column's groups
  int yB, xC, xN, xF, xD;  // the bottom strip: its top and the left edges of its groups
  int tabWidth;            // width of one layer tab
};
PanelLayout ComputePanelLayout(int right, int bottom);

// The four panel fonts ("MS Serif" 14/500, 14/700, 12/500, 14/500) and their release.
void CreatePanelFonts();
void DeletePanelFonts();
// Creates every control of the panel in Tab order; the start-up sequence runs in its middle.
void CreatePanel(HWND window, HINSTANCE instance);
void DeletePanelBitmaps();
