// The lettering text: the class check, the field checks, the readers of the initials and
// names fields, and the split into lines.
#pragma once
#include <cstdint>

#include "platform/alert_numbers.h"

// Codes of the checks; a caller raises alert 30 + a positive class code, 25 - a negative one.
enum LetteringCheck : int16_t {
  CHECK_OK = 0,
  CHECK_CAPITALS_ONLY = 1,
  CHECK_NO_LOWERCASE = 2,
  CHECK_NO_SPECIAL = 3,
  CHECK_NEEDS_UPDATE = 101,
  CHECK_COLOUR_CODE_LAST = -1,
  CHECK_KERNING_CODE_LAST = -2,
  CHECK_ILLEGAL_CHARACTER = -3,
  CHECK_NOT_THREE_LETTERS = -4,
  CHECK_KERNING_FIRST = -10,
};

// 0 when gAlphabetClass accepts every character of gLetteringText, else the class's code.
// A class that is not known (0 when no alphabet is loaded) refuses like a newer class.
int16_t ValidateLetteringText();
// Checks one field's text in place (initials mode cuts it at its first blank).
int16_t ValidateInitialField(char* buffer, int length);
// 1 when the text holds exactly three letters, else -4.
int16_t CheckThreeLetters(const char* text, int length);
// Reads the three initials fields into gLetteringText in typed order; 0 or a negative code.
int16_t ReadInitials();
// The same in monogram order (first, third, second); the text changes only when all pass.
void ReadInitialsMonogramOrder();
// Reads the names field into gLetteringText; returns the field check's result.
int16_t ReadNameText();
// Breaks a long single line, trims blanks; returns and keeps the line count (1 or 2).
uint16_t SplitTextLines();
// Copies line `lineNumber` (2 = the first line of two, 1 = the second or the only one) into
// `buffer` of `size` bytes, zero-terminated; returns its length.
int16_t GetTextLine(char* buffer, int size, int lineNumber);
