// Commands of picture tracing, the stitch recogniser, glyph editing and insertion.
#include "shell/further_commands.h"

#include <cstring>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_recogniser.h"
#include "design/undo.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/glyph_editing.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/glyph_dialogs.h"
#include "tools/picture_trace.h"

// Runs menu commands as short sequences: open a dialog or call the worker that does the job, act
// on its result, then invalidate the whole window so that the view is drawn again. Results come
// back through globals rather than return values in several places, such as gFilePath for a save
// and gSelectionFirst for an insertion. Storing a glyph is the longest path, as it goes on to
// write the whole glyph source to a file.
void OpenTracePictureCommand(HWND hwnd) {
  OpenFileOfKind(KIND_PICTURE, hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void TracePictureCommand(HWND hwnd, HINSTANCE instance) {
  AutoTraceCommand(hwnd, instance);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void ConvertStitchesToObjectsCommand(HWND hwnd, HINSTANCE instance) {
  if (gImportedMotif != 1) return;
  MarkDesignModified();
  if (RecogniseImportedDesign()) {
    gLayoutTarget = LAYOUT_IMPORTED;
    BuildLettering(hwnd, instance);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void EditGlyphCommand(HWND hwnd, HINSTANCE instance) {
  DialogBoxParamA(instance, "IDD_EDITCHARACTER", hwnd, EditCharacterDlgProc, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Compares buffer addresses, not contents: the source is a motif only while gGlyphRecords points
// at one of the first gMotifCount buffers.
static bool GlyphSourceIsMotif() {
  for (int i = 0; i < gMotifCount; ++i)
    if (gMotifRecordBuffers[i] == gGlyphRecords) return true;
  return false;
}

void SaveGlyphSource(HWND hwnd) {
  std::vector<uint8_t> file;
  const bool motif = GlyphSourceIsMotif();
  BuildGlyphSourceFile(motif, &file);
  if (file.empty()) return;
  SetupFileDialog(hwnd, KIND_ALPHABET);
  // These two fields are set after SetupFileDialog so that a motif gets its own file type under
  // KIND_ALPHABET. Each filter is a label and a pattern, and the literal's own final null closes
  // the list.
  gFileDialog.filters = motif ? "Monogram Motifs (*.MTF)\0*.mtf\0" : "Monogram Alphabets (*.MGM)\0*.mgm\0";
  gFileDialog.defaultExtension = motif ? "mtf" : "mgm";
  if (!RunSaveFileDialog(hwnd, gFilePath, gFileTitle)) return;
  if (!WriteWholeFile(gFilePath, file.data(), static_cast<uint32_t>(file.size()))) {
    gAlertNumber = ALERT_DEVICE_FULL;
    ShowAlert(hwnd);
  }
}

void StoreGlyphCommand(HWND hwnd) {
  if (StoreGlyphIntoAlphabet()) {
    SaveGlyphSource(hwnd);
    // The glyph lives in its source now: the layer starts again from its start jump.
    CommitStartJump();
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void AlignGlyphConnectionsCommand(HWND hwnd) {
  AlignGlyphConnectionPoints();
  InvalidateRect(hwnd, nullptr, TRUE);
}

void InsertAfterCommand(HWND hwnd, HINSTANCE instance) {
  DialogBoxParamA(instance, "IDD_INSERTBLOCK", hwnd, InsertAfterDlgProc, 0);
  // The dialog leaves its answer here: 0 for a number out of range, -1 for Cancel. Neither is
  // looked up, so insertion mode stays as it was.
  const int number = gSelectionFirst;
  gSelectionFirst = gSelectionLast = 0;
  const uint32_t rec = number > 0 ? FindObjectByNumber(number) : LIST_END;
  if (rec != LIST_END) {
    MarkDesignModified();
    gInsertAfterOffset = gInsertAnchorOffset = rec;
    gInsertNextOffset = RecNext(gDesign, rec);
    gInsertMode = 1;
    // Inserting after object 4 makes the next new object number 5.
    SetNewObjectNumber(number + 1);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}
