// The lettering text: class check, field checks, field readers and the line split.
#include "lettering/lettering_text.h"

#include <cstdio>
#include <cstring>

#include "lettering/lettering_globals.h"
#include "platform/ui_hooks.h"

// Checks, reads and splits the text held in gLetteringText. The field readers fetch panel text,
// pass it through the shared field check and record the letter order; the initials go through
// local buffers first, so a refusal leaves the current text alone. A separate check compares the
// finished text with what the loaded alphabet class accepts. SplitTextLines edits the text in
// place, putting a CR LF pair between two lines, and GetTextLine looks for that pair to copy out
// one line.
static bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
static bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters every class accepts besides its letters.
static bool IsCommonCharacter(char c) {
  return c == ',' || c == '.' || c == ' ' || c == '<' || c == '>' || c == '\'' || c == '^' || c == '\r' ||
         c == '\n';
}

// Capitals and the common characters pass before the switch, so a class that takes nothing else
// simply falls to the default.
static bool ClassAccepts(uint16_t cls, char c) {
  if (IsCommonCharacter(c) || IsUpper(c)) return true;
  switch (cls) {
    case CLASS_UPPER_DIGITS: return IsDigit(c);
    case CLASS_UPPER_LOWER: return IsLower(c);
    case CLASS_FULL: return IsDigit(c) || IsLower(c);
    default: return false;
  }
}

static int16_t ClassRefusalCode(uint16_t cls) {
  switch (cls) {
    case CLASS_UPPER:
    case CLASS_MONOGRAM: return CHECK_CAPITALS_ONLY;
    case CLASS_UPPER_DIGITS: return CHECK_NO_LOWERCASE;
    default: return CHECK_NO_SPECIAL;
  }
}

int16_t ValidateLetteringText() {
  // The old code for the full class is mapped first, so that it is judged by the same rules
  // instead of by the range test below.
  uint16_t cls = gAlphabetClass == CLASS_FULL_OLD ? static_cast<uint16_t>(CLASS_FULL) : gAlphabetClass;
  if (cls == CLASS_ANY || cls == CLASS_ANY_2 || cls == CLASS_ANY_SATIN) return CHECK_OK;
  if (cls < CLASS_UPPER || cls > CLASS_MONOGRAM) return CHECK_NEEDS_UPDATE;
  size_t n = strnlen(gLetteringText, LETTERING_TEXT_SIZE);
  for (size_t i = 0; i < n; ++i)
    if (!ClassAccepts(cls, gLetteringText[i])) return ClassRefusalCode(cls);
  return CHECK_OK;
}

// Letters of the field test: codes 65..122, and CR, LF, '<' and '>'.
static bool CountsAsFieldLetter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 65 && u <= 122) || c == '\r' || c == '\n' || c == '<' || c == '>';
}

static int16_t CheckField(char* buffer, int length, uint16_t mode) {
  if (buffer == nullptr || length <= 0) return 0;
  int n = static_cast<int>(strnlen(buffer, static_cast<size_t>(length)));
  // With length 4 and four characters stored, the fourth is overwritten and n becomes 3, so
  // buffer[n - 1] below is still a real character.
  if (n == length) buffer[--n] = '\0';  // an unterminated field ends inside its room
  if (mode == LETTERING_INITIALS) {
    // Only the part before the first blank is kept: "AB C" becomes "AB", and a leading blank
    // empties the field.
    char* blank = static_cast<char*>(std::memchr(buffer, ' ', static_cast<size_t>(n)));
    if (blank) {
      *blank = '\0';
      return 0;
    }
  }
  if (n == 0) return 0;
  char last = buffer[n - 1];
  // A code in last place has no letter after it in this field.
  if (last == '^') return CHECK_COLOUR_CODE_LAST;
  if (last == '<' || last == '>') return CHECK_KERNING_CODE_LAST;
  for (int i = 0; i < n; ++i) {
    if (CountsAsFieldLetter(buffer[i])) return 1;
    return CHECK_ILLEGAL_CHARACTER;
  }
  return 0;
}

int16_t ValidateInitialField(char* buffer, int length) { return CheckField(buffer, length, gLetteringMode); }

int16_t CheckThreeLetters(const char* text, int length) {
  if (text == nullptr) return CHECK_NOT_THREE_LETTERS;
  int letters = 0;
  for (int i = 0; i < length && text[i]; ++i) {
    unsigned char u = static_cast<unsigned char>(text[i]);
    // The range 65..122 also spans the few signs between 'Z' and 'a'; of these only '^' is left
    // out, so "A^BC" counts as three letters. Digits, blanks, '<' and '>' lie below 65 and do not
    // count.
    if (u >= 65 && u <= 122 && u != '^') ++letters;
  }
  return letters == 3 ? 1 : CHECK_NOT_THREE_LETTERS;
}

constexpr int INITIAL_ROOM = INITIAL_FIELD_CHARS + 1;

// Reads the three initials with their checks; the first negative result, or 0.
static int16_t ReadCheckedInitials(char fields[3][INITIAL_ROOM], bool refuseLeadingKerning) {
  const int ids[3] = {FIELD_LETTER1, FIELD_LETTER2, FIELD_LETTER3};
  for (int k = 0; k < 3; ++k) {
    ReadPanelFieldText(ids[k], fields[k], INITIAL_ROOM);
    // Tested ahead of the field check, so a lone "<" in the first field gives CHECK_KERNING_FIRST
    // here, but CHECK_KERNING_CODE_LAST when the caller does not ask for this test.
    if (k == 0 && refuseLeadingKerning && (fields[0][0] == '<' || fields[0][0] == '>')) return CHECK_KERNING_FIRST;
    int16_t check = ValidateInitialField(fields[k], INITIAL_ROOM);
    if (check < 0) return check;
  }
  return 0;
}

static void SetTextFromFields(const char* a, const char* b, const char* c) {
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s%s%s", a, b, c);
}

int16_t ReadInitials() {
  char fields[3][INITIAL_ROOM];
  int16_t result = ReadCheckedInitials(fields, true);
  if (result < 0) return result;
  SetTextFromFields(fields[0], fields[1], fields[2]);
  gLetterOrder = ORDER_TYPED;
  return 0;
}

// Fields "A", "B", "C" give the text "ACB". A refused field ends the call without a result,
// leaving both the text and gLetterOrder as they were.
void ReadInitialsMonogramOrder() {
  char fields[3][INITIAL_ROOM];
  if (ReadCheckedInitials(fields, false) < 0) return;
  SetTextFromFields(fields[0], fields[2], fields[1]);
  gLetterOrder = ORDER_MONOGRAM;
}

int16_t ReadNameText() {
  // The names field is read straight into gLetteringText, so the previous text is gone even when
  // the check refuses the new one; only gLetterOrder waits for the result.
  ReadPanelFieldText(FIELD_NAMES, gLetteringText, NAME_FIELD_CHARS + 1);
  int16_t result = CheckField(gLetteringText, NAME_FIELD_CHARS + 1, LETTERING_NAMES);
  if (result >= 0) gLetterOrder = ORDER_TYPED;
  return result;
}

uint16_t SplitTextLines() {
  char* text = gLetteringText;
  text[LETTERING_TEXT_SIZE - 1] = '\0';
  size_t n = std::strlen(text);
  if (n > LINE_WRAP_CHARS && std::strchr(text, '\r') == nullptr) {
    // The tail moves up by two places, so at most LETTERING_TEXT_SIZE - 3 characters can stay if
    // the pair and the terminator are to fit; anything beyond that is cut off.
    size_t keep = n + 2 < LETTERING_TEXT_SIZE ? n : LETTERING_TEXT_SIZE - 3;  // room for CR LF
    std::memmove(text + LINE_WRAP_CHARS + 2, text + LINE_WRAP_CHARS, keep - LINE_WRAP_CHARS);
    text[LINE_WRAP_CHARS] = '\r';
    text[LINE_WRAP_CHARS + 1] = '\n';
    n = keep + 2;
    text[n] = '\0';
  }
  if (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  if (char* cr = std::strchr(text, '\r')) {
    // Blanks before the break are closed up by moving the rest, terminator included: "AB  \r\nCD"
    // becomes "AB\r\nCD". The pointer cr must follow the move, because the line count is read from
    // it.
    char* start = cr;
    while (start > text && start[-1] == ' ') --start;
    if (start != cr) {
      std::memmove(start, cr, std::strlen(cr) + 1);
      cr = start;
    }
    gLetteringLineCount = (cr[1] == '\n' && cr[2] != '\0') ? 2 : 1;
  } else {
    gLetteringLineCount = 1;
  }
  return gLetteringLineCount;
}

int16_t GetTextLine(char* buffer, int size, int lineNumber) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  const char* text = gLetteringText;
  size_t n = strnlen(text, LETTERING_TEXT_SIZE);
  const char* cr = static_cast<const char*>(std::memchr(text, '\r', n));
  bool twoLines = cr && cr + 2 < text + n && cr[1] == '\n';
  const char* start = text;
  size_t length = cr ? static_cast<size_t>(cr - text) : n;
  if (twoLines && lineNumber == 1) {
    start = cr + 2;
    length = n - static_cast<size_t>(start - text);
  } else if (!(lineNumber == 2 && twoLines) && !(lineNumber == 1 && !twoLines)) {
    return 0;
  }
  if (length > static_cast<size_t>(size - 1)) length = static_cast<size_t>(size - 1);
  std::memcpy(buffer, start, length);
  buffer[length] = '\0';
  return static_cast<int16_t>(length);
}
