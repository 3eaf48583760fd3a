// The rest of the road a file takes in the program once a reader has accepted it: the bundled
// catalogue loaded at start-up, layouts of the text, the motif or the imported design in
// several styles, the regeneration of the layer, and every machine-format encoder.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "files/export.h"
#include "files/files_globals.h"
#include "fuzz/fuzz_core.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/lettering_work.h"
#include "platform/sys.h"

// The start-up state with the bundled catalogue, and a private cache folder so that the
// layout trace goes nowhere near the user's.
inline void StartFuzzedRoad() {
  StartFuzzedCore();
  static char cache[] = "/tmp/qv-fuzz-cache-XXXXXX";
  if (mkdtemp(cache) == nullptr) std::abort();
  setenv("XDG_CACHE_HOME", cache, 1);
  std::atexit([] {
    std::string command = std::string("rm -rf '") + cache + "'";
    if (std::system(command.c_str()) != 0) return;
  });
  std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", QV_FUZZ_PROGRAM_FOLDER);
  LoadAlphabetsAndMotifs(nullptr);
  InitialiseSlots();
  gView.gridCentreX = 200;
  gView.gridCentreY = 150;
}

// Layer 1 back to its start jump alone.
inline void ClearFuzzedLayer() {
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  std::memset(gDesign, 0, gFreeOffset < gDesignSize ? gFreeOffset + RECORD_MIN_BYTES : gDesignSize);
  CommitStartJump();
  gSelectionFirst = gSelectionLast = 0;
  gInsertMode = 0;
}

// The layer regenerated and sent through every encoder, as Save does for each format.
inline void RegenerateAndExportEveryFormat() {
  RegenerateStitchList();
  const uint16_t formats[] = {FMT_DST, FMT_DST_ALT, FMT_DAT, FMT_DAT_ALT, FMT_EXP,
                              FMT_SEW, FMT_PES,     FMT_JEF, FMT_EXP_DECO, FMT_JEF_PLUS};
  uint32_t freeOffset = gFreeOffset;
  gFreeOffset = 0;
  for (uint16_t format : formats) {
    gOutputFormat = format;
    gRecordCount = 0;
    ExportStitchFile();
  }
  gFreeOffset = freeOffset;
  gOutputFormat = FMT_DST;
  gRecordCount = 0;
}

// Lays out the current layout target once per style of `styles` (`count` of them), the text
// `text` for text targets, and regenerates and exports after the last.
inline void LayOutInStyles(uint16_t target, const char* text, const uint16_t* styles, int count) {
  for (int i = 0; i < count; ++i) {
    gStyleId = styles[i];
    gLayoutTarget = target;
    std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text);
    BuildLettering(nullptr, nullptr);
    FreeLetteringWork();
  }
  RegenerateAndExportEveryFormat();
  gStyleId = STYLE_PLAIN;
}

// A sample of the styles: plain, arcs and slants, and monogram arrangements.
inline constexpr uint16_t kFuzzedStyles[] = {STYLE_PLAIN, STYLE_ARC_BEND, STYLE_DOUBLE_ARC, STYLE_SLANT_UP,
                                             STYLE_MONO_M, STYLE_MONO_S, STYLE_MONO_821};
inline constexpr int kFuzzedStyleCount = static_cast<int>(sizeof kFuzzedStyles / sizeof kFuzzedStyles[0]);
