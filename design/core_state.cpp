// Definitions of the design-model globals, the fixed blocks and the start-up state.
#include "design/core_state.h"

#include <cstring>

#include "design/complex_fill.h"
#include "design/curve_sampling.h"
#include "design/fill_patterns.h"
#include "design/object_clipboard.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/thread_colours.h"
#include "design/undo.h"
#include "lettering/lettering_state.h"
#include "files/files_globals.h"
#include "files/trace_picture_file.h"
#include "platform/sys.h"
#include "platform/ui_hooks.h"

// Holds the storage behind the design model and carries it through allocation, start-up values and
// release. The large buffers are fixed blocks reached through pointers, while tables and settings
// are plain arrays and scalars. gDesign and gMergedDesign only point into gLayerBuffers and own
// nothing. ResetCoreState frees, allocates and then assigns the defaults, in that order;
// CommitStartJump can then give the empty list its first record.
uint8_t* gLayerBuffers[LAYER_BUFFER_COUNT];
uint8_t* gMergedDesign;
uint8_t* gLaceLibrary;
uint8_t* gCatalogue;
StitchPoint* gStitchList;
uint8_t* gStitchFileBuffer;
uint8_t* gWorkBuffer;
uint8_t* gStyleBuffer;
uint32_t gStyleBufferSize;
uint8_t* gStyleRecordBlock;

uint8_t* gDesign;
uint32_t gDesignSize;
uint32_t gLastObjectOffset;
uint32_t gFreeOffset;
uint8_t gNewObject[NEW_OBJECT_BYTES];
int16_t gSelectionFirst;
int16_t gSelectionLast;
int16_t gSelectedBlock;
uint16_t gSelectStepMode;
int16_t gInsertMode;
uint32_t gInsertAfterOffset;
uint32_t gInsertNextOffset;
uint32_t gInsertAnchorOffset;
int16_t gCurrentLayer;
int16_t gLayerCount;
uint32_t gStitchCount;
uint32_t gRecordCount;

StitchParams gStitchParams;
uint16_t gUnits;
uint16_t gFeatherInside;
uint16_t gFeatherOutside;
uint16_t gFillGradientStart;
uint16_t gFillGradient;
uint16_t gLacePattern;
uint16_t gOutlineThinning;
int16_t gIndexCode;
int16_t gIndexVariant;

uint16_t gSlotThreadNumbers[SLOT_TABLE_LAYERS][THREAD_TABLE_SIZE];
ColorRef gSlotThreadColours[SLOT_TABLE_LAYERS][THREAD_TABLE_SIZE];
uint16_t gSlotColourGroup[SLOT_TABLE_LAYERS];
int16_t gColourCounter;
ColorRef gThreadColours[THREAD_CHART_SIZE];
ColorRef gThreadColourCopy[THREAD_CHART_SIZE];
int16_t gThreadChartNumbers[THREAD_CHART_SIZE];
uint16_t gThreadNumbers[32];
uint16_t gColourChartMode;

float gDesignModified;
DesignSnapshot gUndoSnapshots[LAYER_BUFFER_COUNT][UNDO_DEPTH];
DesignSnapshot gRedoSnapshots[LAYER_BUFFER_COUNT][REDO_DEPTH];

ViewState gView;
uint16_t gGridShown;

// The size is in bytes whatever T is: STITCH_LIST_BYTES, 4,000,000, makes room for 1,000,000
// StitchPoint entries of four bytes.
template <typename T>
static T* AllocBlock(uint32_t size) {
  return static_cast<T*>(AllocFixedBlock(size));
}

void AllocateCoreBlocks() {
  for (uint8_t*& buffer : gLayerBuffers) buffer = AllocBlock<uint8_t>(DESIGN_BUFFER_SIZE);
  // An alias of entry 50, so FreeCoreBlocks releases this memory through the array and only clears
  // the pointer.
  gMergedDesign = gLayerBuffers[MERGED_BUFFER_INDEX];
  gLaceLibrary = AllocBlock<uint8_t>(LACE_LIBRARY_SIZE);
  gCatalogue = AllocBlock<uint8_t>(CATALOGUE_SIZE);
  gStitchList = AllocBlock<StitchPoint>(STITCH_LIST_BYTES);
  gStitchFileBuffer = AllocBlock<uint8_t>(STITCH_FILE_BUFFER_SIZE);
  gWorkBuffer = AllocBlock<uint8_t>(WORK_BUFFER_SIZE);
  // gStyleBuffer may later point to another block; gStyleRecordBlock keeps the address that has to
  // be freed.
  gStyleRecordBlock = gStyleBuffer = AllocBlock<uint8_t>(STYLE_RECORD_SIZE);
  gStyleBufferSize = gStyleBuffer ? STYLE_RECORD_SIZE : 0;
  gDesign = gLayerBuffers[0];
  // Size 0 after a failed allocation, so that the size never promises room behind a null pointer.
  gDesignSize = gDesign ? DESIGN_BUFFER_SIZE : 0;
}

void FreeCoreBlocks() {
  DiscardAllSnapshots();
  FreeObjectClipboard();
  FreePictureForTracing();
  FreeLetteringBlocks();
  for (uint8_t*& buffer : gLayerBuffers) {
    FreeFixedBlock(buffer);
    // Cleared at once so that a second call cannot hand the same address to FreeFixedBlock again.
    buffer = nullptr;
  }
  // The lettering blocks went first: gStyleBuffer is back on the start-up style block.
  void* blocks[] = {gLaceLibrary, gCatalogue, gStitchList, gStitchFileBuffer, gWorkBuffer, gStyleRecordBlock};
  for (void* block : blocks) FreeFixedBlock(block);
  gMergedDesign = gLaceLibrary = gCatalogue = gStitchFileBuffer = gWorkBuffer = gStyleBuffer = nullptr;
  gStyleRecordBlock = nullptr;
  gStyleBufferSize = 0;
  gStitchList = nullptr;
  gDesign = nullptr;
  gDesignSize = 0;
}

void SetDesignStartupDefaults() {
  gLastObjectOffset = gFreeOffset = 0;
  std::memset(gNewObject, 0, sizeof gNewObject);
  gSelectionFirst = gSelectionLast = gSelectedBlock = 0;
  gSelectStepMode = 0;
  gInsertMode = 0;
  gInsertAfterOffset = gInsertNextOffset = gInsertAnchorOffset = 0;
  // Layers count from 1 and buffers from 0: layer 1 is gLayerBuffers[0], the buffer
  // AllocateCoreBlocks puts in gDesign.
  gCurrentLayer = 1;
  gLayerCount = 15;
  gStitchCount = gRecordCount = 0;

  gStitchParams = kStartupStitchParams;
  gUnits = UNITS_INCH;
  gFeatherInside = 40;
  gFeatherOutside = 160;
  gFillGradientStart = 100;
  gFillGradient = 5;
  gLacePattern = 1;
  gOutlineThinning = 0;
  gIndexCode = gIndexVariant = 0;

  std::memset(gSlotThreadNumbers, 0, sizeof gSlotThreadNumbers);
  std::memset(gSlotThreadColours, 0, sizeof gSlotThreadColours);
  std::memset(gSlotColourGroup, 0, sizeof gSlotColourGroup);
  gColourCounter = 0;
  SetDefaultPalette();
  gColourChartMode = 1;

  gDesignModified = 0.0f;
  // Zeroes scroll, drawing area and grid centre. With zoomMultiplier at 1 the curve sampler uses
  // its 10-unit spacing, above 1 it uses 5.
  gView = {};
  gView.zoomDivisor = 4;
  gView.zoomMultiplier = 1;
  gView.gridSize = 500;
  gGridShown = 1;

  SetCurveSamplingDefaults();
  SetStitchStartupDefaults();
  SetComplexFillStartupDefaults();
  ResetFillDirection();
}

// Frees first because AllocateCoreBlocks overwrites the pointers without looking at them, which
// would leak the old blocks.
void ResetCoreState() {
  FreeCoreBlocks();
  AllocateCoreBlocks();
  SetDesignStartupDefaults();
  SetWholeDesignStartupDefaults();
  ResetAlertState();
  ResetLetteringState();
  SetFilesStartupDefaults();
}

// Rewinds the offsets and counters so that the jump starts a list instead of extending one, then
// builds the record in gNewObject and passes on CommitNewObject's result. DesignIsMetric reads the
// unit mark from this first record.
int CommitStartJump() {
  gStitchCount = gRecordCount = 0;
  gLastObjectOffset = gFreeOffset = 0;
  SetNewObjectNumber(1);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
  SetNewObjectDefaults(OBJ_JUMP);
  SetRecPoint(gNewObject, 0, 0, 0, 0);
  SetRecPoint(gNewObject, 0, 1, 0, 0);
  return CommitNewObject(2);
}
