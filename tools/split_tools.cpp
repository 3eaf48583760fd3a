// The split tools' loop and the split of one record by the insertion protocol.
#include "tools/split_tools.h"

#include <cstring>

#include "design/object_list.h"
#include "design/undo.h"
#include "tools/edit_tool_common.h"
#include "tools/hit_tests.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// A block that holds the split object takes the new piece as a member too.
void GrowEnclosingBlock(uint32_t rec) {
  // Only a flagged member has a marker to update. The marker's density word holds its last
  // member's number, so splitting object 5 in a block ending at 7 moves that end to 8.
  if ((RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER) == 0) return;
  const uint32_t marker = FindObjectByNumber(RecWord(gDesign, rec, REC_PARAM38));
  if (marker == LIST_END || RecWord(gDesign, marker, REC_DENSITY) < RecNumber(gDesign, rec)) return;
  SetRecWord(gDesign, marker, REC_DENSITY, RecWord(gDesign, marker, REC_DENSITY) + 1);
}

void RunSplit(HWND window, bool paired) {
  MarkDesignModified();
  ToolSession s;
  OpenToolSession(&s, window);
  const bool found = LookUpSelectedObject();
  int16_t hover = 0;
  gPick.hitFactor = 1;  // the hover starts with the small square
  int split = 0;
  MSG m{};
  // The split test comes before the next message is fetched, so a successful split ends the tool
  // without waiting for more input.
  while (found && gSelectionFirst > 0 && split == 0 && NextToolMessage(&s, &m) && m.message != WM_RBUTTONDOWN) {
    if (m.message == WM_MOUSEMOVE) {
      hover = HoverOnObjectPoint(MessagePoint(m), hover);
    } else if (m.message == WM_LBUTTONDOWN) {
      const POINT p = MessagePoint(m);
      gPick.mouseX = static_cast<int16_t>(p.x);
      gPick.mouseY = static_cast<int16_t>(p.y);
      const int16_t h = paired ? FindInnerPairPointAtCursor() : FindObjectPointAtCursor();
      if (h < 1) continue;
      // Hits are numbered from 1. For pairs the index is rounded down to the even start of the
      // pair: hits 5 and 6 both give 4, while a single-line hit of 6 gives 5.
      const int at = paired ? ((h - 1) & ~1) : h - 1;
      // The number is read before the split because compaction may move records; the first piece
      // keeps it.
      const int number = RecNumber(gDesign, gEditObjectOffset);
      if (SplitObjectAt(gEditObjectOffset, at)) split = number;
    } else {
      PassToDefault(&s, m);
    }
  }
  ReleaseDC(window, s.dc);
  gSelectionFirst = gSelectionLast = static_cast<int16_t>(split);
  if (s.quit) PostQuitMessage(s.quitCode);
}

}  // namespace

bool SplitObjectAt(uint32_t rec, int s) {
  const int n = RecPointCount(gDesign, rec);
  const bool paired = IsPairedType(RecType(gDesign, rec));
  // Each piece keeps at least two points (a pair on both sides for paired objects).
  if (paired ? (s < 2 || s % 2 != 0 || s + 2 > n - 1) : (s < 1 || s > n - 2)) return false;
  const int number = RecNumber(gDesign, rec);
  gInsertAfterOffset = gInsertAnchorOffset = rec;
  gInsertNextOffset = RecNext(gDesign, rec);
  gInsertMode = 1;
  SetNewObjectNumber(number + 1);
  std::memcpy(gNewObject + REC_TYPE, gDesign + rec + REC_TYPE, REC_POINTS - REC_TYPE);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
  // Point s goes into both pieces so they still meet. With 10 points and s = 4, the new record
  // gets points 4 to 9 and the old one keeps 0 to 4, or 0 to 5 when paired.
  std::memcpy(gNewObject + RecPointOffset(0, 0), gDesign + RecPointOffset(rec, s), 4u * static_cast<uint32_t>(n - s));
  // The old record is shortened only after the new one is committed, so a failure leaves its
  // points whole.
  if (CommitNewObject(n - s) != COMMIT_OK) {
    gInsertMode = 0;
    DeriveListState();
    return false;
  }
  SetRecWord(gDesign, rec, REC_POINT_COUNT, paired ? s + 2 : s + 1);
  gInsertMode = 0;
  const int16_t block = gSelectedBlock;
  gSelectedBlock = 0;
  if (gInsertNextOffset != 0) RenumberObjectsFrom(gInsertNextOffset, NewObjectNumber());
  gSelectedBlock = block;
  // This must come before compaction, which may move the record that rec points to.
  GrowEnclosingBlock(rec);
  CompactObjectList();
  gSelectStepMode = 0;
  return true;
}

void RunSplitTool(HWND window) { RunSplit(window, false); }
void RunSplitPairedTool(HWND window) { RunSplit(window, true); }
