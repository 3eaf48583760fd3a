// Connector fix-ups: colour-change flags moved off jumps, and jumps re-aimed at their
// neighbours.
#include "design/connectors.h"

#include "design/current_object.h"
#include "design/object_list.h"
#include "design/undo.h"

void MoveChangeFlagOffConnectors() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  // The first flagged connector not yet resolved; its flag, and the flags of the flagged
  // connectors after it, move onto the next sewn object. Without one they stay.
  uint32_t pending = LIST_END;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    if (IsConnectorType(type)) {
      if (pending == LIST_END && RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) pending = rec;
      continue;
    }
    if (IsBlockMarkerType(type) || pending == LIST_END) continue;
    for (uint32_t c = pending, s = 0; c != rec && c != LIST_END && s < limit; c = ListNext(gDesign, gDesignSize, c), ++s)
      if (IsConnectorType(RecType(gDesign, c)) && RecUWord(gDesign, c, REC_COLOUR_CHANGE) == 1)
        SetRecWord(gDesign, c, REC_COLOUR_CHANGE, 0);
    SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, 1);
    pending = LIST_END;
  }
}

// Copies point `from` of record `src` into point `to` of record `dst`, when both exist.
static void CopyPointIfBothExist(uint32_t dst, int to, uint32_t src, int from) {
  if (to < 0 || from < 0 || to >= RecPointCount(gDesign, dst) || from >= RecPointCount(gDesign, src)) return;
  SetRecPoint(gDesign, dst, to, RecPointX(gDesign, src, from), RecPointY(gDesign, src, from));
}

void LinkConnectorEndpoints() {
  MarkDesignModified();
  if (gInsertMode != 0 || gFreeOffset == 0 || ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t before = LIST_END;         // the record just before R in list order
  uint32_t beforeNonHole = LIST_END;  // the last record before R that is not a hole
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    uint32_t next = ListNext(gDesign, gDesignSize, rec);
    bool afterMarker = before != LIST_END && IsBlockMarkerType(RecType(gDesign, before));
    bool anchor = beforeNonHole != LIST_END && beforeNonHole != 0 && !afterMarker;
    if (IsConnectorType(type)) {
      if (anchor) CopyPointIfBothExist(rec, 0, beforeNonHole, RecPointCount(gDesign, beforeNonHole) - 1);
      uint32_t target = next;
      if (target != LIST_END && IsBlockMarkerType(RecType(gDesign, target))) target = ListNext(gDesign, gDesignSize, target);
      if (target != LIST_END) CopyPointIfBothExist(rec, 1, target, 0);
    } else if (type == OBJ_WALK && rec != 0 && next != LIST_END && anchor) {
      CopyPointIfBothExist(rec, 0, beforeNonHole, RecPointCount(gDesign, beforeNonHole) - 1);
    }
    before = rec;
    if (type != OBJ_HOLE) beforeNonHole = rec;
  }
}
