// Definitions of the lettering layout, block and slot globals and their start-up values.
#include <cstring>

#include "lettering/lettering_globals.h"
#include "platform/sys.h"

// Storage for the lettering globals, which hold the layout settings, the work list, the letter
// ends and the slots. Static storage starts zeroed, so the values that differ from zero, such as
// gKeepGlyphTrims and gCentreLettering, exist only after SetLayoutStartupDefaults has run. That
// function also releases the work list, so it discards a line already laid out there.
uint16_t gMotifWidth;
char gMotifVariantLetter;
uint16_t gImportedMotif;
uint16_t gKeepGlyphTrims;
uint16_t gUnderlayOn;
uint16_t gStitchSelector;
int16_t gLetterNudge[LETTER_NUDGE_COUNT];
int16_t gPartNudge[LETTER_NUDGE_COUNT];
uint16_t gPartTransformFlags;
uint16_t gCentreLettering;
float gRotationAngle;
uint16_t gSelectedPart;
uint16_t gClickDragMode;

uint16_t gLetteringCharCount;
uint8_t* gLetteringWork;
uint32_t gLetteringWorkCount;
uint32_t gLetteringWorkLast;
uint32_t gLetteringWorkFree;
uint32_t gLetterEnds[LETTER_END_CAPACITY];
int16_t gLetterEndCount;

LetteringSlot gLetteringSlots[LETTERING_SLOT_COUNT];
uint16_t gSlotDefaultsPending;

void SetLayoutStartupDefaults() {
  gMotifWidth = 0;
  gMotifVariantLetter = 0;
  gImportedMotif = 0;
  gKeepGlyphTrims = 1;
  gUnderlayOn = 0;
  gStitchSelector = 0;
  std::memset(gLetterNudge, 0, sizeof gLetterNudge);
  std::memset(gPartNudge, 0, sizeof gPartNudge);
  gPartTransformFlags = 0;
  gCentreLettering = 1;
  gRotationAngle = 0.0f;
  gSelectedPart = PART_MONO_NAME;
  gClickDragMode = 0;

  gLetteringCharCount = 0;
  // Released before the pointer is cleared, or the block would be lost. The counters are zeroed
  // with it, since they describe records in that block.
  FreeFixedBlock(gLetteringWork);
  gLetteringWork = nullptr;
  gLetteringWorkCount = gLetteringWorkLast = gLetteringWorkFree = 0;
  std::memset(gLetterEnds, 0, sizeof gLetterEnds);
  gLetterEndCount = 0;

  std::memset(gLetteringSlots, 0, sizeof gLetteringSlots);
  gSlotDefaultsPending = 1;
}
