// The lettering work list: the per-line buffer in which the generator builds a line from
// glyph records, and the operations on it (the motif copy, scaling, letter-group offsets,
// colour-change counting, slant, centring and joining the letters).
#pragma once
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
