// The group-edit dialog: densities, satin widths or column widths of the whole design or of
// the selected objects scaled by a percentage.
#include <cmath>

#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/editing_operations.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// Scales densities, satin widths or column widths over a range of records by a typed percentage. A
// button sets gGroupEditChoice: odd choices take the whole design, even ones the selection, and
// the pairs 1-2, 3-4 and 5-6 pick the kind of value. ChoiceOf and kChoiceIds map the same numbers
// in opposite directions and must stay in step. Ok derives the factors and walks the list, and
// ScaleRecord skips the types a choice does not concern.
int ChoiceOf(int id) {
  switch (id) {
    case IDC_GROUP_DENSITY_ALL: return 1;
    case IDC_GROUP_DENSITY_SELECTED: return 2;
    case IDC_GROUP_SATIN_ALL: return 3;
    case IDC_GROUP_SATIN_SELECTED: return 4;
    case IDC_GROUP_COLUMN_ALL: return 5;
    case IDC_GROUP_COLUMN_SELECTED: return 6;
    default: return 0;
  }
}

const int kChoiceIds[7] = {0, IDC_GROUP_DENSITY_ALL, IDC_GROUP_DENSITY_SELECTED, IDC_GROUP_SATIN_ALL,
                           IDC_GROUP_SATIN_SELECTED, IDC_GROUP_COLUMN_ALL, IDC_GROUP_COLUMN_SELECTED};

void MarkChoice(HWND dialog) {
  for (int c = 1; c <= 6; ++c) MarkButton(dialog, kChoiceIds[c], gGroupEditChoice == c);
}

// A scaled density or width stays a positive word.
int ScaledWord(int v, float f) {
  const float r = v * f;
  // Written as a negation so that a NaN would also end up as 1; 0 percent gives 1 as well.
  if (!(r >= 1.0f)) return 1;
  return r > PARAM_WORD_MAX ? PARAM_WORD_MAX : static_cast<int>(r);
}

int Clamp16(double v) { return v < -32768.0 ? -32768 : v > 32767.0 ? 32767 : static_cast<int>(v); }

// Each pair of rail points keeps its midpoint, its distance multiplied by 2g - 1.
void ScaleSatinWidth(uint32_t rec, double g) {
  const int n = RecPointCount(gDesign, rec);
  // An unpaired last point is left alone: with 5 points the pairs are 0-1 and 2-3.
  for (int k = 0; 2 * k < n - 1; ++k) {
    // Both old points are read before either is written, because each new one depends on the
    // other. With p = 0, q = 100 and g = 1.25 they become -25 and 125, a width of 150.
    const double px = RecPointX(gDesign, rec, 2 * k), py = RecPointY(gDesign, rec, 2 * k);
    const double qx = RecPointX(gDesign, rec, 2 * k + 1), qy = RecPointY(gDesign, rec, 2 * k + 1);
    SetRecPoint(gDesign, rec, 2 * k, Clamp16(qx + g * (px - qx)), Clamp16(qy + g * (py - qy)));
    SetRecPoint(gDesign, rec, 2 * k + 1, Clamp16(px + g * (qx - px)), Clamp16(py + g * (qy - py)));
  }
}

void ScaleRecord(uint32_t rec, int choice, float f, double g) {
  const uint16_t t = RecType(gDesign, rec);
  if (choice <= 2) {
    if (t == OBJ_SATIN || t == OBJ_STIEL || t == OBJ_FILL || t == OBJ_RADIAL || t == OBJ_COMPLEX_FILL)
      SetRecWord(gDesign, rec, REC_DENSITY, ScaledWord(RecWord(gDesign, rec, REC_DENSITY), f));
  } else if (choice <= 4) {
    if (t == OBJ_SATIN || t == OBJ_RADIAL) ScaleSatinWidth(rec, g);
  } else if (t == OBJ_STIEL) {
    SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, ScaledWord(RecWord(gDesign, rec, REC_COLUMN_WIDTH), f));
  }
}

void Ok(HWND dialog) {
  int v;
  // A refused value puts 100 back in the field and leaves the dialog open.
  if (!ReadNumberField(dialog, IDC_GROUP_PERCENT, &v) || v < 0 || v > 10000) {
    RefuseFieldValue(dialog, "Scale percentage");
    ShowNumberField(dialog, IDC_GROUP_PERCENT, 100);
    return;
  }
  const int choice = gGroupEditChoice;
  const int lastObject = NewObjectNumber() - 1;
  if (choice >= 1 && choice <= 6 && !ListIsEmpty(gDesign, gDesignSize) && lastObject >= 1) {
    const bool all = choice % 2 == 1;
    if (all) gSelectionFirst = 1, gSelectionLast = static_cast<int16_t>(lastObject);
    // A last number below 1 means that a single object is selected.
    const int first = gSelectionFirst, last = gSelectionLast < 1 ? gSelectionFirst : gSelectionLast;
    // An invalid range or 100 percent closes the dialog without marking the design as modified.
    if (1 <= first && first <= last && last <= lastObject && v != 100) {
      MarkDesignModified();
      const float f = static_cast<float>(v) / 100.0f;
      // Each end moves by half the change: 150 percent gives 1.25, so the width grows by 2 * 1.25
      // - 1 = 1.5. The limits keep widths between zero and double, so 400 percent acts like 200.
      double g = (v / 100.0 - 1.0) * 0.5 + 1.0;
      g = g < 0.5 ? 0.5 : g > 1.5 ? 1.5 : g;
      const uint32_t limit = ListStepLimit(gDesignSize);
      uint32_t steps = 0;
      // The step limit ends the walk even if the links form a loop.
      for (uint32_t rec = FindObjectByNumber(first); rec != LIST_END && steps++ < limit && RecNumber(gDesign, rec) <= last;
           rec = ListNext(gDesign, gDesignSize, rec))
        ScaleRecord(rec, choice, f, g);
      if (all) gSelectionFirst = 1, gSelectionLast = static_cast<int16_t>(lastObject);
    }
  }
  EndDialog(dialog, 1);
}

}  // namespace

INT_PTR GroupEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowNumberField(dialog, IDC_GROUP_PERCENT, 100);
      MarkChoice(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (ChoiceOf(id) != 0) {
        gGroupEditChoice = static_cast<int16_t>(ChoiceOf(id));
        MarkChoice(dialog);
        return TRUE;
      }
      if (id == IDOK) {
        Ok(dialog);
        return TRUE;
      }
      if (id == IDCANCEL) {
        gSelectionFirst = gSelectionLast = 0;
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    default: return FALSE;
  }
}
