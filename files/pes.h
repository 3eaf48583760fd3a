// PES version 1 machine files with their PEC section: the two passes of the writer over the
// flat stitch list, the PEC stitch codes, the thumbnails, the label and the reader.
#pragma once
#include <cstdint>

constexpr uint32_t PES_BLOCKS_START = 104;      // type word of the first stitch block
constexpr int PES_BLOCK_STITCHES = 999;         // stitches after which a block is closed
constexpr uint32_t PEC_LABEL_CHARS = 16;
constexpr uint32_t PEC_CODES_START = 528;       // stitch codes, from the start of the PEC section
constexpr uint32_t PEC_THUMBNAILS_AFTER = 7;    // bytes from the end of the codes to the pictures
constexpr int PEC_THUMBNAIL_WIDTH = 48;
constexpr int PEC_THUMBNAIL_HEIGHT = 38;
constexpr uint32_t PEC_THUMBNAIL_BYTES = PEC_THUMBNAIL_WIDTH / 8 * PEC_THUMBNAIL_HEIGHT;  // 228
constexpr int PEC_SHORT_MIN = -64, PEC_SHORT_MAX = 63;
constexpr int PEC_MAX_MOVE = 2047;              // a long code holds -2,048..2,047
constexpr uint32_t PEC_MAX_COLOURS = 256;       // the header's one byte holds colours - 1

// Codes of EncodePecStitch.
enum PecCode : uint16_t {
  PEC_SHORT = 16,
  PEC_JUMP = 32,
  PEC_LONG_X = 48,
  PEC_LONG_Y = 54,
  PEC_LONG_BOTH = 62,
  PEC_COLOUR_CHANGE = 64,
  PEC_END = 128,
  PEC_BLOCK_MARK = 256,
};

// Colour changes written into the PEC codes so far.
extern uint16_t gPecColourChangeCount;
// PEC palette of the reader: index = PEC thread index.
extern const uint32_t gPecColourTable[64];

// FMT_PES: writes the whole file into gStitchFileBuffer from the cleaned stitch list and
// gStitchExtents (set by the driver) and leaves its length in gRecordCount. When the buffer
// has no room the file stops there and gStitchFileFull is set.
void BuildPesFile();
// One PEC code at the write position of the codes: dx, dy are the previous point minus the
// current one (the code holds their negation). Returns 1.
int EncodePecStitch(int dx, int dy, uint16_t code);
// The points of a line of thumbnail pixels from (x0, y0) to (x1, y1) into xs, ys (room for
// `capacity`); returns their number.
int RasteriseLine(int x0, int y0, int x1, int y1, int* xs, int* ys, int capacity);
// Puts "LA:" and up to 16 characters of the base name of `path` at the PEC section.
void WritePecLabel(const char* path);

// Reads the PES file loaded in gStitchFileBuffer through its PEC codes into gStitchList,
// entry 0 the centre of its points, and maps the PEC colours of its header onto the current
// layer's thread colours. A file cut short or without its end code gets a message and is not
// read (false).
bool ReadPesFile();
bool ReadPesFileThunk();
// Colours 0..lastColour of the current layer from the PEC palette by the thread numbers
// (1..64) in gThreadChartNumbers; other numbers leave the colour as it is.
void MapPecColours(int lastColour);
