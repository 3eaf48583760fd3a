// The bundled alphabets, motifs and lace library as the build writes them into the program
// folder: headers, the glyph groups and their connection points, satin columns, the
// initial sets, joined script letters, the lace designs, and that the build is current.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "design/bytes.h"
#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

namespace {

std::vector<uint8_t> ReadProgramFile(const std::string& relativePath) {
  std::ifstream in(std::string(QV_PROGRAM_FOLDER) + "/" + relativePath, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct FileRecord {
  uint32_t offset;  // from the start of the records
  uint16_t type;
  int key;
  int number;
  int param32, param34, param36;
  std::vector<IntPoint> points;
};

// The record chain of a file image whose records begin at `header`; every link and size is
// bounded by the file, and the chain must run forwards to a next offset of 0.
bool ReadRecordChain(const std::vector<uint8_t>& file, uint32_t header, std::vector<FileRecord>* out) {
  if (file.size() < header + RECORD_MIN_BYTES) return false;
  const uint8_t* b = file.data() + header;
  const uint32_t size = static_cast<uint32_t>(file.size()) - header;
  for (uint32_t rec = 0;;) {
    if (rec % 4 != 0 || size - rec < RECORD_MIN_BYTES || RecPointCount(b, rec) < 0 || RecSize(b, rec) > size - rec)
      return false;
    FileRecord r{rec, RecType(b, rec), RecWord(b, rec, REC_UNDERLAY_DENSITY), RecNumber(b, rec),
                 RecWord(b, rec, REC_PARAM32), RecWord(b, rec, REC_PARAM34), RecWord(b, rec, REC_PARAM36), {}};
    for (int i = 0; i < RecPointCount(b, rec); ++i) r.points.push_back(IntPoint{RecPointX(b, rec, i), RecPointY(b, rec, i)});
    out->push_back(r);
    uint32_t next = RecNext(b, rec);
    if (next == 0) return true;
    if (next <= rec || next >= size) return false;
    rec = next;
  }
}

struct GlyphSet {
  std::vector<uint8_t> file;
  std::vector<FileRecord> records;
  std::map<int, std::vector<FileRecord>> glyphs;  // by key, code * 10 + variant
};

GlyphSet ReadGlyphSet(const std::string& relativePath) {
  GlyphSet set;
  set.file = ReadProgramFile(relativePath);
  EXPECT_TRUE(ReadRecordChain(set.file, GLYPH_FILE_HEADER_SIZE, &set.records)) << relativePath;
  for (const FileRecord& r : set.records) set.glyphs[r.key].push_back(r);
  return set;
}

bool SamePoint(IntPoint a, IntPoint b) { return a.x == b.x && a.y == b.y; }

bool SamePoints(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SamePoint);
}

bool HasSatin(const std::vector<FileRecord>& glyph) {
  for (const FileRecord& r : glyph)
    if (r.type == OBJ_SATIN) return true;
  return false;
}

struct AlphabetCase {
  const char* name;
  uint16_t alphabetClass;
  uint16_t minLetterSize;
};
const AlphabetCase kAlphabets[] = {
    {"Serif Block", 6, 35}, {"Simple Sans", 6, 35}, {"Swash Script", 6, 50}, {"Triad Monogram", 5, 75}};
const char* const kMotifs[] = {"Frames", "Ornaments"};
constexpr int kMotifPictures = 3;

std::string AlphabetPath(const char* name) { return std::string("Monogram Alphabets/") + name + ".mgm"; }
std::string MotifPath(const char* name) { return std::string("Monogram Motifs/") + name + ".mtf"; }

std::vector<std::string> AllGlyphSetPaths() {
  std::vector<std::string> paths;
  for (const AlphabetCase& a : kAlphabets) paths.push_back(AlphabetPath(a.name));
  for (const char* m : kMotifs) paths.push_back(MotifPath(m));
  return paths;
}

}  // namespace

TEST(BundledFilesTest, AlphabetsCarryTheirHeaderAndEveryGlyphGroupInOrder) {
  for (const AlphabetCase& a : kAlphabets) {
    SCOPED_TRACE(a.name);
    GlyphSet set = ReadGlyphSet(AlphabetPath(a.name));
    const uint8_t* h = set.file.data();
    ASSERT_GT(set.file.size(), GLYPH_FILE_HEADER_SIZE);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h + 96)), "MGMHEAD");
    EXPECT_NE(GetU16(h, 150), 0xE9B2);  // the short header: records at 179
    EXPECT_EQ(GetU16(h, 106), 1);       // one thread colour per glyph
    EXPECT_EQ(GetU16(h, 112), 60);      // satin density
    EXPECT_EQ(GetU16(h, 142), a.minLetterSize);
    EXPECT_EQ(GetU16(h, 144), a.alphabetClass);
    EXPECT_EQ(GetU16(h, 148), 400);
    ASSERT_FALSE(set.records.empty());
    EXPECT_EQ(set.records[0].param32, 400);  // base size
    EXPECT_EQ(set.records[0].param36, a.minLetterSize);

    // Records numbered from 1; keys in runs 310, 311, ... 1275, each run at least one record.
    std::vector<int> runs;
    for (size_t i = 0; i < set.records.size(); ++i) {
      EXPECT_EQ(set.records[i].number, static_cast<int>(i) + 1);
      if (runs.empty() || runs.back() != set.records[i].key) runs.push_back(set.records[i].key);
    }
    ASSERT_EQ(runs.size(), 582u);
    for (size_t g = 0; g < runs.size(); ++g)
      EXPECT_EQ(runs[g], static_cast<int>((GLYPH_FIRST_CODE + g / GLYPH_VARIANTS) * 10 + g % GLYPH_VARIANTS));
  }
}

TEST(BundledFilesTest, LeadInsStartAtTheirConnectionPointAndBodiesEndAtTheirExitPoint) {
  for (const std::string& path : AllGlyphSetPaths()) {
    SCOPED_TRACE(path);
    GlyphSet set = ReadGlyphSet(path);
    int base = GetU16(set.file.data(), 148);
    for (int code = GLYPH_FIRST_CODE; code <= GLYPH_LAST_CODE; ++code) {
      SCOPED_TRACE(code);
      const std::vector<FileRecord>& body = set.glyphs[code * 10];
      ASSERT_FALSE(body.empty());
      int exit = body.back().param34;
      ASSERT_GE(exit, 1);
      ASSERT_LE(exit, 5);
      for (const FileRecord& r : body) EXPECT_EQ(r.param34, exit);
      const FileRecord& connector = body.back();
      ASSERT_EQ(connector.points.size(), 2u);
      EXPECT_TRUE(connector.type == OBJ_JUMP || connector.type == OBJ_WALK);
      EXPECT_EQ(connector.points[1].y, -ConnectionPointOffset(exit, base));
      EXPECT_GE(connector.points[1].x, 0);
      for (int k = 1; k <= 5; ++k) {
        const std::vector<FileRecord>& lead = set.glyphs[code * 10 + k];
        ASSERT_GE(lead.size(), 1u);
        ASSERT_EQ(lead[0].points.size(), 2u);
        EXPECT_TRUE(SamePoint(lead[0].points[0], IntPoint{0, -ConnectionPointOffset(k, base)}));
        if (lead.size() == 2) {
          // A joined letter's lead-in: a walk onto a column that runs into the body, or a
          // walk that stays on the point and a jump-trim into the body.
          EXPECT_EQ(lead[0].type, OBJ_WALK);
          EXPECT_TRUE(lead[1].type == OBJ_SATIN || lead[1].type == OBJ_JUMP_TRIM);
          EXPECT_TRUE(SamePoint(lead[0].points[1], lead[1].points[0]));
          if (lead[1].type == OBJ_JUMP_TRIM) {
            EXPECT_TRUE(SamePoint(lead[1].points[1], body[0].points[0]));
          }
          continue;
        }
        ASSERT_EQ(lead.size(), 1u);
        EXPECT_EQ(lead[0].type, OBJ_JUMP);
        // Into the body's first point; a blank's lead-ins stay on their connection point.
        IntPoint to = body.size() == 1 ? lead[0].points[0] : body[0].points[0];
        EXPECT_TRUE(SamePoint(lead[0].points[1], to));
      }
    }
  }
}

TEST(BundledFilesTest, SatinColumnsHaveRailPairsThatNeverCross) {
  for (const std::string& path : AllGlyphSetPaths()) {
    SCOPED_TRACE(path);
    GlyphSet set = ReadGlyphSet(path);
    int satins = 0;
    for (const FileRecord& r : set.records) {
      EXPECT_TRUE(r.type == OBJ_SATIN || r.type == OBJ_JUMP || r.type == OBJ_JUMP_TRIM || r.type == OBJ_WALK) << r.number;
      for (const IntPoint& p : r.points) {
        EXPECT_LT(std::abs(p.x), 4000);
        EXPECT_LT(std::abs(p.y), 4000);
      }
      if (r.type != OBJ_SATIN) continue;
      ++satins;
      ASSERT_EQ(r.points.size() % 2, 0u) << r.number;
      ASSERT_GE(r.points.size(), 4u) << r.number;
      for (size_t k = 0; k + 3 < r.points.size(); k += 2) {
        Rung a{r.points[k], r.points[k + 1]};
        Rung b{r.points[k + 2], r.points[k + 3]};
        EXPECT_TRUE(RungPairIsSimple(a, b)) << "record " << r.number << " rung " << k / 2;
      }
    }
    EXPECT_GT(satins, 0);
  }
}

TEST(BundledFilesTest, EveryCharacterTheClassAcceptsIsDrawnAndTheSpaceIsOneWordSpace) {
  for (const AlphabetCase& a : kAlphabets) {
    SCOPED_TRACE(a.name);
    GlyphSet set = ReadGlyphSet(AlphabetPath(a.name));
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (a.alphabetClass != 5) letters += "abcdefghijklmnopqrstuvwxyz0123456789,.'!\"#$%&()*+-/:;=?@[\\]_`{|}";
    for (char c : letters) EXPECT_TRUE(HasSatin(set.glyphs[c * 10])) << c;
    const std::vector<FileRecord>& space = set.glyphs[' ' * 10];
    ASSERT_EQ(space.size(), 1u);
    EXPECT_EQ(space[0].type, OBJ_JUMP);
    EXPECT_TRUE(SamePoint(space[0].points[0], IntPoint{0, 0}));
    EXPECT_EQ(space[0].points[1].y, 0);
    EXPECT_GT(space[0].points[1].x, 200);
  }
}

TEST(BundledFilesTest, TheMonogramAlphabetHoldsLeftMiddleAndRightInitials) {
  GlyphSet set = ReadGlyphSet(AlphabetPath("Triad Monogram"));
  for (int c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(c);
    const std::vector<FileRecord>& left = set.glyphs[(c - 32) * 10];
    const std::vector<FileRecord>& middle = set.glyphs[c * 10];
    const std::vector<FileRecord>& right = set.glyphs[(c + 32) * 10];
    ASSERT_TRUE(HasSatin(left) && HasSatin(middle) && HasSatin(right));
    // The sets differ in shape: the rounded sides of the left and right initials.
    EXPECT_FALSE(SamePoints(left[0].points, middle[0].points));
    EXPECT_FALSE(SamePoints(right[0].points, left[0].points));
  }
}

TEST(BundledFilesTest, ScriptLettersJoinTheNextLetterByAWalk) {
  GlyphSet set = ReadGlyphSet(AlphabetPath("Swash Script"));
  int joined = 0;
  int aboveTheBaseline = 0;
  for (int c = 'a'; c <= 'z'; ++c) {
    const FileRecord& connector = set.glyphs[c * 10].back();
    if (connector.type == OBJ_WALK) ++joined;
    if (connector.param34 > 1) ++aboveTheBaseline;
  }
  EXPECT_GE(joined, 20);
  EXPECT_GE(aboveTheBaseline, 10);
  // Block alphabets leave every letter by a jump.
  GlyphSet block = ReadGlyphSet(AlphabetPath("Serif Block"));
  for (int c = 'a'; c <= 'z'; ++c) EXPECT_EQ(block.glyphs[c * 10].back().type, OBJ_JUMP) << char(c);
}

TEST(BundledFilesTest, MotifsHoldTheirPicturesFromTheLetterA) {
  for (const char* name : kMotifs) {
    SCOPED_TRACE(name);
    GlyphSet set = ReadGlyphSet(MotifPath(name));
    const uint8_t* h = set.file.data();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h + 96)), "MTFHEAD");
    EXPECT_EQ(GetU16(h, 146), kMotifPictures);
    EXPECT_GE(GetU16(h, 136), 92);  // radial density
    EXPECT_EQ(set.records[0].param32, GetU16(h, 148));
    for (int c = GLYPH_FIRST_CODE; c <= GLYPH_LAST_CODE; ++c)
      EXPECT_EQ(HasSatin(set.glyphs[c * 10]), c >= 'A' && c < 'A' + kMotifPictures) << c;
  }
}

TEST(BundledFilesTest, TheLaceLibraryIsADesignFileOfSmallDesigns) {
  std::vector<uint8_t> file = ReadProgramFile("LaceObjects.ldf");
  ASSERT_GT(file.size(), 182u);
  const uint8_t* h = file.data();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(h + 96), 7), "KAVRPP3");
  EXPECT_EQ(GetU16(h, 108), 1);  // inch units
  EXPECT_EQ(GetU16(h, 110), 3);
  // The stitch words are the start-up set, so reading the library leaves them as they were.
  const int startup[] = {60, 52, 125, 80, 80, 185, 0, 144, 180, 10, 20, 0, 72};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(GetU16(h, 112 + 2 * i), startup[i]) << 112 + 2 * i;

  std::vector<FileRecord> records;
  ASSERT_TRUE(ReadRecordChain(file, GLYPH_FILE_HEADER_SIZE, &records));
  uint32_t recordBytes = records.back().offset + RecordBytes(static_cast<int>(records.back().points.size()));
  EXPECT_EQ(file.size(), recordBytes + 182);
  EXPECT_LE(recordBytes, 28400u);  // fits the lace block, also as it is saved again
  EXPECT_EQ(records[0].type, OBJ_JUMP);
  EXPECT_EQ(records[0].number, 1);

  // Designs: the records between jump-trims, every one closed by a jump-trim.
  std::vector<std::vector<IntPoint>> designs(1);
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].type == OBJ_JUMP_TRIM) {
      designs.emplace_back();
      continue;
    }
    EXPECT_EQ(records[i].type, OBJ_WALK);
    for (const IntPoint& p : records[i].points) designs.back().push_back(p);
  }
  EXPECT_EQ(records.back().type, OBJ_JUMP_TRIM);
  designs.pop_back();
  EXPECT_GE(designs.size(), 4u);
  for (const std::vector<IntPoint>& d : designs) {
    ASSERT_GE(d.size(), 2u);
    EXPECT_LE(d.size(), 100u);
    EXPECT_NE(d.back().x, d.front().x);  // a span to stretch over each piece of the path
    EXPECT_EQ(d.back().y, d.front().y);  // ends on the path line, so repeats join
  }
}

TEST(BundledFilesTest, TheShippedFilesAreWhatTheGeneratorWrites) {
  std::vector<BundledFile> files;
  ASSERT_TRUE(BuildBundledAlphabets(QV_STROKE_FONT_DIR, &files));
  BuildBundledMotifs(&files);
  BuildBundledLaceLibrary(&files);
  EXPECT_EQ(files.size(), std::size(kAlphabets) + std::size(kMotifs) + 1);
  for (const BundledFile& f : files) EXPECT_TRUE(ReadProgramFile(f.relativePath) == f.bytes) << f.relativePath;
  // A missing font folder builds nothing.
  std::vector<BundledFile> none;
  EXPECT_FALSE(BuildBundledAlphabets("/nonexistent/fonts", &none));
  EXPECT_TRUE(none.empty());
}
