// Writes the seed inputs of the fuzz targets: small sound alphabet, motif and design images.
#include <cstdio>
#include <string>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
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
  FreeCoreBlocks();
  return 0;
}
