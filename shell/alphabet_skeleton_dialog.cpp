// The alphabet skeleton dialog: two placeholder records for every character code and variant,
// chained end to end in a block of their own and indexed.
#include "shell/alphabet_skeleton_dialog.h"

#include <cstring>

#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/param_fields.h"

namespace {

// Lays out a new alphabet as 97 x 6 glyphs of two records each, 1164 records of 52 bytes in one
// block that sSkeleton keeps between runs. AlphabetSkeletonDlgProc hands OK to Ok, which checks
// the typed size and calls BuildSkeleton; that fills the block through WriteSkeletonRecord and
// only then points the glyph and index globals at it. FreeAlphabetSkeleton undoes this, clearing
// the globals before the block goes.
constexpr uint32_t kRecordBytes = RecordBytes(2);
// SKELETON_BYTES in the header multiplies by a literal 52, while the fill loop steps by
// kRecordBytes; if the two differed, the loop would miss or overrun the end of the block.
static_assert(kRecordBytes == 52);

uint8_t* sSkeleton;

// One record of the skeleton at `rec`, its header from the template, linked after `prev`.
void WriteSkeletonRecord(uint32_t rec, uint32_t prev, int number, int key, int size, int x0, int y0) {
  std::memset(sSkeleton + rec, 0, kRecordBytes);
  SetRecWord(sSkeleton, rec, REC_NUMBER, number);
  SetRecWord(sSkeleton, rec, REC_POINT_COUNT, 2);
  for (RecordField f : {REC_TYPE, REC_CURVED, REC_DENSITY, REC_STITCH_LENGTH, REC_COLUMN_WIDTH, REC_PATTERN,
                        REC_COLOUR_CHANGE, REC_FILL_ANGLE, REC_FLAGS})
    SetRecWord(sSkeleton, rec, f, NewObjectWord(f));
  SetRecWord(sSkeleton, rec, REC_UNDERLAY_DENSITY, key);
  SetRecWord(sSkeleton, rec, REC_PARAM32, size);
  SetRecNext(sSkeleton, rec, 0);
  SetRecPrev(sSkeleton, rec, prev);
  // Each record is written with a next of 0 and patched when its successor arrives, so the last
  // one keeps 0. The record at offset 0 has no predecessor to patch.
  if (rec != 0) SetRecNext(sSkeleton, prev, rec);
  SetRecPoint(sSkeleton, rec, 0, x0, y0);
  SetRecPoint(sSkeleton, rec, 1, x0 + 10, y0 + 10);
}

bool BuildSkeleton(int size) {
  // A second OK reuses the block and overwrites the earlier skeleton in place.
  if (sSkeleton == nullptr) sSkeleton = static_cast<uint8_t*>(AllocFixedBlock(SKELETON_BYTES));
  if (sSkeleton == nullptr) return false;
  // Must come before the loop, since WriteSkeletonRecord copies REC_TYPE from the template. The
  // template stays a jump afterwards.
  SetNewObjectWord(REC_TYPE, OBJ_JUMP);
  uint32_t rec = 0, prev = 0;
  for (int code = GLYPH_FIRST_CODE; code <= GLYPH_LAST_CODE; ++code) {
    for (int variant = 0; variant < GLYPH_VARIANTS; ++variant) {
      // Variants stay below 10, so keys cannot collide: code 65 with variant 3 gives 653.
      const int key = code * 10 + variant;
      // The index holds the byte offset of the first of the glyph's two records, so entry n is n *
      // 104.
      gGlyphIndex[(code - GLYPH_FIRST_CODE) * GLYPH_VARIANTS + variant] = rec;
      WriteSkeletonRecord(rec, prev, 0, key, size, 20, 30);
      prev = rec, rec += kRecordBytes;
      WriteSkeletonRecord(rec, prev, 1, key, size, 50, 30);
      prev = rec, rec += kRecordBytes;
    }
  }
  gGlyphRecords = gIndexedRecords = sSkeleton;
  gIndexedRecordsSize = SKELETON_BYTES;
  gIndexedChainEnd = SKELETON_BYTES;
  return true;
}

void Ok(HWND dialog) {
  int size = 0;
  // The size is stored in a 16-bit record word, hence the limits. On refusal the dialog stays open
  // with 50 in the field.
  if (!ReadNumberField(dialog, IDC_ALPHABET_SIZE, &size) || size < -32768 || size > 32767) {
    RefuseFieldValue(dialog, "Alphabet Size");
    ShowNumberField(dialog, IDC_ALPHABET_SIZE, 50);
    return;
  }
  EndDialog(dialog, 0);
  if (!BuildSkeleton(size)) MessageBox(dialog, "There is insufficient memory at this time.", "Alert", MB_OK);
}

}  // namespace

INT_PTR AlphabetSkeletonDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: ShowNumberField(dialog, IDC_ALPHABET_SIZE, 50); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ALPHABET_CANCEL:
          gSelectionFirst = gSelectionLast = 0;
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_ALPHABET_OK: Ok(dialog); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

uint8_t* AlphabetSkeletonBlock() { return sSkeleton; }

void FreeAlphabetSkeleton() {
  // The globals are cleared only while they still point at this block, so a glyph set installed
  // since then is kept.
  if (gGlyphRecords == sSkeleton) gGlyphRecords = nullptr;
  if (gIndexedRecords == sSkeleton) gIndexedRecords = nullptr, gIndexedRecordsSize = 0;
  FreeFixedBlock(sSkeleton);
  sSkeleton = nullptr;
}
