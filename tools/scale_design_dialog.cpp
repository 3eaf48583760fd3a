// The scale dialog: the whole design or the selection scaled by a ratio, in one direction or
// both, or to a typed size, about its centre; the whole design kept inside positive
// coordinates.
#include <cmath>
#include <cstdio>
#include <vector>

#include "design/object_list.h"
#include "design/undo.h"
#include "design/whole_design.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/editing_operations.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// Scales the points of the chosen records in place. The dialog procedure keeps gScaleMode in step
// with the last control used, and Ok turns that mode into two factors, tests the scaled points
// against the 16-bit range, writes them and shifts the result back to its former centre. The tests
// come before the first write, so a refused size leaves the points as they were and the dialog
// open. Modes 1 and 2 stretch one axis, 4 to 6 fit a typed size, and the rest apply the ratio to
// both axes.
constexpr char kCaption[] = "Scale Design";

// The records scaled: the whole list without a selection, else the selected range (a block
// marker widening it to its last member).
std::vector<uint32_t> ScaledRecords() {
  std::vector<uint32_t> out;
  // The step limit ends the walk even if damaged links form a loop.
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  if (gSelectionFirst == 0) {
    for (uint32_t rec = 0; rec != LIST_END && steps++ < limit; rec = ListNext(gDesign, gDesignSize, rec)) out.push_back(rec);
    return out;
  }
  // A selection from 1 to 4 is taken as 2 to 4, and the change stays in the global.
  if (gSelectionFirst == 1) gSelectionFirst = 2;
  // A last number below the first means a single object: first 5 and last 0 give 5 to 5.
  int last = gSelectionLast < gSelectionFirst ? gSelectionFirst : gSelectionLast;
  for (uint32_t rec = FindObjectByNumber(gSelectionFirst); rec != LIST_END && steps++ < limit && RecNumber(gDesign, rec) <= last;
       rec = ListNext(gDesign, gDesignSize, rec)) {
    const uint16_t t = RecType(gDesign, rec);
    // In a block marker the density word holds the number of its last member. Selecting just
    // marker 3 with 7 in that word raises the limit, so the walk goes on through object 7.
    if ((t == OBJ_BLOCK || t == OBJ_LETTERING_BLOCK) && RecWord(gDesign, rec, REC_DENSITY) > last)
      last = RecWord(gDesign, rec, REC_DENSITY);
    out.push_back(rec);
  }
  return out;
}

int CoordinatesOf(uint32_t rec) {
  const int n = RecPointCount(gDesign, rec);
  const uint16_t t = RecType(gDesign, rec);
  // Past the fifth entry a lettering block holds character slots, not coordinates, so scaling them
  // would damage the lettering. A count of 12 gives 5, a count of 4 stays 4.
  return (t == OBJ_LETTERING_BLOCK || t == OBJ_BLOCK) && n > 5 ? 5 : n;
}

// The records after scaling by (fx, fy) and shifting by (dx, dy): false when a point would
// leave the 16-bit coordinates.
bool ScaledFits(const std::vector<uint32_t>& recs, double fx, double fy) {
  // The products are truncated exactly as Ok writes them and tested before recentring, because
  // they are stored in 16 bits in between. With a factor of 2, an x of 20000 gives 40000 and is
  // refused.
  for (uint32_t rec : recs)
    for (int i = 0; i < CoordinatesOf(rec); ++i) {
      const double x = static_cast<int>(RecPointX(gDesign, rec, i) * fx), y = static_cast<int>(RecPointY(gDesign, rec, i) * fy);
      if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
    }
  return true;
}

// With apply false this only tests the range and writes nothing; with apply true it writes without
// testing. Callers make the testing call first, so a shift is done for all the points or for none.
bool Shift(const std::vector<uint32_t>& recs, int dx, int dy, bool apply) {
  for (uint32_t rec : recs)
    for (int i = 0; i < CoordinatesOf(rec); ++i) {
      const int x = RecPointX(gDesign, rec, i) + dx, y = RecPointY(gDesign, rec, i) + dy;
      if (!apply && (x < -32768 || x > 32767 || y < -32768 || y > 32767)) return false;
      if (apply) SetRecPoint(gDesign, rec, i, x, y);
    }
  return true;
}

bool ReadInt(HWND dialog, int id, int* v) { return ReadNumberField(dialog, id, v); }

// The factors of the mode; false (after telling the user) when they cannot be used.
bool Factors(HWND dialog, const int32_t extent[4], double* fx, double* fy) {
  const int mode = gScaleMode;
  if (mode >= 4 && mode <= 6) {
    char text[10] = {};
    GetDlgItemText(dialog, IDC_SCALE_SIZE, text, sizeof text);
    float s;
    // The %f conversion also accepts "nan", which would slip through both range comparisons below,
    // so a value must be finite to count as read.
    const bool read = std::sscanf(text, "%f", &s) == 1 && std::isfinite(s);
    const int along = mode == 6 ? extent[1] : extent[0];
    // A design with no extent in this direction would make the division below fail.
    if (along <= 0) {
      MessageBox(dialog, mode == 6 ? "The design has no height to scale." : "The design has no width to scale.", kCaption, MB_OK);
      return false;
    }
    // Design units are 254 to the inch: 2 inches give 508, and a width of 254 then yields a factor
    // of 2 on both axes.
    double t = gUnits == UNITS_INCH ? s * 254.0 : s / 25.4 * 254.0;
    // An unreadable or out-of-range size falls back to the present extent, which gives a factor of
    // 1.
    if (!read || s > 20.0f || s <= 0.0f) t = along;
    *fx = *fy = t / along;
    return true;
  }
  int desired, actual;
  if (!ReadInt(dialog, IDC_SCALE_DESIRED, &desired) || !ReadInt(dialog, IDC_SCALE_ACTUAL, &actual) || actual <= 0 ||
      desired <= 0) {
    MessageBox(dialog, "Enter a desired and an actual size greater than 0.", kCaption, MB_OK);
    return false;
  }
  // The casts avoid integer division: 50 to 100 gives 0.5, not 0.
  const double r = static_cast<float>(desired) / static_cast<float>(actual);
  *fx = mode == 2 ? 1.0 : r;
  *fy = mode == 1 ? 1.0 : r;
  return true;
}

void Ok(HWND dialog) {
  int32_t before[4];
  MeasureDesignExtents(before);
  double fx, fy;
  if (!Factors(dialog, before, &fx, &fy)) return;
  const bool whole = gSelectionFirst == 0;
  const std::vector<uint32_t> recs = ScaledRecords();
  if (recs.empty() || !ScaledFits(recs, fx, fy)) {
    MessageBox(dialog, "At that size the design would leave the design area. Enter a smaller size.", kCaption, MB_OK);
    return;
  }
  MarkDesignModified();
  const int16_t first = gSelectionFirst, last = gSelectionLast;
  for (uint32_t rec : recs)
    for (int i = 0; i < CoordinatesOf(rec); ++i)
      SetRecPoint(gDesign, rec, i, static_cast<int>(RecPointX(gDesign, rec, i) * fx),
                  static_cast<int>(RecPointY(gDesign, rec, i) * fy));
  int32_t after[4];
  gSelectionFirst = first, gSelectionLast = last;
  MeasureDesignExtents(after);
  // Multiplying about the origin moves the centre: x from 100 to 300 doubled becomes 200 to 600,
  // so its centre goes from 200 to 400 and a shift of -200 brings it back. If the shifted points
  // would not fit, they stay where scaling put them.
  if (Shift(recs, before[2] - after[2], before[3] - after[3], false)) Shift(recs, before[2] - after[2], before[3] - after[3], true);
  if (whole) {
    int mx = 0, my = 0;
    for (uint32_t rec : recs)
      for (int i = 0; i < CoordinatesOf(rec); ++i) {
        mx = RecPointX(gDesign, rec, i) < mx ? RecPointX(gDesign, rec, i) : mx;
        my = RecPointY(gDesign, rec, i) < my ? RecPointY(gDesign, rec, i) : my;
      }
    // The minima start at 0, so only negative coordinates trigger this. Both axes then move: a
    // lowest x of -30 with no negative y shifts by 80 and 50, leaving the lowest x at 50.
    if ((mx != 0 || my != 0) && Shift(recs, 50 - mx, 50 - my, false)) Shift(recs, 50 - mx, 50 - my, true);
  }
  EndDialog(dialog, 1);
}

}  // namespace

INT_PTR ScaleDesignDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(dialog, IDC_SCALE_DESIRED, "100");
      SetDlgItemText(dialog, IDC_SCALE_ACTUAL, "100");
      // Filling the fields above sends EN_CHANGE back to this procedure, which can set mode 3, so
      // the mode is reset last.
      gScaleMode = 0;
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SCALE_HORIZONTAL_ONLY:
          gScaleMode = 1;
          CheckRadioButton(dialog, IDC_SCALE_HORIZONTAL_ONLY, IDC_SCALE_VERTICAL_ONLY, IDC_SCALE_HORIZONTAL_ONLY);
          return TRUE;
        case IDC_SCALE_VERTICAL_ONLY:
          gScaleMode = 2;
          CheckRadioButton(dialog, IDC_SCALE_HORIZONTAL_ONLY, IDC_SCALE_VERTICAL_ONLY, IDC_SCALE_VERTICAL_ONLY);
          return TRUE;
        case IDC_SCALE_DESIRED:
        case IDC_SCALE_ACTUAL:
          if (HIWORD(wParam) == EN_CHANGE && gScaleMode != 1 && gScaleMode != 2) gScaleMode = 3;
          return TRUE;
        case IDC_SCALE_PERCENT: {
          if (HIWORD(wParam) != EN_CHANGE) return TRUE;
          int v;
          // The mode is taken before the fields are written, since their EN_CHANGE can alter it. A
          // chosen single direction is kept; any other mode becomes 3.
          const int16_t mode = gScaleMode;
          if (ReadNumberField(dialog, IDC_SCALE_PERCENT, &v)) {
            ShowNumberField(dialog, IDC_SCALE_DESIRED, v);
            SetDlgItemText(dialog, IDC_SCALE_ACTUAL, "100");
          }
          gScaleMode = mode == 1 || mode == 2 ? mode : 3;
          return TRUE;
        }
        case IDC_SCALE_SIZE:
          // Typing the size keeps the chosen direction; without one it scales by the width.
          if (HIWORD(wParam) == EN_CHANGE && gScaleMode != 5 && gScaleMode != 6) gScaleMode = 4;
          return TRUE;
        case IDC_SCALE_HORIZONTAL_SIZE:
          gScaleMode = 5;
          CheckRadioButton(dialog, IDC_SCALE_HORIZONTAL_SIZE, IDC_SCALE_VERTICAL_SIZE, IDC_SCALE_HORIZONTAL_SIZE);
          return TRUE;
        case IDC_SCALE_VERTICAL_SIZE:
          gScaleMode = 6;
          CheckRadioButton(dialog, IDC_SCALE_HORIZONTAL_SIZE, IDC_SCALE_VERTICAL_SIZE, IDC_SCALE_VERTICAL_SIZE);
          return TRUE;
        case IDOK: Ok(dialog); return TRUE;
        case IDCANCEL:
          // Cancelling also drops the selection, while OK leaves it in place.
          gSelectionFirst = gSelectionLast = 0;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
