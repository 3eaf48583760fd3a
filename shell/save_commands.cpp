// The saves of the main window: the Save button's machine file of all layers merged, the
// design file, the high-resolution picture of every layer, and the colour sequence.
#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "files/export.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "files/large_hoop.h"
#include "files/stitch_picture.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/lettering_text.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/colour_dialogs.h"
#include "shell/format_dialog.h"
#include "shell/panel.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"
#include "shell/sizing_dialog.h"

namespace {

constexpr int16_t kSizingOk = 99;           // what the sizing dialog leaves for OK
constexpr uint32_t kClearedFileBytes = 200000;  // the machine-file buffer cleared after a save
constexpr uint16_t kPictureDensityPercent = 300;
constexpr float kSewHoopWidth = 4.88f, kSewHoopHeight = 3.42f;  // inches

// The current layer's lettering kept in its slot, then every layer merged into the merged
// design, which becomes the design the save works on.
void MergeLayersForSave(HWND hwnd) {
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  ShowSlotInPanel(hwnd, gCurrentLayer);
  gAllLayersView = 1;
  MergeLayersIntoDesign(hwnd);
}

// The current layer's list and lettering back in place after a save of the merged design.
void ReturnToCurrentLayer(HWND hwnd) {
  SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);
  ShowSlotInPanel(hwnd, gCurrentLayer);
}

// In monogram order the initials are read back from the fields before a layout.
void ReadMonogramOrderInitials() {
  if (gLetterOrder == ORDER_MONOGRAM && gLetteringMode == LETTERING_INITIALS) ReadInitialsMonogramOrder();
}

// The merged design regenerated and written as a machine file of gOutputFormat. A stitch list
// cut short or a file too large for its buffer is reported and nothing is written.
void ExportMergedDesign(HWND hwnd) {
  BeginBusyOperation();  // until the file is built; the save dialog shows the usual cursor
  if (RegenerateStitchList() != GEN_OK) {
    EndBusyOperation();
    RaiseNumberedAlert(hwnd, ALERT_STITCHES_CUT_SHORT);
    return;
  }
  uint32_t last = gLastObjectOffset, free = gFreeOffset;
  gFreeOffset = 0;  // the sink must not append the replayed moves to the list
  int exported = ExportStitchFile();
  EndBusyOperation();
  if (exported == EXPORT_FILE_FULL) {
    RaiseNumberedAlert(hwnd, ALERT_MACHINE_FILE_FULL);
  } else if (exported == EXPORT_TOO_MANY_COLOURS) {
    RaiseNumberedAlert(hwnd, ALERT_PES_TOO_MANY_COLOURS);
  } else {
    SaveFileOfKind(KIND_STITCH_EXPORT, hwnd);
    if (gAlertNumber == ALERT_DEVICE_FULL) gAlertNumber = 0;  // the writer has shown it
  }
  std::memset(gStitchFileBuffer, 0, kClearedFileBytes);
  gLastObjectOffset = last;
  gFreeOffset = free;
}

int PictureLayerCount() {
  return gLayerTabCount < LETTERING_SLOT_COUNT - 1 ? gLayerTabCount : LETTERING_SLOT_COUNT - 1;
}

void ShowLayer(HWND hwnd, int layer) {
  ShowSlotInPanel(hwnd, layer);
  SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
}

void SetWindowBackground(HWND hwnd, COLORREF colour) {
  auto old = reinterpret_cast<HGDIOBJ>(
      SetClassLongPtr(hwnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(CreateSolidBrush(colour))));
  if (old != nullptr) DeleteObject(old);
}

}  // namespace

void CloseDesignToStart() {
  uint32_t last = gLastObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, last)) return;
  int n = RecPointCount(gDesign, last);
  if (n > 0) SetRecPoint(gDesign, last, n - 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
}

void SaveDesignFile(HWND hwnd) {
  MergeLayersForSave(hwnd);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  TidyDesign(hwnd);
  CloseDesignToStart();
  gOutputFormat = FMT_DST;
  gStitchCount = 0;
  gPaintState = 1;
  SaveFileOfKind(KIND_DESIGN, hwnd);
  gDesignModified = 0;
  if (gFileDone == 2) gFileDone = 0;
  gPaintState = 0;
  gSaveInProgress = 0;
  gDesignRotation = ROT_NONE;
  gAllLayersView = 0;
  ReturnToCurrentLayer(hwnd);
  LayOutAgain(hwnd, false);
}

void RunSaveSequence(HWND hwnd) {
  gSaveInProgress = 1;
  gPaintState = 0;
  gFileDone = 0;
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  ShowSlotInPanel(hwnd, gCurrentLayer);
  gAllLayersView = 1;
  if (gColourSort == 1) gColourSort = 2;
  MergeLayersIntoDesign(hwnd);
  if (gColourSort == 2) gColourSort = 1;
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  TidyDesign(hwnd);
  CloseDesignToStart();
  if (gColourSort == 1) RegroupObjectsByColour();
  LinkConnectorEndpoints();

  DialogBoxParamA(gInstance, "IDD_FORMATQUERRY", hwnd, FormatQueryDialogProc, 0);
  gPaintState = 1;
  if (gOutputFormat == FMT_SEW) {
    ComputeDesignSizeInches();  // the merged design being saved
    if (gDesignWidthInches > kSewHoopWidth || gDesignHeightInches > kSewHoopHeight) {
      RaiseNumberedAlert(hwnd, ALERT_SEW_HOOP_EXCEEDED);
      gAlertNumber = 0;
    }
  }
  // The split saves its two parts itself; the current layer is laid out again below.
  if (gOutputFormat == FMT_LARGE_HOOP) {
    SplitDesignForLargeHoop(hwnd, gInstance);
  } else {
    SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
    DialogBoxParamA(gInstance, "IDD_SIZINGDESIGN", hwnd, DesignSizingDlgProc, 0);
    SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
    if (gAlertNumber == kSizingOk) ExportMergedDesign(hwnd);
  }

  gGenPointCount = 0;
  gRecordCount = 0;
  gSelectionFirst = gSelectionLast = 0;
  gStitchCount = 0;
  gPaintState = 0;
  gOutputFormat = FMT_DST;
  InvalidateRect(hwnd, nullptr, TRUE);

  gSaveInProgress = 0;
  gDesignRotation = ROT_NONE;
  gAllLayersView = 0;
  ReturnToCurrentLayer(hwnd);
  ReadMonogramOrderInitials();
  LayOutAgain(hwnd);
}

void SaveHighResolutionPicture(HWND hwnd) {
  const int remembered = gCurrentLayer;
  const int layers = PictureLayerCount();
  BeginBusyOperation();  // every layer laid out again and merged
  gAllLayersView = 1;
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  // Every layer laid out again at three times its density for the picture.
  uint16_t densities[LETTERING_SLOT_COUNT];
  for (int layer = 1; layer <= layers; ++layer) {
    densities[layer] = gLetteringSlots[layer].densityPercent;
    gLetteringSlots[layer].densityPercent = kPictureDensityPercent;
  }
  for (int layer = 1; layer <= layers; ++layer) {
    ShowLayer(hwnd, layer);
    ReadMonogramOrderInitials();
    gCurrentLayer = static_cast<int16_t>(layer);
    if (gLetteringText[0] != '\0') BuildLettering(hwnd, gInstance);
    SaveCurrentIntoSlot(hwnd, layer);
  }
  gCurrentLayer = static_cast<int16_t>(remembered);
  MergeLayersIntoDesign(hwnd);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  int status = RegenerateStitchList();
  gPaintState = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  EndBusyOperation();
  if (status == GEN_OK) SaveStitchBitmap(hwnd, gInstance);
  else RaiseNumberedAlert(hwnd, ALERT_STITCHES_CUT_SHORT);  // no picture of a part of the design

  for (int layer = 1; layer <= layers; ++layer) gLetteringSlots[layer].densityPercent = densities[layer];
  gPaintState = 0;
  gAllLayersView = 0;
  // Every layer laid out again at its own density; the layer that was current stays current.
  BeginBusyOperation();
  for (int layer = 1; layer <= layers; ++layer) {
    gCurrentLayer = static_cast<int16_t>(layer);
    ShowLayer(hwnd, layer);
    BuildLettering(hwnd, gInstance);
    SaveCurrentIntoSlot(hwnd, layer);
  }
  EndBusyOperation();
  gCurrentLayer = static_cast<int16_t>(remembered);
  ShowLayer(hwnd, remembered);
  InvalidateRect(hwnd, nullptr, TRUE);
  gPaintState = 0;
}

void ShowColourSequence(HWND hwnd) {
  if (gLongStitchMode == 0) gLongStitchMode = 1;
  DialogBoxParamA(gInstance, "IDD_COLOR", hwnd, ColourChartDlgProc, 0);
  SetWindowBackground(hwnd, gThreadColours[27]);
  InvalidateRect(hwnd, nullptr, TRUE);
}
