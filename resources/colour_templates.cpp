// The dialog templates of the thread colours: the colour chart, the colour sequence and the
// colour-group stepper, in dialog units.
#include <array>

#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Lays out three dialogs as constant tables and registers them by pointer. The two regular button
// grids are computed at compile time by ChartItems and SequenceItems, while the small stepper is
// written out by hand. kColourDialogs ties each item list to its frame, title and font, and
// RegisterColourDialogs must run before one of these dialogs is opened by name.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kChartColumns = 8;
// Both ends of the id range count, hence the + 1. The ids must be consecutive, since swatch k gets
// IDC_CHART_FIRST + k. Extending the range needs a new layout too: a ninth row would start at y =
// 24 + 22 * 8 = 200 and run into the Custom Color button at 202.
constexpr int kChartColours = IDC_CHART_LAST - IDC_CHART_FIRST + 1;
constexpr int kSequenceColours = IDC_SEQUENCE_COLOUR_LAST - IDC_SEQUENCE_COLOUR_FIRST + 1;
constexpr int kSequenceRows = 9;

constexpr const char* kSequenceLabels[kSequenceColours] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                                       "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                                       "19", "20", "21", "22", "23", "24", "25", "26", "27"};

// The chart: a group box round 64 owner-drawn swatches, eight to a row, the custom-colour
// button, the sample of the colour picked in its own group box, OK and Cancel.
constexpr std::array<DialogItemTemplate, kChartColours + 6> ChartItems() {
  // The 6 stands for the items besides the swatches: two group boxes, the custom button, the
  // sample, OK and Cancel. One item too many fails to compile, because the array is filled in a
  // constant expression; one too few leaves a blank entry at the end.
  std::array<DialogItemTemplate, kChartColours + 6> items{};
  int n = 0;
  items[n++] = {"BUTTON", "Color Selection Buttons", BS_GROUPBOX, 0, 10, 10, 184, 186, -1};
  for (int k = 0; k < kChartColours; ++k)
    items[n++] = {"BUTTON", "", BS_OWNERDRAW | WS_TABSTOP, 0, static_cast<short>(20 + 21 * (k % kChartColumns)),
                  static_cast<short>(24 + 22 * (k / kChartColumns)), 16, 16, IDC_CHART_FIRST + k};
  items[n++] = {"BUTTON", "Custom Color", BS_PUSHBUTTON | WS_TABSTOP, 0, 75, 202, 54, 14, IDC_CHART_CUSTOM};
  items[n++] = {"BUTTON", "Selected Color", BS_GROUPBOX, 0, 47, 220, 110, 36, -1};
  items[n++] = {"BUTTON", "", BS_OWNERDRAW, 0, 57, 232, 90, 18, IDC_CHART_SAMPLE};
  items[n++] = {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 30, 262, 50, 14, IDC_CHART_OK};
  items[n++] = {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 124, 262, 50, 14, IDC_CHART_CANCEL};
  return items;
}

// The colour sequence: 27 numbered buttons in three columns of nine, the background button,
// "Default", OK and Cancel.
constexpr std::array<DialogItemTemplate, kSequenceColours + 4> SequenceItems() {
  std::array<DialogItemTemplate, kSequenceColours + 4> items{};
  int n = 0;
  // Numbers run down each column: k = 10, labelled 11, falls in column 1, row 1, at x = 12 + 63 =
  // 75 and y = 8 + 16 = 24.
  for (int k = 0; k < kSequenceColours; ++k)
    items[n++] = {"BUTTON", kSequenceLabels[k], BS_PUSHBUTTON | WS_TABSTOP, 0,
                  static_cast<short>(12 + 63 * (k / kSequenceRows)), static_cast<short>(8 + 16 * (k % kSequenceRows)),
                  53, 14, IDC_SEQUENCE_COLOUR_FIRST + k};
  items[n++] = {"BUTTON", "Background", BS_PUSHBUTTON | WS_TABSTOP, 0, 12, 156, 179, 14, IDC_SEQUENCE_BACKGROUND};
  items[n++] = {"BUTTON", "Default", BS_PUSHBUTTON | WS_TABSTOP, 0, 12, 184, 53, 14, IDC_SEQUENCE_DEFAULT};
  items[n++] = {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 75, 184, 53, 14, IDOK};
  items[n++] = {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 138, 184, 53, 14, IDCANCEL};
  return items;
}

// These need static storage, because kColourDialogs keeps their data() pointers; pointers into a
// temporary array would dangle.
constexpr auto kChartItems = ChartItems();
constexpr auto kSequenceItems = SequenceItems();

// Each 8-unit label starts 3 units below the top of its 14-unit button, so both share a centre
// line, as at y = 16 in the first row.
const DialogItemTemplate kGroupItems[] = {
    {"STATIC", "Click for the next color group", SS_LEFT, 0, 10, 12, 110, 8, -1},
    {"BUTTON", "Next Group", BS_PUSHBUTTON | WS_TABSTOP, 0, 122, 9, 56, 14, IDC_GROUP_NEXT},
    {"STATIC", "Click for the previous color", SS_LEFT, 0, 10, 36, 110, 8, -1},
    {"BUTTON", "Previous Group", BS_PUSHBUTTON | WS_TABSTOP, 0, 122, 33, 56, 14, IDC_GROUP_PREVIOUS},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 33, 70, 50, 14, IDC_GROUP_OK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 103, 70, 50, 14, IDC_GROUP_CANCEL},
};

// With DS_CENTER Windows works out the position itself, so x and y stay 0; only the chart is
// placed by its coordinates.
const DialogTemplate kColourDialogs[] = {
    {"IDD_COLORSELECTION", 0, kDialogStyle, 0, 240, 100, 204, 282, "Color Selection", "MS Sans Serif", 8,
     kChartItems.data(), static_cast<int>(kChartItems.size())},
    {"IDD_COLOR", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 203, 206, "Color Sequence", "MS Sans Serif", 8,
     kSequenceItems.data(), static_cast<int>(kSequenceItems.size())},
    {"IDD_SET_COLOR", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 186, 95, "Color Group Selection", "MS Sans Serif", 8,
     kGroupItems, static_cast<int>(sizeof kGroupItems / sizeof kGroupItems[0])},
};

}  // namespace

void RegisterColourDialogs() {
  for (const DialogTemplate& dialog : kColourDialogs) RegisterDialogTemplate(&dialog);
}
