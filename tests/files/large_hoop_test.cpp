// The large-hoop split: a 9-inch design saved as two JEF files that decode back to runs inside
// their 5.5-inch areas, each closed on its first point; the height limit and designs that no
// cut can split.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/bytes.h"
#include "files/large_hoop.h"
#include "lettering/lettering_globals.h"
#include "platform/alert_numbers.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

namespace {

class LargeHoopTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    char folder[] = "/tmp/qv-hoop-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    dir = folder;
    gLayerTabCount = 1;
    CommitStartJump();
  }
  void TearDown() override {
    for (const char* name : {"/left.jef", "/right.jef"}) std::remove((dir + name).c_str());
    std::remove(dir.c_str());
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  std::string dir;
};

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct DecodedPart {
  bool ended = false;
  int firstX = 0, firstY = 0;  // the first point reached, relative to the file's start
  int endX = 0, endY = 0;      // where the records end
  int minX = 0, maxX = 0;      // x range of the points, relative to the start
  int stitches = 0;
};

// Walks the JEF records from the header's stitch offset: jumps, colour changes, trims, stitches.
DecodedPart DecodeJef(const std::vector<uint8_t>& f) {
  DecodedPart d;
  EXPECT_GE(f.size(), 124u);
  if (f.size() < 124) return d;
  uint32_t at = GetU32(f.data(), 0);
  int x = 0, y = 0;
  bool first = true;
  while (at + 1 < f.size()) {
    int a = f[at], b = f[at + 1];
    at += 2;
    if (a == 0x80 && b == 0x10) {
      d.ended = true;
      break;
    }
    if (a == 0x80) {
      if (b == 0x01 || b == 0x80) {
        at += 2;
        continue;
      }
      a = f[at], b = f[at + 1];  // a jump's move
      at += 2;
    } else {
      ++d.stitches;
    }
    x += static_cast<int8_t>(a);
    y += static_cast<int8_t>(b);
    if (first) d.firstX = x, d.firstY = y, d.minX = d.maxX = x, first = false;
    d.minX = std::min(d.minX, x);
    d.maxX = std::max(d.maxX, x);
  }
  d.endX = x;
  d.endY = y;
  return d;
}

TEST_F(LargeHoopTest, NineInchDesignIsSavedAsTwoJefFilesEachInsideItsArea) {
  // Run 1: 1,000 units wide from the start; a jump; run 2: 986 units wide, ending 9 inches out.
  AddObject(OBJ_WALK, {{0, 0}, {1000, 600}});
  AddObject(OBJ_JUMP, {{1000, 600}, {1300, 0}});
  AddObject(OBJ_WALK, {{1300, 0}, {2286, 600}});
  ScriptedUi::dialogAnswers = {dir + "/left.jef", dir + "/right.jef"};
  SplitDesignForLargeHoop(nullptr, nullptr);
  EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{ALERT_ORVIX_TWO_FILES}));
  ASSERT_EQ(ScriptedUi::dialogs.size(), 2u);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_EQ(gPaintState, 0);

  const DecodedPart left = DecodeJef(ReadWhole(dir + "/left.jef"));
  const DecodedPart right = DecodeJef(ReadWhole(dir + "/right.jef"));
  for (const DecodedPart* p : {&left, &right}) {
    EXPECT_TRUE(p->ended);
    EXPECT_GT(p->stitches, 10);
    EXPECT_LE(p->maxX - p->minX, HOOP_PART_WIDTH);
    // Each part closes on its first point.
    EXPECT_EQ(p->endX, 0);
    EXPECT_EQ(p->endY, 0);
  }
  EXPECT_NEAR(left.maxX - left.minX, 1000, 2);
  EXPECT_NEAR(right.maxX - right.minX, 986, 2);
}

TEST_F(LargeHoopTest, TooTallOrUnsplittableDesignsSaveNothing) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<int> alerts;
  };
  const Case cases[] = {
      {"8.01 inches tall", 1000, 2035, {ALERT_TOO_LARGE_FOR_ORVIX_HOOP}},
      {"a run wider than 5.5 inches", 1500, 300, {ALERT_ORVIX_TWO_FILES, ALERT_ORVIX_CANNOT_SPLIT}},
      {"wider than 9 inches", 2400, 300, {ALERT_ORVIX_TWO_FILES, ALERT_ORVIX_CANNOT_SPLIT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCoreState();
    ScriptedUi::alerts.clear();
    ScriptedUi::dialogs.clear();
    gLayerTabCount = 1;
    CommitStartJump();
    if (c.width > HOOP_PART_WIDTH + 500) {  // two runs reaching past 9 inches in all
      AddObject(OBJ_WALK, {{0, 0}, {1000, c.height}});
      AddObject(OBJ_JUMP, {{1000, c.height}, {1300, 0}});
      AddObject(OBJ_WALK, {{1300, 0}, {c.width, c.height}});
    } else {
      AddObject(OBJ_WALK, {{0, 0}, {c.width, c.height}});
    }
    SplitDesignForLargeHoop(nullptr, nullptr);
    EXPECT_EQ(ScriptedUi::alerts, c.alerts);
    EXPECT_TRUE(ScriptedUi::dialogs.empty());
  }
}

TEST_F(LargeHoopTest, DesignOfEightInchesPassesTheHeightTestAndARunFittingBothGoesLeft) {
  // 2,032 units (8.0 inches) tall and narrow: it fits both areas, so every run goes to part 1
  // and part 2, without a run, is not offered as a file.
  AddObject(OBJ_WALK, {{0, 0}, {300, 2032}});
  ScriptedUi::dialogAnswers = {dir + "/left.jef", dir + "/right.jef"};
  SplitDesignForLargeHoop(nullptr, nullptr);
  EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{ALERT_ORVIX_TWO_FILES}));
  ASSERT_EQ(ScriptedUi::dialogs.size(), 1u);
  const DecodedPart left = DecodeJef(ReadWhole(dir + "/left.jef"));
  EXPECT_TRUE(left.ended);
  EXPECT_GT(left.stitches, 10);
  EXPECT_EQ(left.endX, 0);
  EXPECT_EQ(left.endY, 0);
  EXPECT_TRUE(ReadWhole(dir + "/right.jef").empty());
}

}  // namespace
