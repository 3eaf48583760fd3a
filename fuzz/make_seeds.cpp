// Writes the seed inputs of the fuzz targets: small sound alphabet, motif, design and style
// images, and the machine files every encoder makes of one small design.
#include <cstdio>
#include <filesystem>
#include <string>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_params.h"
#include "files/export.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "lettering/style_files.h"
#include "tests/support/glyph_fixture.h"

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  std::string out = argv[1];
  std::vector<Bytes> three = {GlyphRecordImage(1, 310, 2), GlyphRecordImage(2, 311, 3), GlyphRecordImage(3, 312, 2)};
  GlyphFileLayout layout;
  WriteBytes(out + "/alphabet/minimal", BuildGlyphFile(layout, MinimalAlphabetRecords()));
  WriteBytes(out + "/alphabet/three", BuildGlyphFile(layout, three));
  layout.tag = "MGM1HED";
  WriteBytes(out + "/alphabet/one", BuildGlyphFile(layout, three));
  layout.tag = "MGMHEAD";
  layout.shifted = true;
  layout.layoutMark = 0xE9B2;
  WriteBytes(out + "/alphabet/shifted", BuildGlyphFile(layout, three));
  GlyphFileLayout motif;
  motif.tag = "MTFHEAD";
  WriteBytes(out + "/motif/three", BuildGlyphFile(motif, three));
  motif.tag = "MTF1HED";
  WriteBytes(out + "/motif/one", BuildGlyphFile(motif, MinimalAlphabetRecords()));

  ResetCoreState();
  BuildDesignFileHeader();
  CommitStartJump();
  SetNewObjectDefaults(OBJ_WALK);
  SetRecPoint(gNewObject, 0, 0, 10, 10);
  SetRecPoint(gNewObject, 0, 1, 90, 40);
  CommitNewObject(2);
  SetNewObjectDefaults(OBJ_COMPLEX_FILL);
  for (int i = 0; i < 4; ++i) SetRecPoint(gNewObject, 0, i, (i % 2) * 100, (i / 2) * 100);
  CommitNewObject(4);
  PackDesignForFile();
  Bytes image(gDesign, gDesign + gFreeOffset + 182);
  image.insert(image.begin(), 0);  // filter entry 0: a design file
  WriteBytes(out + "/design/walk_and_fill", image);
  image[1 + 102] = '1';  // the oldest version: complex fills get their gradient words
  WriteBytes(out + "/design/version1", image);

  // Machine files of a design with a jump, a colour change and long stitches.
  ResetCoreState();
  CommitStartJump();
  const int moves[3][5] = {{OBJ_WALK, 0, 0, 300, 200}, {OBJ_JUMP, 300, 200, -200, 100}, {OBJ_WALK, -200, 100, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    const int* m = moves[i];
    SetNewObjectDefaults(static_cast<uint16_t>(m[0]));
    SetNewObjectWord(REC_COLOUR_CHANGE, i == 2 ? 1 : 0);
    SetRecPoint(gNewObject, 0, 0, m[1], m[2]);
    SetRecPoint(gNewObject, 0, 1, m[3], m[4]);
    CommitNewObject(2);
  }
  struct Seed {
    uint16_t format;
    const char* path;
    int formatByte;  // the byte-pair target's first byte picks the format; -1 none
  } seeds[] = {{FMT_DST, "/dst_import/walks", -1},    {FMT_JEF, "/byte_pair_import/jef", 0},
               {FMT_SEW, "/byte_pair_import/sew", 1}, {FMT_EXP, "/byte_pair_import/exp", 2},
               {FMT_PES, "/pes_import/walks", -1}};
  for (const Seed& seed : seeds) {
    RegenerateStitchList();
    uint32_t freeOffset = gFreeOffset;
    gFreeOffset = 0;
    gOutputFormat = seed.format;
    ExportStitchFile();
    gFreeOffset = freeOffset;
    Bytes file(gStitchFileBuffer, gStitchFileBuffer + StitchExportLength());
    if (seed.formatByte >= 0) file.insert(file.begin(), static_cast<uint8_t>(seed.formatByte));
    WriteBytes(out + seed.path, file);
  }
  // Styles as the program saves them, one of one layer and one of every layer.
  std::filesystem::create_directories(out + "/style");
  std::snprintf(gStylesFolder, sizeof gStylesFolder, "%s/style/", out.c_str());
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", "AB");
  std::snprintf(gLetteringSlots[2].text, sizeof gLetteringSlots[2].text, "%s", "Anna");
  std::snprintf(gLetteringSlots[2].alphabetText, sizeof gLetteringSlots[2].alphabetText, "%s", "Missing Font");
  gLetteringSlots[2].letteringMode = LETTERING_NAMES;
  std::snprintf(gStyleName, sizeof gStyleName, "%s", "single");
  SaveSingleLayerStyle(nullptr);
  std::snprintf(gStyleName, sizeof gStyleName, "%s", "multi");
  SaveMultiLayerStyle(nullptr);

  // An 8-bit BMP of 5 x 3 pixels with a grey palette (rows padded to 8 bytes).
  Bytes bmp(14 + 40 + 1024 + 3 * 8, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 14 + 40 + 1024);
  put32(14, 40), put32(18, 5), put32(22, 3);
  bmp[26] = 1, bmp[28] = 8;
  put32(38, 2835), put32(42, 2835), put32(46, 256);
  for (int i = 0; i < 256; ++i) bmp[54 + 4 * i] = bmp[55 + 4 * i] = bmp[56 + 4 * i] = static_cast<uint8_t>(i);
  for (int i = 0; i < 24; ++i) bmp[1078 + i] = static_cast<uint8_t>(i * 10);
  WriteBytes(out + "/bmp/grey", bmp);
  FreeCoreBlocks();
  return 0;
}
