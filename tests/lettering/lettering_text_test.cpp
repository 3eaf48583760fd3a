// Lettering text: the class check, the field checks, the field readers and the line split.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

class LetteringTextTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
  }
  void TearDown() override {
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  static void SetText(const std::string& text) {
    std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text.c_str());
  }
};

TEST_F(LetteringTextTest, EachClassAcceptsItsCharactersAndReturnsItsCode) {
  struct Case {
    uint16_t cls;
    const char* text;
    int code;
  } cases[] = {
      {CLASS_UPPER, "AB,. <>'^\r\n", 0}, {CLASS_UPPER, "Ab", 1},         {CLASS_UPPER, "A1", 1},
      {CLASS_UPPER, "", 0},              {CLASS_UPPER_DIGITS, "A1", 0},   {CLASS_UPPER_DIGITS, "Ab", 2},
      {CLASS_UPPER_LOWER, "Ab", 0},      {CLASS_UPPER_LOWER, "A1", 3},    {CLASS_FULL, "Ab1", 0},
      {CLASS_FULL, "A!", 3},             {CLASS_FULL_OLD, "Ab1", 0},      {CLASS_FULL_OLD, "A!", 3},
      {CLASS_MONOGRAM, "ABC", 0},        {CLASS_MONOGRAM, "AbC", 1},      {CLASS_ANY, "!@#\x80", 0},
      {CLASS_ANY_2, "~", 0},             {CLASS_ANY_SATIN, "{}", 0},      {8, "A", 101},
      {13, "", 101},                     {0, "A", 101},                   {99, "A", 101},
  };
  for (const Case& c : cases) {
    gAlphabetClass = c.cls;
    SetText(c.text);
    EXPECT_EQ(ValidateLetteringText(), c.code) << "class " << c.cls << " text '" << c.text << "'";
  }
}

TEST_F(LetteringTextTest, FieldCheckTable) {
  struct Case {
    uint16_t mode;
    const char* in;
    int result;
    const char* after;
  } cases[] = {
      {LETTERING_INITIALS, "A B", 0, "A"},   {LETTERING_INITIALS, "A", 1, "A"},
      {LETTERING_INITIALS, "", 0, ""},       {LETTERING_INITIALS, "^A", 1, "^A"},
      {LETTERING_INITIALS, "A^", -1, "A^"},  {LETTERING_INITIALS, "A<", -2, "A<"},
      {LETTERING_INITIALS, "A>", -2, "A>"},  {LETTERING_INITIALS, "1A", -3, "1A"},
      {LETTERING_INITIALS, "!A", -3, "!A"},  {LETTERING_INITIALS, "<A", 1, "<A"},
      {LETTERING_INITIALS, "A1", 1, "A1"},   {LETTERING_NAMES, "Ann Lee", 1, "Ann Lee"},
      {LETTERING_NAMES, " Ann", -3, " Ann"}, {LETTERING_NAMES, "\r\nA", 1, "\r\nA"},
  };
  for (const Case& c : cases) {
    gLetteringMode = c.mode;
    char field[16];
    std::snprintf(field, sizeof field, "%s", c.in);
    EXPECT_EQ(ValidateInitialField(field, sizeof field), c.result) << "'" << c.in << "'";
    EXPECT_STREQ(field, c.after) << "'" << c.in << "'";
  }
}

TEST_F(LetteringTextTest, FieldCheckStaysInsideAnUnterminatedField) {
  char field[3] = {'A', 'B', '^'};  // no terminator: the check ends inside the field's room
  gLetteringMode = LETTERING_INITIALS;
  EXPECT_EQ(ValidateInitialField(field, 3), 1);
  EXPECT_EQ(field[2], '\0');
}

TEST_F(LetteringTextTest, ThreeLettersCountLettersButNotControls) {
  struct Case {
    const char* text;
    int result;
  } cases[] = {{"ABC", 1}, {"^A^B^C", 1}, {"AB", -4}, {"", -4}, {"ABCD", -4}, {"A<B>C", 1}, {"<>A", -4}};
  for (const Case& c : cases)
    EXPECT_EQ(CheckThreeLetters(c.text, static_cast<int>(std::strlen(c.text))), c.result) << c.text;
}

TEST_F(LetteringTextTest, InitialsReadInTypedAndMonogramOrder) {
  ScriptedUi::fields = {{FIELD_LETTER1, "X"}, {FIELD_LETTER2, "Y"}, {FIELD_LETTER3, "Z"}};
  EXPECT_EQ(ReadInitials(), 0);
  EXPECT_STREQ(gLetteringText, "XYZ");
  EXPECT_EQ(gLetterOrder, ORDER_TYPED);
  ReadInitialsMonogramOrder();
  EXPECT_STREQ(gLetteringText, "XZY");
  EXPECT_EQ(gLetterOrder, ORDER_MONOGRAM);
}

TEST_F(LetteringTextTest, RefusedInitialsLeaveTheTextAlone) {
  struct Case {
    const char* first;
    const char* second;
    int result;
  } cases[] = {{"<A", "B", -10}, {">A", "B", -10}, {"A^", "B", -1}, {"A", "B<", -2}, {"A", "1", -3}};
  for (const Case& c : cases) {
    SetText("KEEP");
    ScriptedUi::fields = {{FIELD_LETTER1, c.first}, {FIELD_LETTER2, c.second}, {FIELD_LETTER3, "C"}};
    EXPECT_EQ(ReadInitials(), c.result) << c.first << c.second;
    EXPECT_STREQ(gLetteringText, "KEEP");
  }
  // The monogram reader has no leading-kerning test.
  ScriptedUi::fields = {{FIELD_LETTER1, "<A"}, {FIELD_LETTER2, "B"}, {FIELD_LETTER3, "C"}};
  ReadInitialsMonogramOrder();
  EXPECT_STREQ(gLetteringText, "<ACB");
}

TEST_F(LetteringTextTest, LongFieldTextsAreCutToTheirRoom) {
  ScriptedUi::fields = {{FIELD_LETTER1, "ABCDEFGH"}, {FIELD_LETTER2, "B"}, {FIELD_LETTER3, "C"},
                        {FIELD_NAMES, std::string(200, 'N')}};
  EXPECT_EQ(ReadInitials(), 0);
  EXPECT_STREQ(gLetteringText, "ABCDBC");
  gLetteringMode = LETTERING_NAMES;
  EXPECT_EQ(ReadNameText(), 1);
  EXPECT_EQ(std::strlen(gLetteringText), static_cast<size_t>(NAME_FIELD_CHARS));
}

TEST_F(LetteringTextTest, NameKeepsItsBlanksAndIsTakenWhateverTheCheck) {
  gLetteringMode = LETTERING_NAMES;
  ScriptedUi::fields = {{FIELD_NAMES, "Ann Lee"}};
  gLetterOrder = ORDER_MONOGRAM;
  EXPECT_EQ(ReadNameText(), 1);
  EXPECT_STREQ(gLetteringText, "Ann Lee");
  EXPECT_EQ(gLetterOrder, ORDER_TYPED);
  ScriptedUi::fields = {{FIELD_NAMES, "Ann^"}};
  gLetterOrder = ORDER_MONOGRAM;
  EXPECT_EQ(ReadNameText(), -1);
  EXPECT_STREQ(gLetteringText, "Ann^");
  EXPECT_EQ(gLetterOrder, ORDER_MONOGRAM);
}

TEST_F(LetteringTextTest, SplitAndLines) {
  struct Case {
    std::string in;
    int lines;
    std::string text, line2, line1;  // line2: the first of two lines; line1: the second or only
  } cases[] = {
      {std::string(29, 'a'), 2, std::string(28, 'a') + "\r\na", std::string(28, 'a'), "a"},
      {std::string(30, 'b'), 2, std::string(28, 'b') + "\r\nbb", std::string(28, 'b'), "bb"},
      {std::string(28, 'c'), 1, std::string(28, 'c'), "", std::string(28, 'c')},
      {"Ann Lee ", 1, "Ann Lee", "", "Ann Lee"},
      {"Ann  \r\nLee", 2, "Ann\r\nLee", "Ann", "Lee"},
      {"Ann\r\n", 1, "Ann\r\n", "", "Ann"},
  };
  for (const Case& c : cases) {
    SetText(c.in);
    EXPECT_EQ(SplitTextLines(), c.lines) << c.in;
    EXPECT_EQ(gLetteringLineCount, c.lines);
    EXPECT_EQ(std::string(gLetteringText), c.text);
    char line[64];
    EXPECT_EQ(GetTextLine(line, sizeof line, 2), static_cast<int>(c.line2.size()));
    EXPECT_EQ(std::string(line), c.line2);
    EXPECT_EQ(GetTextLine(line, sizeof line, 1), static_cast<int>(c.line1.size()));
    EXPECT_EQ(std::string(line), c.line1);
  }
}

TEST_F(LetteringTextTest, SplitOfAFullTextStaysInsideTheText) {
  std::memset(gLetteringText, 'x', sizeof gLetteringText);  // no terminator at all
  EXPECT_EQ(SplitTextLines(), 2);
  EXPECT_LT(std::strlen(gLetteringText), sizeof gLetteringText);
  char line[8];
  EXPECT_EQ(GetTextLine(line, sizeof line, 2), 7);  // cut to the caller's buffer
  EXPECT_STREQ(line, "xxxxxxx");
}
