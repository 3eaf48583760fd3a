// The fill-patterns dialog: the twenty patterns with their parameters and a preview, for the
// next fills or the selected fill, radial or complex fill.
#include <cmath>

#include "design/fill_patterns.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/editing_operations.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// Keeps the chosen pattern in gPatternChoice and its six parameters in gPatternDialogParams, and
// redraws the preview from these after each change. Open fills them from the selected record or,
// with nothing selected, from the pattern's own values. Picking a numbered pattern reloads its
// parameters, while the Custom button reads the typed numbers over the current ones. Ok stores
// both, in the record at sObject or, without one, the pattern alone in gStitchParams. It does not
// read the fields itself, so typed numbers count after Custom has been pressed.
constexpr RECT kFrame{12, 100, 250, 215};
const int kParamIds[6] = {IDC_PATTERN_STITCH_LENGTH, IDC_PATTERN_OFFSET, IDC_PATTERN_REPEAT,
                          IDC_PATTERN_QUADS,         IDC_PATTERN_COEF,   IDC_PATTERN_K};

// Offset in gDesign of the object being edited, or LIST_END when the choice is for the next fills.
uint32_t sObject = LIST_END;

float* ParamSlot(FillPatternParams* p, int i) {
  // The order must match kParamIds and, for the first five, the record words REC_PARAM32 to
  // REC_PARAM40; k has no word in the record.
  float* slots[6] = {&p->stitchLength, &p->offset, &p->repeat, &p->quads, &p->coef, &p->k};
  return slots[i];
}

void ShowParams(HWND dialog) {
  for (int i = 0; i < 6; ++i) ShowNumberField(dialog, kParamIds[i], static_cast<int>(*ParamSlot(&gPatternDialogParams, i)));
}

void MarkPattern(HWND dialog, int id) {
  for (int r = IDC_PATTERN_FIRST; r <= IDC_PATTERN_LAST; ++r) MarkButton(dialog, r, r == id);
  MarkButton(dialog, IDC_PATTERN_CUSTOM, id == IDC_PATTERN_CUSTOM);
}

void Preview(HWND dialog) {
  InvalidateRect(dialog, nullptr, TRUE);
  // The preview is drawn straight on the dialog, so the pending repaint has to happen first;
  // coming later it would erase the drawing.
  UpdateWindow(dialog);
  if (gPatternChoice == PAT_CROSS_STITCH)
    DrawCrossStitchPreview(dialog);
  else
    DrawFillPatternPreview(dialog, gPatternChoice + 2, gPatternDialogParams);
}

// The pattern word of an older encoding as one of the twenty.
int PatternOfWord(int word) {
  if (word == 0) return PAT_TIGHT;
  if (word <= 20) return word;
  if (word == 60) return PAT_FURROW;
  if (word == 87) return PAT_SMOOTH;
  return PAT_TIGHT;  // 50 and every other value past the table
}

bool Open(HWND dialog) {
  gPatternChoice = static_cast<int16_t>(gStitchParams.fillPattern >= 1 && gStitchParams.fillPattern <= 20
                                            ? gStitchParams.fillPattern : 1);
  sObject = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  if (sObject == LIST_END) {
    GetFillPatternParams(&gPatternDialogParams, static_cast<uint16_t>(gPatternChoice));
  } else {
    const uint16_t t = RecType(gDesign, sObject);
    if (t != OBJ_FILL && t != OBJ_RADIAL && t != OBJ_COMPLEX_FILL) return false;
    const int word = RecUWord(gDesign, sObject, REC_PATTERN);
    gPatternChoice = static_cast<int16_t>(PatternOfWord(word));
    // With the first word zeroed, the length test below fails and the pattern's own parameters are
    // loaded: word 60 becomes Furrow with Furrow's values.
    if (word > 20) SetRecWord(gDesign, sObject, REC_PARAM32, 0);
    const RecordField fields[5] = {REC_PARAM32, REC_PARAM34, REC_PARAM36, REC_PARAM38, REC_PARAM40};
    for (int i = 0; i < 5; ++i) *ParamSlot(&gPatternDialogParams, i) = RecWord(gDesign, sObject, fields[i]);
    const float length = gPatternDialogParams.stitchLength;
    // One length outside the range above 0 up to 470 replaces the whole parameter set, not the
    // length alone.
    if (length <= 0.0f || length > 470.0f) GetFillPatternParams(&gPatternDialogParams, static_cast<uint16_t>(gPatternChoice));
  }
  gPatternDialogParams.k = 0.0f;
  MarkPattern(dialog, IDC_PATTERN_FIRST - 1 + gPatternChoice);
  ShowParams(dialog);
  Preview(dialog);
  return true;
}

void ReadCustom(HWND dialog) {
  for (int i = 0; i < 6; ++i) {
    int v;
    // A field that is unreadable or too large for a record word leaves its parameter as it was.
    if (ReadNumberField(dialog, kParamIds[i], &v) && v >= -PARAM_WORD_MAX && v <= PARAM_WORD_MAX)
      *ParamSlot(&gPatternDialogParams, i) = static_cast<float>(v);
  }
  // A stitch length the rows cannot advance by keeps the pattern's own.
  if (gPatternDialogParams.stitchLength < 1.0f) {
    FillPatternParams own{};
    GetFillPatternParams(&own, static_cast<uint16_t>(gPatternChoice));
    gPatternDialogParams.stitchLength = own.stitchLength;
    ShowParams(dialog);
  }
}

void Ok(HWND dialog) {
  const bool cross = gPatternChoice == PAT_CROSS_STITCH;
  if (sObject == LIST_END) {
    gStitchParams.fillPattern = static_cast<uint16_t>(gPatternChoice);
    // Cross stitch brings its own density and angle along, here for the next fills and below for
    // the selected object.
    if (cross) gStitchParams.fillDensity = 15, gStitchParams.fillAngle = 90;
  } else {
    MarkDesignModified();
    const uint16_t t = RecType(gDesign, sObject);
    SetRecWord(gDesign, sObject, REC_PATTERN, gPatternChoice);
    if (cross) SetRecWord(gDesign, sObject, REC_DENSITY, 15), SetRecWord(gDesign, sObject, REC_FILL_ANGLE, 90);
    const RecordField fields[5] = {REC_PARAM32, REC_PARAM34, REC_PARAM36, REC_PARAM38, REC_PARAM40};
    // A radial keeps its feathering in the last two words; a complex fill its gradient.
    const int words = t == OBJ_FILL ? 5 : 3;
    for (int i = 0; i < words; ++i) SetRecWord(gDesign, sObject, fields[i], static_cast<int>(*ParamSlot(&gPatternDialogParams, i)));
    if (t == OBJ_COMPLEX_FILL) {
      SetRecWord(gDesign, sObject, REC_PARAM38, gFillGradientStart);
      SetRecWord(gDesign, sObject, REC_PARAM40, gFillGradient);
    }
  }
  sObject = LIST_END;
  EndDialog(dialog, 1);
}

}  // namespace

void DrawCrossStitchPreview(HWND dialog) {
  HDC dc = GetDC(dialog);
  // The saved state lets RestoreDC undo both the brush and the clip region before the DC is
  // released.
  SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  IntersectClipRect(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  // Crosses 6 pixels wide stand on an 8-pixel grid: the first spans (12, 103) to (18, 109) and the
  // next starts at x = 20. The clip cuts those that overrun the frame.
  for (int y = kFrame.top + 3; y < kFrame.bottom; y += 8)
    for (int x = kFrame.left; x < kFrame.right; x += 8) {
      MoveToEx(dc, x, y, nullptr);
      LineTo(dc, x + 6, y + 6);
      MoveToEx(dc, x + 6, y, nullptr);
      LineTo(dc, x, y + 6);
    }
  RestoreDC(dc, -1);
  ReleaseDC(dialog, dc);
}

void DrawFillPatternPreview(HWND dialog, int code, const FillPatternParams& given) {
  FillPatternParams p = given;
  // A repeat of 0 means that the row pattern does not restart: the frame has 112 rows, far fewer
  // than 32767.
  if (p.repeat == 0.0f) p.repeat = 32767.0f;
  HDC dc = GetDC(dialog);
  SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  IntersectClipRect(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  int offset = 0, startPhase = 1, row = 0, lastDash = 0;
  for (int y = kFrame.top + 3; y < kFrame.bottom;) {
    int x = kFrame.left + offset;
    int phase = startPhase;
    bool start = true;
    MoveToEx(dc, kFrame.left, y, nullptr);
    // Dashes along the row: each step at least one pixel, so every row ends.
    for (int steps = 0; x < kFrame.right && steps < 1000; ++steps) {
      // Moves and lines alternate, so every second step is drawn as a dash and the one after it is
      // left as a gap.
      if (start) MoveToEx(dc, x, y, nullptr); else LineTo(dc, x, y);
      int step = static_cast<int>(ComputePatternStitchLength(code, row, p, phase));
      // A length of 40 units becomes 5 pixels; one of 5 units would become 0 and is raised to 1.
      step = step < 1 ? 1 : step / 8 > 0 ? step / 8 : 1;  // design units shown at a preview scale
      lastDash = step;
      x += step;
      phase = start ? 1 : 0;
      start = !start;
    }
    ++row;
    if (row >= static_cast<int>(p.repeat)) {
      row = 0, offset = 0, startPhase = 1;
      continue;
    }
    ++y;
    // An offset beyond the last step is folded back by that step, and the starting phase flips to
    // match: 12 with a step of 5 becomes 7.
    if (offset > lastDash) offset -= lastDash, startPhase = 1 - startPhase;
    // The row number has already advanced, so this is the shift of the row about to be drawn, at
    // the same scale of 8.
    offset += static_cast<int>(ComputePatternRowOffset(code, row, p)) / 8;
  }
  RestoreDC(dc, -1);
  ReleaseDC(dialog, dc);
}

INT_PTR FillPatternsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // Open refuses a selected object that is not a fill, radial or complex fill, and the dialog
      // then closes with result 0.
      if (!Open(dialog)) EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDC_PATTERN_CROSS_STITCH) {
        // The parameters stay as they are, since the cross-stitch preview does not use them.
        gPatternChoice = PAT_CROSS_STITCH;
        MarkPattern(dialog, id);
        Preview(dialog);
        return TRUE;
      }
      if (id >= IDC_PATTERN_FIRST && id <= IDC_PATTERN_LAST) {
        gPatternChoice = static_cast<int16_t>(id - (IDC_PATTERN_FIRST - 1));
        MarkPattern(dialog, id);
        GetFillPatternParams(&gPatternDialogParams, static_cast<uint16_t>(gPatternChoice));
        Preview(dialog);
        ShowParams(dialog);
        return TRUE;
      }
      switch (id) {
        case IDC_PATTERN_CUSTOM:
          // The pattern choice is kept; Custom changes just its parameters.
          MarkPattern(dialog, IDC_PATTERN_CUSTOM);
          ReadCustom(dialog);
          Preview(dialog);
          return TRUE;
        case IDOK: Ok(dialog); return TRUE;
        case IDCANCEL:
          sObject = LIST_END;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    }
    default: return FALSE;
  }
}
