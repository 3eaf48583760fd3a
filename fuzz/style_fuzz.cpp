// Fuzz target: a style file through the style list's checks and, when it is listed, through
// applying it (single-layer into the live lettering, multi-layer into every layer's slot with
// the alphabet and motif substitutions) against the bundled catalogue, then the lettering it
// leaves laid out, regenerated and exported.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/style_files.h"
#include "fuzz/road.h"
#include "platform/sys.h"

static std::string gStyleFolder;
static std::string gStyleFile;
static LetteringSlot gStartSlots[LETTERING_SLOT_COUNT];

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  char folder[] = "/tmp/qv-style-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  std::snprintf(gStylesFolder, sizeof gStylesFolder, "%s/", folder);
  gStyleFolder = folder;
  gStyleFile = gStyleFolder + "/Fuzzed.sty";
  std::atexit([] {
    std::remove(gStyleFile.c_str());
    std::remove(gStyleFolder.c_str());
  });
  std::memcpy(gStartSlots, gLetteringSlots, sizeof gStartSlots);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > STYLE_FILE_MAX_BYTES + 1) return 0;
  FILE* f = std::fopen(gStyleFile.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  // Every run starts from the same slots and live lettering.
  std::memcpy(gLetteringSlots, gStartSlots, sizeof gLetteringSlots);
  gSlotDefaultsPending = 1;
  ShowSlotInPanel(nullptr, 1);
  ListStyles(nullptr);
  if (gStyleCount > 1) {
    ApplyStyle(nullptr, 1);
    uint32_t sum = static_cast<uint32_t>(std::strlen(gLetteringText)) + gLetterSize + gMotifSize;
    for (int layer = 1; layer <= gLayerCount; ++layer)
      sum += static_cast<uint32_t>(std::strlen(gLetteringSlots[layer].text)) + gLetteringSlots[layer].letterSize;
    (void)sum;
    // The applied style laid out as the program does next: its text, then its motif.
    ClearFuzzedLayer();
    uint16_t target = gLayoutTarget, style = gStyleId;
    char text[sizeof gLetteringText];
    std::memcpy(text, gLetteringText, sizeof text);
    text[sizeof text - 1] = '\0';
    LayOutInStyles(target == LAYOUT_MOTIF ? LAYOUT_MOTIF : LAYOUT_TEXT, text, &style, 1);
    if (target != LAYOUT_MOTIF) LayOutInStyles(LAYOUT_MOTIF, text, &style, 1);
    ClearFuzzedLayer();
  }
  return 0;
}
