// Glyph record groups: body with travel and connector, lead-ins from the connection points,
// blanks, joined letters, the chain's links and the sizes in its first record.
#include <gtest/gtest.h>

#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

struct ChainRecord {
  uint32_t offset;
  const uint8_t* bytes;
  int16_t Word(RecordField f) const { return RecWord(bytes, offset, f); }
  IntPoint Point(int i) const { return IntPoint{RecPointX(bytes, offset, i), RecPointY(bytes, offset, i)}; }
  IntPoint Last() const { return Point(RecPointCount(bytes, offset) - 1); }
};

// The records of a chain in link order; checks the links, numbers and sizes on the way.
static std::vector<ChainRecord> WalkChain(const RecordChain& chain) {
  std::vector<ChainRecord> out;
  const uint8_t* b = chain.bytes.data();
  uint32_t rec = 0, prev = 0;
  for (int n = 1; n <= chain.recordCount; ++n) {
    EXPECT_EQ(RecNumber(b, rec), n);
    EXPECT_EQ(RecPrev(b, rec), n == 1 ? 0u : prev);
    out.push_back(ChainRecord{rec, b});
    uint32_t next = RecNext(b, rec);
    if (n == chain.recordCount) {
      EXPECT_EQ(next, 0u);
      EXPECT_EQ(rec + RecSize(b, rec), chain.bytes.size());
    } else {
      EXPECT_EQ(next, rec + RecSize(b, rec));
    }
    prev = rec;
    rec = next;
  }
  return out;
}

static void ExpectPoint(IntPoint p, IntPoint q) {
  EXPECT_EQ(p.x, q.x);
  EXPECT_EQ(p.y, q.y);
}

static const GlyphSetWords kWords{4, 35, 400, 0};

TEST(GlyphGroupsTest, ConnectionPointsStandAQuarterOfTheBaseSizeApart) {
  struct Case {
    int baseSize;
    int offsets[5];
  } cases[] = {{400, {0, 254, 508, 762, 1016}}, {100, {0, 63, 127, 190, 254}}, {200, {0, 127, 254, 381, 508}}};
  for (const Case& c : cases)
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(ConnectionPointOffset(k, c.baseSize), c.offsets[k - 1]) << k;
}

TEST(GlyphGroupsTest, ABlockGlyphIsItsBodyThenFiveLeadIns) {
  // Two upright strokes: the one at the origin first, the other taken from its nearer end.
  std::vector<Stroke> strokes{{{0, 0}, {0, -500}}, {{300, 0}, {300, -500}}};
  GlyphDraft draft = DraftGlyph(strokes, {40, 40}, GLYPH_BLOCK, 400, 400);
  RecordChain chain{{}, 0, 0};
  AppendGlyphGroups(&chain, 'H', draft, kWords);
  std::vector<ChainRecord> r = WalkChain(chain);
  ASSERT_EQ(r.size(), 4u + 5u);

  const uint16_t body[] = {OBJ_SATIN, OBJ_JUMP, OBJ_SATIN, OBJ_JUMP};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RecType(chain.bytes.data(), r[i].offset), body[i]);
    EXPECT_EQ(r[i].Word(REC_UNDERLAY_DENSITY), 'H' * 10);
    EXPECT_EQ(r[i].Word(REC_PARAM34), 1);  // ends at connection point 1
  }
  EXPECT_EQ(r[0].Word(REC_PARAM32), 400);  // base size
  EXPECT_EQ(r[0].Word(REC_PARAM36), 35);   // minimum letter size
  EXPECT_EQ(r[0].Word(REC_DENSITY), GLYPH_SATIN_DENSITY);
  EXPECT_EQ(r[0].Word(REC_STITCH_LENGTH), GLYPH_SATIN_LENGTH);
  EXPECT_EQ(r[1].Word(REC_STITCH_LENGTH), GLYPH_JUMP_LENGTH);
  ExpectPoint(r[0].Point(0), {-20, 0});        // left rail of the first stroke, going up
  ExpectPoint(r[2].Point(0), {320, -500});     // the second stroke is sewn downwards
  ExpectPoint(r[1].Point(0), r[0].Last());     // travel from column to column
  ExpectPoint(r[1].Point(1), r[2].Point(0));
  ExpectPoint(r[3].Point(0), r[2].Last());     // the connector to the exit point
  ExpectPoint(r[3].Point(1), {400, 0});

  for (int k = 1; k <= 5; ++k) {
    const ChainRecord& lead = r[3 + k];
    EXPECT_EQ(RecType(chain.bytes.data(), lead.offset), OBJ_JUMP);
    EXPECT_EQ(lead.Word(REC_UNDERLAY_DENSITY), 'H' * 10 + k);
    ExpectPoint(lead.Point(0), {0, -254 * (k - 1)});
    ExpectPoint(lead.Point(1), r[0].Point(0));
  }
}

TEST(GlyphGroupsTest, ABlankIsOneJumpOfItsAdvanceWithLeadInsThatStayPut) {
  RecordChain chain{{}, 0, 0};
  AppendGlyphGroups(&chain, ' ', BlankGlyph(774), kWords);
  std::vector<ChainRecord> r = WalkChain(chain);
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(RecType(chain.bytes.data(), r[0].offset), OBJ_JUMP);
  EXPECT_EQ(RecPointCount(chain.bytes.data(), r[0].offset), 2);
  ExpectPoint(r[0].Point(0), {0, 0});
  ExpectPoint(r[0].Point(1), {774, 0});
  EXPECT_EQ(r[0].Word(REC_PARAM34), 1);
  for (int k = 1; k <= 5; ++k) {
    ExpectPoint(r[k].Point(0), {0, -254 * (k - 1)});
    ExpectPoint(r[k].Point(1), {0, -254 * (k - 1)});
  }
}

TEST(GlyphGroupsTest, AJoinedLetterLeavesByAWalkFromItsTailAtTheNearestConnectionPoint) {
  // A stroke from the left edge to a tail near the advance, 260 units up, and a dot
  // written after it: the dot is sewn last, a jump returns to the tail, a walk leaves.
  std::vector<Stroke> strokes{{{100, -700}, {110, -700}}, {{0, -250}, {150, 0}, {390, -260}}};
  GlyphDraft draft = DraftGlyph(strokes, {30, 30}, GLYPH_JOINED, 400, 400);
  EXPECT_EQ(draft.exitPoint, 2);
  EXPECT_EQ(draft.connectorType, OBJ_WALK);
  RecordChain chain{{}, 0, 0};
  AppendGlyphGroups(&chain, 'i', draft, kWords);
  std::vector<ChainRecord> r = WalkChain(chain);
  ASSERT_GE(r.size(), 5u + 5u);
  size_t bodyEnd = r.size() - 5;
  const ChainRecord& connector = r[bodyEnd - 1];
  const ChainRecord& back = r[bodyEnd - 2];
  EXPECT_EQ(RecType(chain.bytes.data(), connector.offset), OBJ_WALK);
  EXPECT_EQ(RecType(chain.bytes.data(), back.offset), OBJ_JUMP);
  ExpectPoint(connector.Point(1), {400, -254});
  ExpectPoint(connector.Point(0), back.Point(1));
  // The tail is the last rail point of the first column (the main stroke).
  std::vector<SatinColumn> main = BuildSatinColumns(strokes[1], 30);
  ExpectPoint(back.Point(1), main.back().back().right);
  ExpectPoint(r[0].Point(0), main.front().front().left);  // the lead-ins reach the main stroke
  for (size_t i = 0; i < bodyEnd; ++i) EXPECT_EQ(r[i].Word(REC_PARAM34), 2);

  // A letter whose last stroke ends far from the advance leaves by a jump from point 1.
  GlyphDraft apart = DraftGlyph({{{0, -250}, {150, -900}}}, {30}, GLYPH_JOINED, 400, 400);
  EXPECT_EQ(apart.connectorType, OBJ_JUMP);
  EXPECT_EQ(apart.exitPoint, 1);
}
