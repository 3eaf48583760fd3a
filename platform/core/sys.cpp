// Headless system services: memory blocks, seconds clock, random generator, cursor hook.
#include "platform/sys.h"

#include <cstdlib>
#include <ctime>

static uint32_t gFailureSize = 0;
static int64_t gFixedClock = -1;
static uint32_t gRandomState = 1;
static CursorShape gCursorShape = CURSOR_ARROW;
static void (*gCursorHook)(CursorShape) = nullptr;

void* AllocFixedBlock(uint32_t size) {
  if (gFailureSize != 0 && size >= gFailureSize) return nullptr;
  return std::calloc(size == 0 ? 1 : size, 1);
}

void FreeFixedBlock(void* block) { std::free(block); }

void SetFixedBlockFailureSize(uint32_t size) { gFailureSize = size; }

uint32_t GetSecondsClock() {
  if (gFixedClock >= 0) return static_cast<uint32_t>(gFixedClock);
  return static_cast<uint32_t>(std::time(nullptr));
}

void SetFixedSecondsClock(int64_t seconds) { gFixedClock = seconds; }

// Linear congruential generator with the classic C runtime constants.
void SeedRandom(uint32_t seed) { gRandomState = seed; }

int NextRandom() {
  gRandomState = gRandomState * 214013u + 2531011u;
  return static_cast<int>((gRandomState >> 16) & 0x7FFF);
}

static int gBusyDepth = 0;  // long operations under way

void ShowBusyCursor(CursorShape shape) {
  gCursorShape = shape;
  if (gBusyDepth == 0 && gCursorHook) gCursorHook(shape);  // inside a long operation it stays the wait cursor
}

CursorHook SetCursorHook(CursorHook hook) {
  CursorHook old = gCursorHook;
  gCursorHook = hook;
  return old;
}

void BeginBusyOperation() {
  if (gBusyDepth++ == 0 && gCursorHook) gCursorHook(CURSOR_WAIT);
}

void EndBusyOperation() {
  if (gBusyDepth == 0) return;
  if (--gBusyDepth == 0 && gCursorHook) gCursorHook(gCursorShape);
}

CursorShape CurrentBusyCursor() { return gBusyDepth > 0 ? CURSOR_WAIT : gCursorShape; }
