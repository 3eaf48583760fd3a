// Sample sheets of the bundled alphabets: every character each one accepts, laid out by
// the lettering generator, sewn by the regeneration and drawn by the stitch picture, as PNG.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/regenerate.h"
#include "files/files_globals.h"
#include "files/stitch_picture.h"
#include "platform/sys.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"

namespace {

// Loads the alphabets, then turns each sheet into stitches, pixels and a PNG file. The stages pass
// their data through globals: the chosen alphabet's buffers, gLetteringText, gStitchList and
// gPicture. An alphabet therefore has to be chosen before characters are tested, and a text sewn
// before it is drawn. Lines of ordinary lettering are sewn twice, once to find the widest and once
// to draw.
constexpr int kLetterSize = 75;      // 1/100 inch
constexpr int kLineStep = 330;       // design units between lines
constexpr int kCellWidth = 760;      // design units per monogram
constexpr int kMargin = 120;

// Points the alphabet and the glyph globals at the same header and records before calling
// IndexAlphabet, which takes no argument and so depends on what was set first. An unknown name
// returns false with the globals as they were.
bool ChooseAlphabet(const char* name) {
  for (int i = 0; i < gAlphabetCount; ++i)
    if (std::strcmp(gAlphabetNames[i], name) == 0) {
      gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[i];
      gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[i];
      gAlphabetSelection = static_cast<int16_t>(i);
      IndexAlphabet();
      return true;
    }
  return false;
}

// Lays out `text` and regenerates the layer; false on an alert or a failed regeneration.
bool SewText(const std::string& text, uint16_t mode) {
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text.c_str());
  gLetteringMode = mode;
  gLayoutTarget = LAYOUT_TEXT;
  // Cleared first, because an alert left by an earlier text would make this one count as failed.
  gAlertNumber = 0;
  BuildLettering(nullptr, nullptr);
  // The alert is tested first, so a layout that raised one is not regenerated.
  return gAlertNumber == 0 && RegenerateStitchList() == GEN_OK;
}

// Draws the regenerated list into the picture (one pixel per design unit) with its top left
// at (left, top).
void DrawList(int left, int top, int width, int height) {
  int minX = 1 << 30, minY = 1 << 30;
  // Entry 0 is left out of the bounds but is shifted with the rest below. Markers are passed over
  // in both loops, as a shift would alter the x value that identifies them.
  for (uint32_t i = 1; i < gStitchCount; ++i)
    if (!IsStitchMarker(gStitchList[i].x)) {
      minX = std::min<int>(minX, gStitchList[i].x);
      minY = std::min<int>(minY, gStitchList[i].y);
    }
  for (uint32_t i = 0; i < gStitchCount; ++i)
    if (!IsStitchMarker(gStitchList[i].x)) {
      // With minX = 50 and left = 120, a stitch at 75 moves to 145. The result has to fit 16 bits.
      gStitchList[i].x = static_cast<int16_t>(gStitchList[i].x - minX + left);
      gStitchList[i].y = static_cast<int16_t>(gStitchList[i].y - minY + top);
    }
  DrawStitchesIntoBitmap(nullptr, nullptr, 0, width, height);
}

void PutBigEndian(std::vector<uint8_t>* out, uint32_t v) {
  // The shifts run 24, 16, 8, 0, so 840 is stored as 00 00 03 48.
  for (int s = 24; s >= 0; s -= 8) out->push_back(static_cast<uint8_t>(v >> s));
}

void PutChunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out->insert(out->end(), body.begin(), body.end());
  // A PNG checksum covers the type and the data but not the length, which is why those two are
  // joined in one buffer.
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// The picture's pen indices as an 8-bit palette PNG: white, then the thread colours.
bool WritePng(const std::string& path, int width, int height) {
  std::vector<uint8_t> header;
  PutBigEndian(&header, static_cast<uint32_t>(width));
  PutBigEndian(&header, static_cast<uint32_t>(height));
  // Bit depth 8, colour type 3 for a palette, then standard compression and filtering and no
  // interlace.
  header.insert(header.end(), {8, 3, 0, 0, 0});
  std::vector<uint8_t> palette = {255, 255, 255};
  for (int k = 1; k < 256; ++k) {
    // Pen k takes thread colour k - 1, wrapping round, so every byte value in the picture has a
    // palette entry.
    ColorRef c = gThreadColours[(k - 1) % PICTURE_THREAD_COLOURS];
    palette.insert(palette.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16)});
  }
  std::vector<uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    // A PNG row starts with its filter type; 0 means the pixels follow unfiltered.
    raw.push_back(0);
    raw.insert(raw.end(), gPicture + static_cast<size_t>(y) * width, gPicture + static_cast<size_t>(y + 1) * width);
  }
  // compressBound gives the worst case to allocate; compress2 then puts the real length in
  // packedSize, and the buffer is cut to it.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
  packed.resize(packedSize);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(&png, "IHDR", header);
  PutChunk(&png, "PLTE", palette);
  PutChunk(&png, "IDAT", packed);
  PutChunk(&png, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // fclose is called before ok is looked at, so the file is closed after a short write too, and a
  // failed flush also counts.
  return std::fclose(f) == 0 && ok;
}

// The printable characters the alphabet accepts as letters, in code order.
std::string AcceptedCharacters() {
  std::string letters;
  for (int code = 33; code <= 126; ++code) {
    if (code == '<' || code == '>' || code == '^') continue;
    gLetteringText[0] = static_cast<char>(code);
    gLetteringText[1] = 0;
    if (ValidateLetteringText() == CHECK_OK) letters += static_cast<char>(code);
  }
  return letters;
}

// One sample sheet: lines of up to 16 characters, or for a monogram alphabet every letter as
// the left, middle and right initial of a monogram.
bool MakeSampleSheet(const char* alphabet, const std::string& path, const char* only = nullptr) {
  if (!ChooseAlphabet(alphabet)) return false;
  gLetterSize = kLetterSize;
  bool monogram = gAlphabetClass == CLASS_MONOGRAM;
  std::string letters = AcceptedCharacters();
  std::vector<std::string> texts;
  if (only != nullptr) {
    texts.push_back(only);
  } else if (monogram) {
    for (char c = 'A'; c <= 'Z'; ++c) texts.push_back(std::string(3, c));
  } else {
    for (size_t i = 0; i < letters.size(); i += 16) texts.push_back(letters.substr(i, 16));
  }
  int perRow = monogram ? 4 : 1;
  // Rounds up: 26 monograms at 4 to a row need (26 + 3) / 4 = 7 rows, which makes the picture 3280
  // wide and 2550 high.
  int rows = static_cast<int>((texts.size() + perRow - 1) / perRow);
  int width = monogram ? 2 * kMargin + perRow * kCellWidth : 0, height = 2 * kMargin + rows * kLineStep;
  // A text that fails here just ends the measuring; the drawing pass below meets it again and
  // reports it.
  for (size_t t = 0; t < texts.size() && !monogram; ++t) {
    // The widest line sets the width.
    if (!SewText(texts[t], LETTERING_NAMES)) break;
    int minX = 1 << 30, maxX = -(1 << 30);
    for (uint32_t i = 1; i < gStitchCount; ++i)
      if (!IsStitchMarker(gStitchList[i].x)) {
        minX = std::min<int>(minX, gStitchList[i].x);
        maxX = std::max<int>(maxX, gStitchList[i].x);
      }
    // Adds both margins and rounds up to a multiple of 4: a span of 1001 gives 1241, then 1244.
    width = std::max(width, (maxX - minX + 2 * kMargin + 3) / 4 * 4);
  }
  FreeFixedBlock(gPicture);
  gPictureSize = static_cast<uint32_t>(width * height);
  gPicture = static_cast<uint8_t*>(AllocFixedBlock(gPictureSize));
  if (gPicture == nullptr) return false;
  for (size_t t = 0; t < texts.size(); ++t) {
    if (!SewText(texts[t], monogram ? LETTERING_INITIALS : LETTERING_NAMES)) {
      std::fprintf(stderr, "sample_sheet: %s \"%s\" does not sew\n", alphabet, texts[t].c_str());
      return false;
    }
    // Index 5 on a monogram sheet falls in row 1, column 1, so its top left is at (880, 450).
    int row = static_cast<int>(t) / perRow, column = static_cast<int>(t) % perRow;
    DrawList(kMargin + column * kCellWidth, kMargin + row * kLineStep, width, height);
  }
  return WritePng(path, width, height);
}

std::string FileName(const char* alphabet) {
  std::string name;
  for (const char* c = alphabet; *c; ++c) name += *c == ' ' ? '-' : static_cast<char>(std::tolower(*c));
  return name + ".png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: sample_sheet <program folder> <output folder> [<alphabet> <text>]\n");
    return 2;
  }
  ResetCoreState();
  std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", argv[1]);
  CommitStartJump();
  gView.gridCentreX = 400;
  gView.gridCentreY = 300;
  gView.scrollX = gView.scrollY = 0;
  LoadAlphabetsAndMotifs(nullptr);
  int failures = 0;
  if (argc == 5) failures = MakeSampleSheet(argv[3], std::string(argv[2]) + "/text.png", argv[4]) ? 0 : 1;
  for (const char* alphabet : {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"}) {
    if (argc == 5) break;
    std::string path = std::string(argv[2]) + "/" + FileName(alphabet);
    if (!MakeSampleSheet(alphabet, path)) {
      std::fprintf(stderr, "sample_sheet: cannot make %s\n", path.c_str());
      ++failures;
    }
  }
  FreeCoreBlocks();
  return failures == 0 ? 0 : 1;
}
