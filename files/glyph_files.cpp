// Alphabet and motif files: tags, header sizes and the conversion of the record chain into
// an object list at the start of the file's block, every record checked against the file.
#include "files/glyph_files.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"

static bool TagAt(const uint8_t* file, uint32_t at, const char* tag) { return std::memcmp(file + at, tag, 7) == 0; }

GlyphTag RecogniseAlphabetTag(const uint8_t* file, uint32_t length) {
  if (file == nullptr || length < GLYPH_HEADER_WORDS_END) return GLYPH_TAG_NONE;
  if (TagAt(file, GH_TAG, "MGMHEAD")) return GLYPH_TAG_HEAD;
  if (file[GH_TAG] == 0 && TagAt(file, GH_TAG + 1, "MGMHEAD")) return GLYPH_TAG_SHIFTED;
  if (TagAt(file, GH_TAG, "MGM1HED")) return GLYPH_TAG_ONE;
  if (TagAt(file, GH_TAG, "MGMDHED")) return GLYPH_TAG_D;
  return GLYPH_TAG_NONE;
}

GlyphTag RecogniseMotifTag(const uint8_t* file, uint32_t length) {
  if (file == nullptr || length < GLYPH_HEADER_WORDS_END) return GLYPH_TAG_NONE;
  if (TagAt(file, GH_TAG, "MTFHEAD")) return GLYPH_TAG_HEAD;
  if (TagAt(file, GH_TAG, "MTF1HED")) return GLYPH_TAG_ONE;
  if (TagAt(file, GH_TAG, "MTFDHED")) return GLYPH_TAG_D;
  return GLYPH_TAG_NONE;
}

uint32_t GlyphFileHeaderSize(const uint8_t* file, uint32_t length) {
  if (length >= GLYPH_HEADER_WORDS_END &&
      (std::memcmp(file + GH_TAG, "MGM1HED", 8) == 0 || std::memcmp(file + GH_TAG, "MTF1HED", 8) == 0))
    return 279;
  if (length >= GLYPH_HEADER_WORDS_END && GetU16(file, GH_LAYOUT_MARK) == LONG_HEADER_MARK) return 289;
  return 179;
}

static bool PathEndsWithHiRes(const char* path) {
  size_t n = strnlen(path, PATH_CAPACITY);
  const char* tail = "HIRes.mgm";
  size_t t = std::strlen(tail);
  return n >= t && strcasecmp(path + n - t, tail) == 0;
}

// Copies the chain of `file` (records from `headerSize` on, `length` bytes in all) into the
// work buffer at the same relative offsets with rebuilt links. Returns the number of records
// copied; `sound` is false when a record leaves the file or a link goes back or out.
static uint32_t StageGlyphChain(uint8_t* file, uint32_t length, uint32_t headerSize, bool* sound, uint32_t* end) {
  *sound = true;
  *end = 0;
  if (length < headerSize) {
    *sound = false;
    return 0;
  }
  uint8_t* records = file + headerSize;
  uint32_t size = length - headerSize;
  if (size > WORK_BUFFER_SIZE) size = WORK_BUFFER_SIZE;
  uint32_t count = 0, previous = 0;
  for (uint32_t rec = 0;;) {
    if (!RecordInBuffer(records, size, rec)) {
      *sound = false;
      return count;
    }
    uint32_t next = RecNext(records, rec);
    if (next == 1) {  // the real next offset stands in the back link
      next = RecPrev(records, rec);
      SetRecPrev(records, rec, 0);
    }
    uint32_t bytes = RecSize(records, rec);
    std::memcpy(gWorkBuffer + rec + REC_NUMBER, records + rec + REC_NUMBER, bytes - REC_NUMBER);
    SetRecNext(gWorkBuffer, rec, 0);
    SetRecPrev(gWorkBuffer, rec, RecNumber(gWorkBuffer, rec) < 2 ? 0 : previous);
    if (count > 0) SetRecNext(gWorkBuffer, previous, rec);
    previous = rec;
    ++count;
    *end = rec + bytes;
    if (next == 0) return count;
    if (next < rec + bytes || next >= size) {  // links go forward and stay inside the file
      *sound = false;
      return count;
    }
    rec = next;
  }
}

static void FillHeaderBlock(uint8_t* header, const uint8_t* file, uint32_t lastWord) {
  std::memcpy(header + GH_COLOURS, file + GH_COLOURS, 96);
  PutU16(header, GH_CONVERTED_MARK, GLYPH_CONVERTED_MARK);
  std::memcpy(header + GH_COLOUR_COUNT, file + GH_COLOUR_COUNT, lastWord + 2 - GH_COLOUR_COUNT);
}

// Moves the staged list to the start of the record block and clears what followed it.
static void UnstageGlyphChain(uint8_t* block, uint32_t blockSize, uint32_t end) {
  std::memcpy(block, gWorkBuffer, end);
  std::memset(block + end, 0, blockSize - end);
}

void ConvertAlphabetRecords(WindowHandle hwnd) {
  uint8_t* file = gGlyphRecords;
  uint32_t length = gGlyphFileLength;
  if (file == nullptr || gGlyphHeader == nullptr || gLibraryFileSize <= 0 || length > static_cast<uint32_t>(gLibraryFileSize))
    return;
  uint32_t headerSize = GlyphFileHeaderSize(file, length);
  FillHeaderBlock(gGlyphHeader, file, GH_LAYOUT_MARK2);
  bool sound;
  uint32_t end;
  StageGlyphChain(file, length, headerSize, &sound, &end);
  if (!sound) {
    if (!PathEndsWithHiRes(gFilePath)) {
      char text[PATH_CAPACITY + 128];
      std::snprintf(text, sizeof text,
                    "The font\n %s \nis corrupetd and should be deleted \n and re-installed from its original source",
                    gFilePath);
      ShowMessageBox(hwnd, text, "Corrupted Font Encountered", MSGBOX_OK);
    }
    gLibraryFileSize = -1;
    return;
  }
  UnstageGlyphChain(file, static_cast<uint32_t>(gLibraryFileSize), end);
}

void ConvertMotifRecords() {
  uint8_t* file = gMotifBuffer;
  uint32_t length = gGlyphFileLength;
  if (file == nullptr || gMotifHeaderBlock == nullptr || gLibraryFileSize <= 0 ||
      length > static_cast<uint32_t>(gLibraryFileSize))
    return;
  uint32_t headerSize = GlyphFileHeaderSize(file, length);
  FillHeaderBlock(gMotifHeaderBlock, file, GH_BASE_SIZE);
  bool sound;
  uint32_t end;
  uint32_t count = StageGlyphChain(file, length, headerSize, &sound, &end);
  // A broken link ends the motif at the last sound record (the staged copy ends there).
  if (count == 0) end = 0;
  UnstageGlyphChain(file, static_cast<uint32_t>(gLibraryFileSize), end);
}
