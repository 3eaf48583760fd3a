// Automatic borders: a walk, double walk, bean or column along a fill's outline.
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "platform/ui_hooks.h"
#include "tools/editing_operations.h"

namespace {

// The header from the defaults of the border's type, then the border's own words.
void SetBorderHeader(uint16_t type, int density, int length, int width) {
  SetNewObjectDefaults(type);
  SetNewObjectWord(REC_TYPE, type);
  SetNewObjectWord(REC_CURVED, 0);
  SetNewObjectWord(REC_DENSITY, density);
  SetNewObjectWord(REC_STITCH_LENGTH, length);
  SetNewObjectWord(REC_COLUMN_WIDTH, width);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_FLAGS, 0);
}

}  // namespace

void BuildAutoBorder() {
  const uint32_t s = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  if (s == LIST_END) return;
  const uint16_t type = RecType(gDesign, s);
  if (type != OBJ_FILL && type != OBJ_COMPLEX_FILL) return;
  const int c = gAlertNumber;
  const int n = RecPointCount(gDesign, s);
  if (n < 2 || c < -3) return;
  const bool twice = c == -2;
  if (n > NEW_OBJECT_MAX_POINTS) return;
  // The way back of a double walk stops where the template's points end.
  const int total = twice ? (2 * n - 1 < NEW_OBJECT_MAX_POINTS ? 2 * n - 1 : NEW_OBJECT_MAX_POINTS) : n;
  if (c >= 0) {
    SetBorderHeader(OBJ_STIEL, gAlertDetail, 50, c);
  } else if (c == -3) {
    SetBorderHeader(OBJ_BEAN, 0, 60, 0);
  } else {
    SetBorderHeader(OBJ_WALK, 0, 50, 0);
  }
  for (int i = 0; i < n; ++i) SetRecPoint(gNewObject, 0, i, RecPointX(gDesign, s, i), RecPointY(gDesign, s, i));
  if (twice)
    for (int i = n - 2, k = n; i >= 0 && k < total; --i, ++k) SetRecPoint(gNewObject, 0, k, RecPointX(gDesign, s, i), RecPointY(gDesign, s, i));
  if (c < 0) gAlertNumber = static_cast<int16_t>(-c);
  MarkDesignModified();
  if (CommitNewObject(total) == COMMIT_NO_ROOM) {
    gAlertNumber = ALERT_OBJECT_NO_ROOM;
    ShowAlert(nullptr);
  }
}
