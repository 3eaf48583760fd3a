// Names and characters laid out in the bundled alphabets and sewn: every long jump between
// letters and lines ends in a trim, and no stitch passes 7 mm at the largest letter size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "design/design_globals.h"
#include "design/regenerate.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "tests/support/lettering_fixture.h"

namespace {

// What a regenerated list sews: stitches, jump runs that are not trim signals, trim signals,
// the longest stitch in 0.1 mm, and the long jump runs (over 4 mm) that follow no trim signal.
struct SewnFigures {
  int stitches = 0;
  int jumps = 0;
  int trims = 0;
  double longest = 0.0;
  int untrimmedLongJumps = 0;
};

SewnFigures MeasureStitchList() {
  SewnFigures f;
  StitchPoint last = gStitchList[0];
  bool havePoint = false;
  for (uint32_t i = 1; i < gStitchCount;) {
    if (gStitchList[i].x == MARK_COLOUR_CHANGE) {
      ++i;
      continue;
    }
    if (gStitchList[i].x != MARK_JUMP) {
      StitchPoint p = gStitchList[i++];
      if (havePoint) f.longest = std::max(f.longest, std::hypot(p.x - last.x, p.y - last.y));
      ++f.stitches;
      last = p;
      havePoint = true;
      continue;
    }
    // A run of jumps: the points each reaches, in order.
    std::vector<StitchPoint> run;
    while (i < gStitchCount && (gStitchList[i].x == MARK_JUMP || gStitchList[i].x == MARK_COLOUR_CHANGE)) {
      if (gStitchList[i].x == MARK_JUMP && i + 1 < gStitchCount) {
        run.push_back(gStitchList[i + 1]);
        i += 2;
      } else {
        ++i;
      }
    }
    // The trim signal: four jumps of 8 units right, left, right, left.
    bool trimmed = run.size() >= 4;
    const int signal[4] = {8, -8, 8, -8};
    StitchPoint from = last;
    for (size_t k = 0; trimmed && k < 4; ++k) {
      trimmed = run[k].x - from.x == signal[k] && run[k].y == from.y;
      from = run[k];
    }
    StitchPoint end = run.empty() ? last : run.back();
    double reach = std::hypot(end.x - last.x, end.y - last.y);
    if (trimmed) ++f.trims;
    if (reach > 0.0) ++f.jumps;
    // The first run brings the needle to the first stitch: nothing is sewn yet to float.
    if (reach > 40.0 && !trimmed && f.stitches > 0) ++f.untrimmedLongJumps;
    last = end;
    havePoint = true;
  }
  return f;
}

class SewnLetteringTest : public LetteringTest {
 protected:
  SewnFigures Sew(const char* alphabet, const char* text, int size) {
    LoadBundled(alphabet);
    gLetterSize = static_cast<uint16_t>(size);
    gLetteringMode = LETTERING_NAMES;
    ScriptedUi::alerts.clear();
    LayOutText(text);
    EXPECT_TRUE(ScriptedUi::alerts.empty()) << alphabet << " " << text;
    EXPECT_EQ(RegenerateStitchList(), GEN_OK) << alphabet << " " << text;
    return MeasureStitchList();
  }
};

}  // namespace

TEST_F(SewnLetteringTest, NamesSewWithoutALongJumpThatIsNotTrimmed) {
  for (const char* alphabet : {"Serif Block", "Simple Sans", "Swash Script"})
    for (const char* text : {"Mary Smith", "Anne-Marie O'Neil", "Anne-Marie\r\nO'Neil"}) {
      SewnFigures f = Sew(alphabet, text, 100);
      EXPECT_EQ(f.untrimmedLongJumps, 0) << alphabet << " " << text;
      EXPECT_GT(f.trims, 0) << alphabet << " " << text;
      EXPECT_LE(f.longest, 70.0) << alphabet << " " << text;
    }
}

TEST_F(SewnLetteringTest, EveryCharacterAtTheLargestSizeSewsNoStitchOverSevenMillimetres) {
  for (const char* alphabet : {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"}) {
    LoadBundled(alphabet);
    bool monogram = gAlphabetClass == CLASS_MONOGRAM;
    std::vector<std::string> texts;
    for (char c = 'A'; monogram && c <= 'Z'; ++c) texts.push_back(std::string(3, c));  // all three sets
    std::string line;
    for (int code = 33; !monogram && code <= 126; ++code) {
      if (code == '<' || code == '>' || code == '^') continue;
      line += static_cast<char>(code);
      if (line.size() == 12 || code == 126) texts.push_back(line), line.clear();
    }
    for (const std::string& text : texts) {
      gLetterSize = 300;
      gLetteringMode = monogram ? LETTERING_INITIALS : LETTERING_NAMES;
      ScriptedUi::alerts.clear();
      LayOutText(text.c_str());
      EXPECT_TRUE(ScriptedUi::alerts.empty()) << alphabet << " " << text;
      ASSERT_EQ(RegenerateStitchList(), GEN_OK) << alphabet << " " << text;
      EXPECT_LE(MeasureStitchList().longest, 70.0) << alphabet << " " << text;
    }
  }
}
