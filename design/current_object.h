// The object a generator works on: the current-object lookup, the regeneration pass's
// record cache, the generated point arrays' writer and the design's unit mark.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

inline bool IsConnectorType(uint16_t type) { return type == OBJ_JUMP || type == OBJ_JUMP_TRIM; }
inline bool IsBlockMarkerType(uint16_t type) { return type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK; }

// True while RegenerateStitchList walks the list (generators then raise no alerts: the pass runs
// at every paint).
bool RegenerationInProgress();
// The regeneration pass announces the list it walks and the record it is on, so that
// FindCurrentObject answers in constant time; EndObjectPass clears both.
void BeginObjectPass(const uint8_t* design);
void SetPassObject(uint32_t rec, int16_t number);
void EndObjectPass();

// The record whose number is gSelectionFirst (the object every generator and emitter works
// on), or LIST_END. Constant time during a regeneration, a walk from the head otherwise.
uint32_t FindCurrentObject();
// The type of the record before `rec` in list order (its prevOffset), or 0 when there is none.
uint16_t PreviousObjectType(uint32_t rec);
// True when the design in gDesign is metric: its start jump carries the mark 0xFFFF in its
// curved word. Densities and lengths of its records are read in that unit system.
bool DesignIsMetric();
// Writes generated point `index`; past the arrays' capacity nothing is written, the status
// becomes GEN_POINTS_FULL and the result is false. Inline: every generated point passes here.
inline bool PutGenPoint(int32_t index, int x, int y) {
  if (index < 0 || index >= GEN_POINT_CAPACITY) {
    gGenerationStatus = GEN_POINTS_FULL;
    return false;
  }
  gGenPointX[index] = static_cast<int16_t>(x);
  gGenPointY[index] = static_cast<int16_t>(y);
  return true;
}
// v truncated toward zero into low..high (NaN gives 0).
inline int ClampTruncated(double v, int low, int high) {
  if (!(v == v)) return 0;
  if (v <= low) return low;
  if (v >= high) return high;
  return static_cast<int>(v);
}
// A computed coordinate truncated toward zero into the design's range (NaN gives 0).
inline int ClampDesignX(double x) { return ClampTruncated(x, DESIGN_COORD_MIN, DESIGN_X_MAX); }
inline int ClampDesignY(double y) { return ClampTruncated(y, DESIGN_COORD_MIN, DESIGN_Y_MAX); }
// The same for a whole coordinate (as the double version gives it, without the conversions).
inline int ClampDesignX(int x) { return x <= DESIGN_COORD_MIN ? DESIGN_COORD_MIN : (x >= DESIGN_X_MAX ? DESIGN_X_MAX : x); }
inline int ClampDesignY(int y) { return y <= DESIGN_COORD_MIN ? DESIGN_COORD_MIN : (y >= DESIGN_Y_MAX ? DESIGN_Y_MAX : y); }
// The same for a computed point written as generated point `index`.
inline bool PutComputedGenPoint(int32_t index, double x, double y) {
  return PutGenPoint(index, ClampDesignX(x), ClampDesignY(y));
}
