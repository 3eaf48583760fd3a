// Block markers: dissolving a block into its members.
#include "lettering/lettering_blocks.h"

#include "design/design_globals.h"
#include "design/object_list.h"

bool DissolveBlock() {
  int number = gSelectionFirst == 1 ? 2 : gSelectionFirst;
  uint32_t marker = FindObjectByNumber(number);
  if (marker == LIST_END || marker == 0) return false;
  uint16_t type = RecType(gDesign, marker);
  if (type != OBJ_BLOCK && type != OBJ_LETTERING_BLOCK) return false;
  int lastMember = RecWord(gDesign, marker, REC_DENSITY);
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = marker; rec != LIST_END && steps < limit && (rec == marker || RecNumber(gDesign, rec) <= lastMember);
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    SetRecWord(gDesign, rec, REC_PARAM38, 0);
    SetRecWord(gDesign, rec, REC_FLAGS, RecFlags(gDesign, rec) & 0xFF3F);
  }
  int before = NewObjectNumber();
  gSelectionFirst = static_cast<int16_t>(number);
  gSelectionLast = 0;
  DeleteObjectRange();
  CompactObjectList();
  gSelectionFirst = gSelectionLast = 0;
  return NewObjectNumber() < before;
}
