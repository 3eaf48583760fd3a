// New design, opening a design file, the save question and the generator of a type.
#include "shell/design_commands.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "platform/platform.h"
#include "shell/alert_dialog.h"
#include "shell/menu_state.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"
#include "tools/new_design_cleanup.h"

namespace {

// Replaces the current design, by a new one or by a file, after offering to save modified work.
// The dialog's answer is read from gSaveQueryAnswer, where -1 cancels, 1 saves and other values
// drop the work, so callers clear it before asking. Only a gDesignModified of exactly 1.0f raises
// the question.
void AskSaveQuestion(HWND hwnd) {
  DialogBoxParamA(gInstance, "IDD_SAVEQUERRY", hwnd, SaveQueryDlgProc, 0);
}

}  // namespace

// The offsets are cleared first, so that the jump committed below becomes object 1 of an empty
// list; both its points lie at 0,0.
void EmptyDesignList() {
  gLastObjectOffset = gFreeOffset = 0;
  SetNewObjectNumber(1);
  SetNewObjectWord(REC_TYPE, OBJ_JUMP);
  SetNewObjectWord(REC_STITCH_LENGTH, 25);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
  SetNewObjectDefaults(OBJ_JUMP);
  SetRecPoint(gNewObject, 0, 0, 0, 0);
  SetRecPoint(gNewObject, 0, 1, 0, 0);
  BuildDesignFileHeader();
  CommitNewObject(2);
}

void NameNewDesign(const struct tm& now) {
  // The 16-bit cast is part of the result: 1 January 2000 at 14:05 gives 100000 + 0 - 24463 =
  // 75537, which wraps to 10001, and the name is "JOURNAL10001 1405".
  int16_t day = static_cast<int16_t>(now.tm_year * 1000 + now.tm_yday - 24463);
  // Two five-wide numbers ("%#5i" prints as "%5i": the alternate form has no effect on %i).
  std::snprintf(gDesignName, sizeof gDesignName, "JOURNAL%5i%5i", static_cast<int>(day),
                now.tm_hour * 100 + now.tm_min);
}

bool StartNewDesign(HWND hwnd) {
  gSelectionFirst = gSelectionLast = 0;
  gPaintState = 1;
  gSaveQueryAnswer = 0;
  if (gDesignModified == 1.0f) AskSaveQuestion(hwnd);
  gDesignModified = 0;
  if (gSaveQueryAnswer == -1) {
    gSaveQueryAnswer = 0;
    gPaintState = 0;
    return false;
  }
  bool skipEmpty = false;
  // A next number of 2 means that the list holds only its start jump, so there is nothing worth
  // saving.
  if (gSaveQueryAnswer == 1 && NewObjectNumber() > 2) {
    if (gFreeOffset == 0) {
      skipEmpty = true;
    } else {
      gSaveQueryAnswer = 0;
      CompactObjectList();
      SaveFileOfKind(KIND_DESIGN, hwnd);
    }
  }
  if (!skipEmpty) {
    gDesignModified = 0;
    if (gFreeOffset != 0) EmptyDesignList();
  }
  gPaintState = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  gStitchCount = gRecordCount = 0;
  gSelectStepMode = 0;
  gSelectionFirst = 0;
  gGenPointCount = 0;
  gOutputFormat = FMT_DST;
  UpdateMenuState(MENU_NO_SELECTION);
  gStitchView = 0;
  std::time_t t = std::time(nullptr);
  struct tm now {};
  localtime_r(&t, &now);
  NameNewDesign(now);
  CleanUpAfterNewDesign();
  return true;
}

bool ConfirmDiscardDesign(HWND hwnd) {
  if (gDesignModified != 1.0f) return true;
  gSaveQueryAnswer = 0;
  AskSaveQuestion(hwnd);
  int16_t answer = gSaveQueryAnswer;
  gSaveQueryAnswer = 0;
  if (answer == -1) return false;
  if (answer != 1) return true;
  // Cleared so that a 1 seen after the call can only come from this save.
  gFileDone = 0;
  SaveDesignFile(hwnd);
  if (gFileDone == 1) return true;
  gDesignModified = 1.0f;  // nothing was written: the work is still unsaved
  return false;
}

void OpenDesignFile(HWND hwnd) {
  if (!ConfirmDiscardDesign(hwnd)) return;
  // The current list is kept aside: a cancelled dialog or a refused file puts it back.
  std::vector<uint8_t> kept(gDesign, gDesign + gDesignSize);
  uint32_t last = gLastObjectOffset, free = gFreeOffset;
  int number = NewObjectNumber();
  StitchParams params = gStitchParams;
  uint16_t units = gUnits;
  gPaintState = 1;
  OpenFileOfKind(KIND_DESIGN, hwnd);
  gPaintState = 0;
  // The bytes, offsets, next number, parameters and units describe one list and must go back
  // together; restoring only some would leave offsets that do not fit the bytes.
  if (gLoadResult != 1) {
    std::memcpy(gDesign, kept.data(), kept.size());
    gLastObjectOffset = last;
    gFreeOffset = free;
    SetNewObjectNumber(number);
    gStitchParams = params;
    gUnits = units;
    return;
  }
  gSelectionFirst = gSelectionLast = 0;
  gSelectedBlock = 0;
  gStitchCount = gRecordCount = 0;
  gDesignModified = 0;
  DiscardRedoSnapshots();
  UpdateMenuState(MENU_NO_SELECTION);
  InvalidateRect(hwnd, nullptr, TRUE);
}
