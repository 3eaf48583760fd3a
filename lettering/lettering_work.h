// The lettering work list: the per-line buffer in which the generator builds a line from
// glyph records, and the operations on it (the motif copy, scaling, letter-group offsets,
// colour-change counting, slant, centring and joining the letters).
#pragma once
#include <climits>
#include <cstdint>

// Allocates the zero-filled work buffer with an empty list; false when it cannot be had.
bool AllocateLetteringWork();
void FreeLetteringWork();

// The first record of the work list (offset 0) or LIST_END when the list is empty; the next
// record in list order, or LIST_END.
uint32_t WorkFirst();
uint32_t WorkNext(uint32_t rec);
// Appends a record of `pointCount` points with a zero header after the last one; its offset,
// or LIST_END when the work buffer has no room for it.
uint32_t AppendWorkRecord(int pointCount);
// Unlinks the last record of the list.
void DropLastWorkRecord();

// Copies the layer's imported design into the work list, scaled by motif size / base size.
void CopyMotifToWork();
// Scales every point about the origin so that the points span `inches` vertically.
void ScaleWorkToHeight(float inches);
// Adds letter `group`'s nudge to the records of that letter group (1..3).
void OffsetLetterGroup(int group);
// Adds the number of work records that carry a colour change to gColourChangeCount.
void CountWorkColourChanges();
// Leans the points by `degrees` (clamped short of a right angle): the bottom edge stays.
void SlantWork(int degrees);
// Moves every x so that the middle of the points' x range lands on `x`.
void CentreWorkOn(int x);
// Joins each letter of the letter-end table to the next one: its last record ends where the
// next letter's first lead-in record ended, which is dropped.
void JoinWorkLetters();

// ---- Points and letter groups ----------------------------------------------------------
// Stores (x, y), each truncated toward zero, as point i of the record at `rec` in `buf`. A
// value outside the 16-bit design range (or not a number) is clamped into it and raises
// gLayoutOutOfRange, so that the layout under way is refused rather than wrapped around.
void StoreLayoutPoint(uint8_t* buf, uint32_t rec, int i, double x, double y);

// Box of points; empty until the first point is added.
struct WorkBox {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  bool Empty() const { return minX > maxX; }
  int Width() const { return maxX - minX; }
  int Height() const { return maxY - minY; }
  void Add(int x, int y) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  }
};
// The box of every point of the work list.
WorkBox MeasureWorkBox();

// A letter group of the work list: a maximal run of consecutive records with the same group
// word (underlayDensity), from the record at `first` to the one at `last`.
struct WorkGroup {
  uint32_t first, last;
  int firstNumber, lastNumber;  // their object numbers
};
// The groups in list order, at most `capacity`; returns how many were found.
int FindWorkGroups(WorkGroup* groups, int capacity);
WorkBox MeasureWorkGroup(const WorkGroup& group);
// Every point of the group: x := trunc(x * scaleX + addX), y := trunc(y * scaleY + addY).
void TransformWorkGroup(const WorkGroup& group, double scaleX, double addX, double scaleY, double addY);
