// Fixture and builders of the lettering tests: a clean core with layer 1's start jump, a
// private cache folder for the layout trace, recorded alerts and panel writes, glyph sets
// built record by record, and the bundled alphabets and motifs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "design/object_list.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

// What the lettering wrote into the panel: texts and check marks by control id, list entries
// and the selected entry of each list.
struct PanelLog {
  static std::map<int, std::string> texts;
  static std::map<int, int> checks;
  static std::map<int, std::vector<std::string>> lists;
  static std::map<int, int> selections;
  static void Install();
  static void Remove();
};

// One glyph record of a built glyph set, in glyph units.
struct GlyphRecordShape {
  uint16_t type = OBJ_WALK;
  std::vector<std::pair<int, int>> points;
  int density = 0;
  int stitchLength = 0;
  int columnWidth = 0;
  int pattern = 0;
  int colourChange = 0;
  int flags = 0;
  int connection = 1;  // param34 of a body record: where the next letter starts
  int params[5] = {0, 0, 0, 0, 0};  // param32..param40 (param34 of a body is its connection)
};

// The records of each glyph (code, variant) of a built set. A glyph that is not listed gets
// the default letter: lead-in k a jump from connection point k, (0, -50 (k - 1)), to (10, 0);
// body a walk from (10, 0) up to (30, -100), then a jump down to (40, 0), connection point 1.
using GlyphTable = std::map<std::pair<int, int>, std::vector<GlyphRecordShape>>;

struct GlyphSetOptions {
  uint16_t alphabetClass = 4;
  uint16_t colourCount = 1;
  uint16_t baseSize = 100;
  uint16_t minLetterSize = 40;
  uint16_t variantCount = 0;
  const char* name = "Test Block";
  int listIndex = 0;  // its entry in the alphabet or motif list
};

// Builds the set into fixed blocks and makes it entry `listIndex` of the alphabet list (chosen
// and indexed) or, with `motif`, of the motif list (chosen).
void InstallGlyphSet(const GlyphTable& table, const GlyphSetOptions& options, bool motif = false);

class LetteringTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads the bundled alphabets and motifs and makes `alphabet` the chosen one.
  void LoadBundled(const char* alphabet);
  // Makes the loaded alphabet of that name the chosen one and indexes it.
  void ChooseAlphabet(const char* alphabet);
  // Lays out `text` as the text in the current layer.
  void LayOutText(const char* text);
  // The records of the current layer in list order.
  std::vector<uint32_t> Records();
  // Offsets of the records of `type` in list order.
  std::vector<uint32_t> RecordsOfType(uint16_t type);
  // The members of the block whose marker is at `marker`, and a lettering marker's slots.
  std::vector<uint32_t> BlockMembers(uint32_t marker);
  std::vector<int> MarkerSlots(uint32_t marker);
  // The trace file's text.
  std::string TraceText();
  std::string cacheHome;
  std::pair<bool, std::string> savedCache;
};

// The grid centre the fixture sets, in design units.
constexpr int kCentreX = 800;
constexpr int kCentreY = 600;
