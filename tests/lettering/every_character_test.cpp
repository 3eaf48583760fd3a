// Every character each bundled alphabet accepts lays out without an alert and regenerates,
// with every stitch short enough for one machine record.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/regenerate.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "tests/support/lettering_fixture.h"

using EveryCharacterTest = LetteringTest;

// The printable characters the chosen alphabet's class accepts as a letter (the kerning
// and line marks are controls, not letters).
static std::string AcceptedLetters() {
  std::string letters;
  for (int code = 33; code <= 126; ++code) {
    if (code == '<' || code == '>' || code == '^' || code == '~') continue;
    gLetteringText[0] = static_cast<char>(code);
    gLetteringText[1] = 0;
    if (ValidateLetteringText() == CHECK_OK) letters += static_cast<char>(code);
  }
  return letters;
}

// Largest stitch (not a jump) of the flat stitch list, in design units on either axis.
static int LongestStitch() {
  int longest = 0;
  bool jump = false, havePoint = false;
  StitchPoint last = {0, 0};
  for (uint32_t i = 1; i < gStitchCount; ++i) {
    StitchPoint p = gStitchList[i];
    if (p.x == MARK_JUMP) {
      jump = true;
      continue;
    }
    if (IsStitchMarker(p.x)) continue;
    if (havePoint && !jump) longest = std::max({longest, std::abs(p.x - last.x), std::abs(p.y - last.y)});
    last = p;
    havePoint = true;
    jump = false;
  }
  return longest;
}

TEST_F(EveryCharacterTest, EveryAcceptedCharacterLaysOutAndSews) {
  for (const char* alphabet : {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"}) {
    LoadBundled(alphabet);
    gLetterSize = 150;
    bool monogram = gAlphabetClass == 5;
    std::string letters = AcceptedLetters();
    ASSERT_GE(letters.size(), monogram ? 26u : 62u) << alphabet;
    gLetteringMode = monogram ? LETTERING_INITIALS : LETTERING_NAMES;
    // Monogram letters go as three initials (left, middle and right sets), the punctuation
    // every class accepts goes alone (three would be remapped out of the glyph range);
    // other alphabets take lines of up to 20.
    size_t step = monogram ? 1 : 20;
    for (size_t i = 0; i < letters.size(); i += step) {
      std::string text = letters.substr(i, step);
      if (monogram && std::isalpha(static_cast<unsigned char>(letters[i]))) text = std::string(3, letters[i]);
      ScriptedUi::alerts.clear();
      LayOutText(text.c_str());
      EXPECT_TRUE(ScriptedUi::alerts.empty()) << alphabet << " \"" << text << "\"";
      EXPECT_EQ(RegenerateStitchList(), GEN_OK) << alphabet << " \"" << text << "\"";
      EXPECT_GT(gStitchCount, 10u) << alphabet << " \"" << text << "\"";
      EXPECT_LE(LongestStitch(), 121) << alphabet << " \"" << text << "\"";
    }
  }
}
