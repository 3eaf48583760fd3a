// The current object of the generators and the pass's record cache.
#include "design/current_object.h"

#include "design/object_list.h"

// The record the regeneration pass is on, so that generators and emitters find the current
// object without walking the list; valid only for this buffer and this object number.
static const uint8_t* sPassDesign = nullptr;
static uint32_t sPassObject = LIST_END;
static int16_t sPassNumber = 0;

bool RegenerationInProgress() { return sPassDesign != nullptr; }

void BeginObjectPass(const uint8_t* design) {
  sPassDesign = design;
  sPassObject = LIST_END;
}

void SetPassObject(uint32_t rec, int16_t number) {
  sPassObject = rec;
  sPassNumber = number;
}

void EndObjectPass() {
  sPassDesign = nullptr;
  sPassObject = LIST_END;
}

uint32_t FindCurrentObject() {
  if (sPassDesign != nullptr && sPassDesign == gDesign && sPassNumber == gSelectionFirst) return sPassObject;
  return FindObjectByNumber(gSelectionFirst);
}

uint16_t PreviousObjectType(uint32_t rec) {
  if (rec == 0 || rec == LIST_END) return 0;
  uint32_t prev = RecPrev(gDesign, rec);
  if (!RecordInBuffer(gDesign, gDesignSize, prev)) return 0;
  return RecType(gDesign, prev);
}

bool DesignIsMetric() {
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  return RecUWord(gDesign, 0, REC_CURVED) == 0xFFFF;
}
