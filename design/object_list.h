// Primitive operations on the object list in gDesign: walking, committing, compacting,
// deleting, renumbering, swapping column sides, copying into the lace library.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

constexpr uint32_t LIST_END = 0xFFFFFFFFu;

enum CommitResult {
  COMMIT_OK = 0,
  COMMIT_TOO_FEW_POINTS = 1,  // fewer than 2 points: nothing committed
  COMMIT_NO_ROOM = -1,        // the record would pass the end of the buffer or the template
};

// True when a whole record at `rec` lies inside a buffer of `size` bytes.
bool RecordInBuffer(const uint8_t* buf, uint32_t size, uint32_t rec);
// True when the buffer holds no list (no record at offset 0).
bool ListIsEmpty(const uint8_t* buf, uint32_t size);
// The record after `rec` in list order; LIST_END at the end of the list or on a broken link.
uint32_t ListNext(const uint8_t* buf, uint32_t size, uint32_t rec);
// The most records a walk over a buffer of `size` bytes can visit; a longer walk is a loop.
uint32_t ListStepLimit(uint32_t size);
// The record of `number` in gDesign, or LIST_END.
uint32_t FindObjectByNumber(int number);
// The last record in list order of gDesign, or LIST_END for an empty buffer.
uint32_t FindLastObject();

// Points gDesign at a buffer and re-derives gLastObjectOffset, gFreeOffset and the
// template's object number from its list.
void SetCurrentDesign(uint8_t* buffer, uint32_t size);
void DeriveListState();

// The current design (buffer, size, offsets and the template's object number), kept while
// work is done in another buffer and put back as it was afterwards.
struct KeptDesign {
  uint8_t* design;
  uint32_t size, freeOffset, lastObjectOffset;
  int newObjectNumber;
};
KeptDesign KeepCurrentDesign();
void RestoreCurrentDesign(const KeptDesign& kept);

int CommitNewObject(int pointCount);
void ThinFillOutline(int objectNumber);
void CompactObjectList();
void DeleteObjectRange();
void RenumberObjectsFrom(uint32_t rec, int firstNumber);
void SwapColumnSides();
int CopyDesignToLaceLibrary();
void FreeGlobalPointer(void* block);

// Template words, read and written at their record offsets.
inline int16_t NewObjectWord(RecordField f) { return RecWord(gNewObject, 0, f); }
inline void SetNewObjectWord(RecordField f, int v) { SetRecWord(gNewObject, 0, f, v); }
inline int16_t NewObjectNumber() { return RecNumber(gNewObject, 0); }
inline void SetNewObjectNumber(int v) { SetRecWord(gNewObject, 0, REC_NUMBER, v); }
// Appends record `rec` of gDesign to the packed list in gWorkBuffer at *out, linked after the
// record at *previous (record 1 links back to nothing); false when it would pass `room` bytes.
bool AppendPackedRecord(uint32_t rec, uint32_t room, uint32_t* out, uint32_t* previous);
