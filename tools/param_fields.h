// Fields of the parameter dialogs: lengths shown in inches or millimetres and read back into
// design length units, whole numbers, and the refusal of values no record word can hold.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Largest value a record word or a stitch parameter takes from a dialog.
constexpr int PARAM_WORD_MAX = 32767;

// Design length units per unit shown: 1000 in an inch design, 10 in a metric one.
int LengthFieldScale();
// A stored length shown as inches or millimetres, "%#3.3f " (three decimals, a blank).
void ShowLengthField(HWND dialog, int id, int stored);
// The field read with "%f" (at most `chars` characters), plus `bias`, times the scale,
// truncated. False when it does not read as a number or the result leaves the 32-bit range.
bool ReadLengthField(HWND dialog, int id, int chars, double bias, int* out);
void ShowNumberField(HWND dialog, int id, int value);
// A whole number; false when the field does not read as one.
bool ReadNumberField(HWND dialog, int id, int* out);
// True when v lies in 1..PARAM_WORD_MAX: a positive value a record word can hold.
inline bool PositiveWord(int v) { return v > 0 && v <= PARAM_WORD_MAX; }
// Tells the user that a field holds a value that cannot be used; the caller shows the old
// values again and keeps the dialog open.
void RefuseFieldValue(HWND dialog, const char* field);
// A check box or radio marked or cleared.
void MarkButton(HWND dialog, int id, bool marked);
