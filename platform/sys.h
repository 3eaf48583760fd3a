// Headless system services: fixed zero-filled memory blocks, the seconds clock,
// the program's random generator and the cursor hook. No toolkit.
#pragma once
#include <cstdint>

// Fixed, zero-filled block of `size` bytes that stays in place until freed; null on failure.
void* AllocFixedBlock(uint32_t size);
// Releases a block from AllocFixedBlock; null is ignored.
void FreeFixedBlock(void* block);
// Tests: make every allocation of at least `size` bytes fail (0 turns it off).
void SetFixedBlockFailureSize(uint32_t size);

// Seconds since the epoch; a fixed value while one is set (tests).
uint32_t GetSecondsClock();
void SetFixedSecondsClock(int64_t seconds);  // negative: use the real clock again

// The program's random generator: values 0..32767, reseedable.
void SeedRandom(uint32_t seed);
int NextRandom();

// Wait cursor on or off while a long operation runs; no effect without a window system.
enum CursorShape { CURSOR_ARROW = 0, CURSOR_WAIT = 1 };
void ShowBusyCursor(CursorShape shape);
// The window back end installs the function that really changes the cursor.
void SetCursorHook(void (*hook)(CursorShape shape));
CursorShape CurrentBusyCursor();
