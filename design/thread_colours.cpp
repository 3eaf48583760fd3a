// Thread colour tables: numbered thread colours, the default palette, per-layer tables.
#include "design/thread_colours.h"

// Supplies the fixed thread colours and fills the working colour tables from them.
// SetDefaultPalette loads start values by position. ApplyLayerThreadColours then replaces entries
// with the colours selected by the layers' thread numbers, so loading the defaults after it would
// undo its work on gThreadColours. A thread number is a zero-based index into the 46 entries
// below.
const ColorRef gNumberedThreadColours[NUMBERED_THREAD_COUNT] = {
    0x940A1A, 0xFF750F, 0x4C9300, 0xFEBDBA, 0x0000EC, 0x5A99E4, 0xAB48CC, 0xFAC4FD,
    0xCD84DD, 0x8AD36B, 0x45A9E4, 0x42BDFF, 0x00E6FF, 0x00D96C, 0x41A9CA, 0x97ADB5,
    0x5F9CBA, 0x9EF5FA, 0x808080, 0x000000, 0xDF1C00, 0xB800DF, 0x626262, 0x0D2669,
    0x6000FF, 0x0082BF, 0x7891F3, 0x0568FF, 0xF0F0F0, 0xCD32C8, 0x9BBFB0, 0xEBBF65,
    0x04BAFF, 0x6CF0FF, 0x15CAFE, 0x0181F3, 0x23A937, 0x5F4623, 0x95A6A6, 0xA6BFCE,
    0x02AA96, 0xC6E3FF, 0xD799FF, 0x047000, 0xFBCCED, 0xD889C0,
};

static const ColorRef kDefaultPalette[33] = {
    0xEBBF65, 0xFF750F, 0x4C9300, 0xFEBDBA, 0x0000EC, 0x5A99E4, 0xAB48CC, 0xFAC4FD, 0xCD84DD,
    0x8AD36B, 0x45A9E4, 0x42BDFF, 0x00E6FF, 0x00D96C, 0x41A9CA, 0x97ADB5, 0x5F9CBA, 0xFEBDBA,
    0x808080, 0x000000, 0xDF1C00, 0xB800DF, 0x626262, 0x0D2669, 0x6000FF, 0x0082BF, 0x7891F3,
    0x0568FF, 0xF0F0F0, 0xCD32C8, 0x9BBFB0, 0x940A1A, 0xF0F0F0,
};

static const int16_t kDefaultChartNumbers[33] = {
    1, 2, 3, 4, 5, 6, 7, 8, 57, 10, 11, 12, 13, 14, 15, 16, 17,
    4, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 1, 29,
};

void SetDefaultPalette() {
  for (int i = 0; i < THREAD_CHART_SIZE; ++i) {
    // From index 33 on there is no default: the colour becomes 0 and the chart number below is the
    // index itself.
    gThreadColours[i] = i < 33 ? kDefaultPalette[i] : 0;
    gThreadColourCopy[i] = gThreadColours[i];
    gThreadChartNumbers[i] = static_cast<int16_t>(i < 33 ? kDefaultChartNumbers[i] : i);
  }
  for (int i = 0; i < 32; ++i) gThreadNumbers[i] = static_cast<uint16_t>(i < 30 ? i + 1 : 0);
}

// The colour of a thread number; numbers past the table keep `current`.
static ColorRef NumberedColour(uint16_t number, ColorRef current) {
  return number < NUMBERED_THREAD_COUNT ? gNumberedThreadColours[number] : current;
}

void ApplyLayerThreadColours() {
  for (int layer = 0; layer < 5; ++layer)
    for (int j = 0; j < gSlotColourGroup[layer] && j < THREAD_TABLE_SIZE; ++j)
      gSlotThreadColours[layer][j] = NumberedColour(gSlotThreadNumbers[layer][j], gSlotThreadColours[layer][j]);
  // Row 0 also drives the palette in gThreadColours. Entries at or past its colour count keep what
  // they had, as do those whose number is 46 or more.
  for (int j = 0; j < gSlotColourGroup[0] && j < THREAD_TABLE_SIZE; ++j)
    gThreadColours[j] = NumberedColour(gSlotThreadNumbers[0][j], gThreadColours[j]);
}
