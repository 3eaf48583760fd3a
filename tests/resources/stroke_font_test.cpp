// Stroke-font reader: bounds, pen-up strokes, entries running over line breaks, bad text.
#include <gtest/gtest.h>

#include "resources/glyphgen/glyphgen.h"

TEST(StrokeFontTest, EntriesBecomeBoundsAndStrokesInCodeOrder) {
  // The space (bounds only), then a glyph of three strokes, then one written over two lines.
  const std::string text =
      "  699  1JZ\n"
      "  508  9G]KFK[ RYFY[ RKPYP\n"
      "  714  6MWRFRT R\n"
      "RYQZ\n";
  StrokeFont font;
  ASSERT_TRUE(ParseStrokeFont(text, &font));
  EXPECT_EQ(font.glyphCount, 3);
  ASSERT_EQ(font.glyphs.size(), static_cast<size_t>(STROKE_FONT_CODES));

  EXPECT_EQ(font.glyphs[0].left, -8);
  EXPECT_EQ(font.glyphs[0].right, 8);
  EXPECT_TRUE(font.glyphs[0].strokes.empty());

  const StrokeGlyph& h = font.glyphs[1];
  EXPECT_EQ(h.left, -11);
  EXPECT_EQ(h.right, 11);
  ASSERT_EQ(h.strokes.size(), 3u);
  EXPECT_EQ(h.strokes[0].size(), 2u);
  EXPECT_EQ(h.strokes[0][0].x, -7);
  EXPECT_EQ(h.strokes[0][0].y, -12);
  EXPECT_EQ(h.strokes[0][1].y, 9);
  EXPECT_EQ(h.strokes[2][1].x, 7);
  EXPECT_EQ(h.strokes[2][1].y, -2);

  const StrokeGlyph& wrapped = font.glyphs[2];
  ASSERT_EQ(wrapped.strokes.size(), 2u);
  EXPECT_EQ(wrapped.strokes[0].size(), 2u);
  EXPECT_EQ(wrapped.strokes[0][1].y, 2);
  ASSERT_EQ(wrapped.strokes[1].size(), 2u);
  EXPECT_EQ(wrapped.strokes[1][1].x, -1);
  EXPECT_EQ(wrapped.strokes[1][1].y, 8);
  EXPECT_TRUE(font.glyphs[3].strokes.empty());  // codes without an entry stay empty
}

TEST(StrokeFontTest, TextWithoutEntriesOrWithACutEntryIsRefusedOrEndsThere) {
  StrokeFont font;
  EXPECT_FALSE(ParseStrokeFont("", &font));
  EXPECT_FALSE(ParseStrokeFont("not a stroke font at all\n", &font));
  // The second entry promises more pairs than the text holds: the first one is kept.
  ASSERT_TRUE(ParseStrokeFont("  699  1JZ\n  508  9G]KF\n", &font));
  EXPECT_EQ(font.glyphCount, 1);
  EXPECT_FALSE(LoadStrokeFont("/nonexistent/folder/none.jhf", &font));
}
