// Lettering test fixture: cache folder, panel recording, built glyph sets, bundled files.
#include "tests/support/lettering_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "design/bytes.h"
#include "design/core_state.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "files/files_globals.h"
#include "platform/panel_hooks.h"
#include "platform/sys.h"

// Gives lettering tests a known starting state, glyph sets built in memory, and readers for the
// result. SetUp records panel and alert traffic, redirects the cache folder and sets the view and
// letter globals; TearDown undoes the redirection and the hooks. Between them a test chooses an
// alphabet, through InstallGlyphSet or LoadBundled, and then calls LayOutText, which passes its
// input to the generator through globals. The readers walk the linked records in gDesign and
// return offsets into it or values read from it.
std::map<int, std::string> PanelLog::texts;
std::map<int, int> PanelLog::checks;
std::map<int, std::vector<std::string>> PanelLog::lists;
std::map<int, int> PanelLog::selections;

static void LogText(int id, const char* text) { PanelLog::texts[id] = text; }
static void LogCheck(int id, int checked) { PanelLog::checks[id] = checked; }
static void LogClear(int id) { PanelLog::lists[id].clear(); }
static int LogAdd(int id, const char* text) {
  // Returns the new entry's index, so the first entry after a clear gets 0 and the next gets 1.
  PanelLog::lists[id].push_back(text);
  return static_cast<int>(PanelLog::lists[id].size()) - 1;
}
static void LogSelect(int id, int index) { PanelLog::selections[id] = index; }

// The maps are static and outlive a test, so they are emptied before the hooks start to fill them.
// Remove only detaches the hooks and leaves the recorded values readable.
void PanelLog::Install() {
  texts.clear();
  checks.clear();
  lists.clear();
  selections.clear();
  SetPanelTextHook(LogText);
  SetPanelCheckHook(LogCheck);
  SetPanelListHooks(LogClear, LogAdd, LogSelect);
}

void PanelLog::Remove() {
  SetPanelTextHook(nullptr);
  SetPanelCheckHook(nullptr);
  SetPanelListHooks(nullptr, nullptr, nullptr);
}

// ---- Built glyph sets --------------------------------------------------------------

static std::vector<GlyphRecordShape> DefaultGlyph(int variant) {
  // Lead-in 1 starts on the baseline at y 0 and lead-in 3 at y -100, level with the top of the
  // default walk. All of them end at (10, 0), where that walk begins.
  if (variant > 0) {
    GlyphRecordShape lead;
    lead.type = OBJ_JUMP;
    lead.points = {{0, -50 * (variant - 1)}, {10, 0}};
    return {lead};
  }
  GlyphRecordShape stroke, exit;
  stroke.type = OBJ_WALK;
  stroke.points = {{10, 0}, {30, -100}};
  exit.type = OBJ_JUMP;
  exit.points = {{30, -100}, {40, 0}};
  return {stroke, exit};
}

// Works in two passes: the records are first built one by one, because the block's size and the
// next offsets are known only when all of them exist. They are then copied into one block and
// linked, and the header and block are entered in the list.
void InstallGlyphSet(const GlyphTable& table, const GlyphSetOptions& options, bool motif) {
  std::vector<Bytes> records;
  for (int code = GLYPH_FIRST_CODE; code <= GLYPH_LAST_CODE; ++code)
    for (int variant = 0; variant < GLYPH_VARIANTS; ++variant) {
      auto found = table.find({code, variant});
      // A listed glyph replaces the default as a whole; the two are not merged.
      std::vector<GlyphRecordShape> glyph = found != table.end() ? found->second : DefaultGlyph(variant);
      for (const GlyphRecordShape& g : glyph) {
        int n = static_cast<int>(g.points.size());
        // Zero filled, so a word that is not set below reads as 0.
        Bytes r(RecordBytes(n), 0);
        uint8_t* b = r.data();
        // Record numbers start at 1 and run on through the whole set; they do not restart for each
        // glyph.
        SetRecWord(b, 0, REC_NUMBER, static_cast<int>(records.size()) + 1);
        SetRecWord(b, 0, REC_POINT_COUNT, n);
        SetRecWord(b, 0, REC_TYPE, g.type);
        SetRecWord(b, 0, REC_DENSITY, g.density);
        SetRecWord(b, 0, REC_STITCH_LENGTH, g.stitchLength);
        SetRecWord(b, 0, REC_COLUMN_WIDTH, g.columnWidth);
        SetRecWord(b, 0, REC_PATTERN, g.pattern);
        SetRecWord(b, 0, REC_COLOUR_CHANGE, g.colourChange);
        // The glyph key: 'A' (65) with variant 2 gives 652.
        SetRecWord(b, 0, REC_UNDERLAY_DENSITY, code * 10 + variant);
        SetRecWord(b, 0, REC_FLAGS, g.flags);
        // The parameter words lie two bytes apart, so k = 0 to 4 reaches param32, 34, 36, 38 and
        // 40.
        for (int k = 0; k < 5; ++k) SetRecWord(b, 0, static_cast<RecordField>(REC_PARAM32 + 2 * k), g.params[k]);
        // Must follow the loop, which has just written params[1] to the same word. For a body the
        // connection wins; a lead-in keeps params[1].
        if (variant == 0) SetRecWord(b, 0, REC_PARAM34, g.connection);
        for (int i = 0; i < n; ++i) SetRecPoint(b, 0, i, g.points[i].first, g.points[i].second);
        records.push_back(r);
      }
    }
  // The set's first record also carries the base size and the minimum size, so params[0] and
  // params[2] given for that record are overwritten.
  SetRecWord(records[0].data(), 0, REC_PARAM32, options.baseSize);
  SetRecWord(records[0].data(), 0, REC_PARAM36, options.minLetterSize);

  uint32_t size = 0;
  for (const Bytes& r : records) size += static_cast<uint32_t>(r.size());
  // The 64 extra bytes after the last record are counted in the sizes stored in the lists below.
  uint8_t* block = static_cast<uint8_t*>(AllocFixedBlock(size + 64));
  uint32_t offset = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    std::memcpy(block + offset, records[i].data(), records[i].size());
    // Next offsets count from the start of the block, and the last record gets 0. Two records of
    // 120 and 140 bytes get 120 and 0. The link is set after the copy, which would otherwise
    // overwrite it.
    uint32_t next = i + 1 < records.size() ? offset + static_cast<uint32_t>(records[i].size()) : 0;
    SetRecNext(block, offset, next);
    offset += static_cast<uint32_t>(records[i].size());
  }
  uint8_t* header = static_cast<uint8_t*>(AllocFixedBlock(GLYPH_HEADER_SIZE));
  PutU16(header, GH_CONVERTED_MARK, GLYPH_CONVERTED_MARK);
  PutU16(header, GH_COLOUR_COUNT, options.colourCount);
  PutU16(header, GH_SATIN_DENSITY, 60);
  PutU16(header, GH_COLUMN_DENSITY, 52);
  PutU16(header, GH_COLUMN_WIDTH, 80);
  PutU16(header, GH_FILL_DENSITY, 144);
  PutU16(header, GH_RADIAL_DENSITY, 80);
  PutU16(header, GH_MIN_LETTER_SIZE, options.minLetterSize);
  PutU16(header, GH_ALPHABET_CLASS, options.alphabetClass);
  PutU16(header, GH_VARIANT_COUNT, options.variantCount);
  PutU16(header, GH_BASE_SIZE, options.baseSize);

  int i = options.listIndex;
  if (motif) {
    gMotifHeaders[i] = header;
    gMotifRecordBuffers[i] = block;
    gMotifRecordSizes[i] = size + 64;
    std::snprintf(gMotifNames[i], CATALOGUE_NAME_CHARS, "%s", options.name);
    // The count only grows: index 2 in an empty list makes it 3, while replacing entry 0 of three
    // leaves it at 3.
    if (gMotifCount <= i) gMotifCount = static_cast<uint16_t>(i + 1);
    gMotifListCount = gMotifCount;
    gMotifHeader = header;
    gMotifRecords = block;
  } else {
    gAlphabetHeaders[i] = header;
    gAlphabetRecordBuffers[i] = block;
    gAlphabetRecordSizes[i] = size + 64;
    std::snprintf(gAlphabetNames[i], CATALOGUE_NAME_CHARS, "%s", options.name);
    if (gAlphabetCount <= i) gAlphabetCount = static_cast<uint16_t>(i + 1);
    // The alphabet pointers and the general glyph pointers have to name the same set.
    // IndexAlphabet takes no argument and finds the set through globals, so it runs after they are
    // set.
    gAlphabetHeader = gGlyphHeader = header;
    gAlphabetRecords = gGlyphRecords = block;
    IndexAlphabet();
  }
}

// ---- Fixture -----------------------------------------------------------------------

void LetteringTest::SetUp() {
  CoreTest::SetUp();
  ScriptedUi::Install();
  PanelLog::Install();
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // The value is copied before setenv can invalidate the pointer. The flag tells a variable that
  // was unset from one that was set but empty.
  savedCache = {cache != nullptr, cache ? cache : ""};
  cacheHome = MakeTempFolder("cache");
  setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
  CommitStartJump();
  // The view holds the grid centre in steps of four design units: 800 and 600 become 200 and 150.
  gView.gridCentreX = kCentreX / 4;
  gView.gridCentreY = kCentreY / 4;
  gView.scrollX = gView.scrollY = 0;
  gLetterSize = 100;
  gLayoutTarget = LAYOUT_TEXT;
}

// The variable is restored before its folder is deleted, so it does not name a folder that is
// gone. The base fixture goes last, mirroring SetUp.
void LetteringTest::TearDown() {
  if (savedCache.first) setenv("XDG_CACHE_HOME", savedCache.second.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
  RemoveTree(cacheHome);
  PanelLog::Remove();
  ScriptedUi::Remove();
  CoreTest::TearDown();
}

// The program folder is set before the load, which is not given a path by this call.
void LetteringTest::LoadBundled(const char* alphabet) {
  std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", QV_PROGRAM_FOLDER);
  LoadAlphabetsAndMotifs(nullptr);
  ChooseAlphabet(alphabet);
}

// The first entry with the name wins. An unknown name fails the test without stopping it and
// leaves the former choice in place.
void LetteringTest::ChooseAlphabet(const char* alphabet) {
  for (int i = 0; i < gAlphabetCount; ++i)
    if (std::strcmp(gAlphabetNames[i], alphabet) == 0) {
      gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[i];
      gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[i];
      gAlphabetSelection = static_cast<int16_t>(i);
      IndexAlphabet();
      return;
    }
  ADD_FAILURE() << "no bundled alphabet " << alphabet;
}

// Text longer than gLetteringText is cut to fit. The target is set again here, so a test that
// changed it still gets its text laid out as text.
void LetteringTest::LayOutText(const char* text) {
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text);
  gLayoutTarget = LAYOUT_TEXT;
  BuildLettering(nullptr, nullptr);
}

std::vector<uint32_t> LetteringTest::Records() {
  std::vector<uint32_t> out;
  // The walk below takes offset 0 as its first record, so an empty list has to be caught first.
  if (ListIsEmpty(gDesign, gDesignSize)) return out;
  uint32_t limit = ListStepLimit(gDesignSize);
  // The step limit ends the walk even if damaged links form a loop.
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    out.push_back(rec);
  return out;
}

std::vector<uint32_t> LetteringTest::RecordsOfType(uint16_t type) {
  std::vector<uint32_t> out;
  for (uint32_t rec : Records())
    if (RecType(gDesign, rec) == type) out.push_back(rec);
  return out;
}

// The marker's density word holds the number of its last member. With 7 there, the records after
// the marker are taken until one numbered 8 or more, or the end of the list. This relies on the
// numbers rising in list order. LIST_END, as for a marker that was not found, gives no members.
std::vector<uint32_t> LetteringTest::BlockMembers(uint32_t marker) {
  std::vector<uint32_t> out;
  if (marker == LIST_END) return out;
  int last = RecWord(gDesign, marker, REC_DENSITY);
  for (uint32_t rec = ListNext(gDesign, gDesignSize, marker); rec != LIST_END && RecNumber(gDesign, rec) <= last;
       rec = ListNext(gDesign, gDesignSize, rec))
    out.push_back(rec);
  return out;
}

// The slots are the x values from point 5 on: a marker of eight points yields three, one of five
// or fewer yields none.
std::vector<int> LetteringTest::MarkerSlots(uint32_t marker) {
  std::vector<int> codes;
  for (int i = 5; i < RecPointCount(gDesign, marker); ++i) codes.push_back(RecPointX(gDesign, marker, i));
  return codes;
}

// A log that does not exist gives an empty string, the same as an empty log.
std::string LetteringTest::TraceText() {
  std::ifstream in(GetCacheFolder() + "/Quorvel.log");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
