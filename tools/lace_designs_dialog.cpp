// The lace browser: the designs of the lace library one at a time in a preview, the design
// number of new lace objects and of the selected one.
#include "design/design_globals.h"
#include "design/lace.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"
#include "tools/param_dialogs.h"
#include "tools/param_fields.h"

namespace {

// Browses the lace library through one number, gLacePattern, and draws the design it stands for
// straight onto the dialog. Open takes the number from a selected lace object, the buttons change
// it and redraw through Preview, and DrawLacePreview brings it back into the library's range. The
// selected object is written only on OK; after Cancel it is unchanged, while gLacePattern keeps
// the last number shown.
constexpr RECT kFrame{12, 100, 250, 215};
constexpr int kPreviewPoints = 200;  // the preview draws at most this many points of a design
constexpr char kEndText[] = "This is the end - press prior";

uint32_t sLace = LIST_END;  // the selected lace object, if any

void ShowNumber(HWND dialog) { ShowNumberField(dialog, IDC_LACE_NUMBER, gLacePattern); }

void Blank(HWND dialog) { SetDlgItemText(dialog, IDC_LACE_MESSAGE, ""); }

// UpdateWindow makes the erase happen now, before DrawLacePreview draws on the dialog's DC; left
// in the queue, the paint would come later and wipe the new drawing. The number is shown last
// because DrawLacePreview may have changed gLacePattern.
void Preview(HWND dialog) {
  InvalidateRect(dialog, nullptr, TRUE);
  UpdateWindow(dialog);
  if (DrawLacePreview(dialog) == -1) SetDlgItemText(dialog, IDC_LACE_MESSAGE, kEndText);
  ShowNumber(dialog);
}

// With nothing selected the browser opens on the current number; a selected object of another type
// gives false, and the dialog is ended from WM_INITDIALOG.
bool Open(HWND dialog) {
  sLace = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  if (sLace != LIST_END) {
    if (RecType(gDesign, sLace) != OBJ_LACE) return false;
    gLacePattern = RecUWord(gDesign, sLace, REC_PATTERN);
  }
  if (gLacePattern < 1) gLacePattern = 1;
  InvalidateRect(gMainWindow, nullptr, TRUE);
  Preview(dialog);
  return true;
}

}  // namespace

int DrawLacePreview(HWND dialog) {
  const int designs = LaceDesignCount();
  if (gLacePattern < 1) gLacePattern = 1;
  // Past the end the number falls back to the last design and nothing is drawn: with 40 designs,
  // 41 becomes 40 and the -1 makes Preview show the end text. An empty library leaves the number
  // at 1.
  if (gLacePattern > designs) {
    gLacePattern = static_cast<uint16_t>(designs > 0 ? designs : 1);
    return -1;
  }
  static int16_t x[LACE_LIBRARY_SIZE / 4], y[LACE_LIBRARY_SIZE / 4];
  int n = LoadLaceDesign(gLacePattern, x, y, LACE_LIBRARY_SIZE / 4);
  // Must come before the copy below, since points[] holds kPreviewPoints entries; a longer design
  // is cut there, and its 200th point then counts as the last one for centring.
  if (n > kPreviewPoints) n = kPreviewPoints;
  HDC dc = GetDC(dialog);
  SaveDC(dc);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  IntersectClipRect(dc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
  if (n > 1) {
    POINT points[kPreviewPoints];
    // Quarter scale, centred between first and last point across, with the first point at
    // mid-height. For x[0] = 40 and a last x of 440: x0 = 10, lastX = 100, left = 131 - 50 = 81,
    // so the line runs from 81 to 181 around the frame's centre 131.
    const int x0 = x[0] / 4, y0 = y[0] / 4;
    const int lastX = x[n - 1] / 4 - x0;
    const int left = (kFrame.left + kFrame.right) / 2 - lastX / 2;
    const int middle = (kFrame.top + kFrame.bottom) / 2;
    for (int i = 0; i < n; ++i) points[i] = POINT{left + x[i] / 4 - x0, middle + y[i] / 4 - y0};
    Polyline(dc, points, n);
  }
  RestoreDC(dc, -1);
  ReleaseDC(dialog, dc);
  return 0;
}

INT_PTR LaceDesignsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (!Open(dialog)) EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_LACE_NEXT:
          // Preview only ever sets the end text, so an earlier one has to be cleared first.
          Blank(dialog);
          ++gLacePattern;
          Preview(dialog);
          return TRUE;
        case IDC_LACE_PRIOR:
          Blank(dialog);
          if (gLacePattern > 1) --gLacePattern;
          Preview(dialog);
          return TRUE;
        case IDC_LACE_SHOW: {
          int typed;
          // The value is limited before the cast to 16 bits; the library's own upper limit is
          // applied later by DrawLacePreview. A field that can't be read keeps the old number,
          // which Preview writes back.
          if (ReadNumberField(dialog, IDC_LACE_NUMBER, &typed))
            gLacePattern = static_cast<uint16_t>(typed < 1 ? 1 : typed > PARAM_WORD_MAX ? PARAM_WORD_MAX : typed);
          Blank(dialog);
          Preview(dialog);
          return TRUE;
        }
        case IDC_LACE_DESIGNS_OK:
          if (sLace != LIST_END && RecType(gDesign, sLace) == OBJ_LACE) {
            MarkDesignModified();
            SetRecWord(gDesign, sLace, REC_PATTERN, gLacePattern);
          }
          sLace = LIST_END;
          EndDialog(dialog, 1);
          return TRUE;
        case IDC_LACE_DESIGNS_CANCEL:
          sLace = LIST_END;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
