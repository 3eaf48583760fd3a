// Undo and redo: copies of a layer's object list, 18 undo and 10 redo deep, newest first.
#include "design/undo.h"

#include <cstring>

#include "design/object_list.h"
#include "platform/sys.h"

int SnapshotLayerIndex() {
  for (int i = 0; i < MERGED_BUFFER_INDEX; ++i)
    if (gLayerBuffers[i] != nullptr && gLayerBuffers[i] == gDesign) return i;
  return -1;
}

static void FreeSnapshot(DesignSnapshot* s) {
  FreeFixedBlock(s->bytes);
  *s = {nullptr, 0};
}

// Copies the records of `src` (a list of `size` bytes) to the same offsets in `dst`.
static void CopyListRecords(uint8_t* dst, const uint8_t* src, uint32_t size) {
  if (ListIsEmpty(src, size)) return;
  uint32_t limit = ListStepLimit(size);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(src, size, rec), ++steps)
    std::memcpy(dst + rec, src + rec, RecSize(src, rec));
}

// Takes a copy of the current list; an empty snapshot stands for an empty buffer.
static DesignSnapshot TakeSnapshot() {
  uint32_t length = gFreeOffset <= gDesignSize ? gFreeOffset : gDesignSize;
  DesignSnapshot s = {static_cast<uint8_t*>(AllocFixedBlock(length)), length};
  if (s.bytes == nullptr) return {nullptr, 0};
  CopyListRecords(s.bytes, gDesign, length);
  return s;
}

// Pushes onto a stack of `depth` slots, dropping the oldest when it is full.
static void PushOnto(DesignSnapshot* stack, int depth, DesignSnapshot s) {
  if (stack[depth - 1].bytes) FreeSnapshot(&stack[depth - 1]);
  std::memmove(stack + 1, stack, sizeof(DesignSnapshot) * static_cast<size_t>(depth - 1));
  stack[0] = s;
}

static void PopFrom(DesignSnapshot* stack, int depth) {
  FreeSnapshot(&stack[0]);
  std::memmove(stack, stack + 1, sizeof(DesignSnapshot) * static_cast<size_t>(depth - 1));
  stack[depth - 1] = {nullptr, 0};
}

// Replaces the current list by a snapshot and re-derives the list state from it.
static void RestoreSnapshot(const DesignSnapshot& s) {
  if (s.length == 0) {
    std::memset(gDesign, 0, RECORD_MIN_BYTES);
  } else {
    CopyListRecords(gDesign, s.bytes, s.length);
  }
  DeriveListState();
}

static bool SameAsNewest(const DesignSnapshot* stack) {
  uint32_t length = gFreeOffset <= gDesignSize ? gFreeOffset : gDesignSize;
  return stack[0].bytes != nullptr && stack[0].length == length && std::memcmp(stack[0].bytes, gDesign, length) == 0;
}

void PushDesignSnapshot() {
  int layer = SnapshotLayerIndex();
  if (layer < 0) return;
  DesignSnapshot s = TakeSnapshot();
  if (s.bytes) PushOnto(gUndoSnapshots[layer], UNDO_DEPTH, s);
}

void MarkDesignModified() {
  gDesignModified = 1.0f;
  int layer = SnapshotLayerIndex();
  if (layer < 0) return;
  // Several marks within one edit keep one snapshot: the list has not changed in between.
  if (!SameAsNewest(gUndoSnapshots[layer])) PushDesignSnapshot();
  for (DesignSnapshot& s : gRedoSnapshots[layer])
    if (s.bytes) FreeSnapshot(&s);
}

void UndoDesign() {
  int layer = SnapshotLayerIndex();
  if (layer < 0 || gUndoSnapshots[layer][0].bytes == nullptr) return;
  DesignSnapshot current = TakeSnapshot();
  if (current.bytes) PushOnto(gRedoSnapshots[layer], REDO_DEPTH, current);
  RestoreSnapshot(gUndoSnapshots[layer][0]);
  PopFrom(gUndoSnapshots[layer], UNDO_DEPTH);
}

void RedoDesign() {
  int layer = SnapshotLayerIndex();
  if (layer < 0 || gRedoSnapshots[layer][0].bytes == nullptr) return;
  PushDesignSnapshot();
  RestoreSnapshot(gRedoSnapshots[layer][0]);
  PopFrom(gRedoSnapshots[layer], REDO_DEPTH);
  CompactObjectList();
}

void DiscardRedoSnapshots() {
  int layer = SnapshotLayerIndex();
  if (layer < 0) return;
  for (DesignSnapshot& s : gRedoSnapshots[layer])
    if (s.bytes) FreeSnapshot(&s);
}

void DiscardAllSnapshots() {
  for (auto& stack : gUndoSnapshots)
    for (DesignSnapshot& s : stack)
      if (s.bytes) FreeSnapshot(&s);
  for (auto& stack : gRedoSnapshots)
    for (DesignSnapshot& s : stack)
      if (s.bytes) FreeSnapshot(&s);
}
