// The design-file image: header template, packing the list into a file image and back.
#include "design/design_file.h"

#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "platform/sys.h"

// Converts the record list in gDesign into a file image and back, in the same buffer.
// BuildDesignFileHeader fills the gDesignHeader template from the globals and has to run before
// PackDesignForFile, which takes the colours and stitch parameters from that template. Records sit
// 179 bytes further on in an image than in a list, so both directions assemble them in gWorkBuffer
// before overwriting gDesign. Reading checks the whole record chain before it changes anything.
uint8_t gDesignHeader[DESIGN_HEADER_TEMPLATE_BYTES];

void BuildDesignFileHeader() {
  for (int i = 0; i < 24; ++i) PutU32(gDesignHeader, DH_COLOURS + 4u * i, gThreadColours[i]);
  std::memcpy(gDesignHeader + DH_TAG, "KAVRPP", 6);
  gDesignHeader[DH_VERSION] = '3';
  PutU16(gDesignHeader, DH_RESERVED104, 0);
  PutU16(gDesignHeader, DH_UNITS, gUnits);
  PutU16(gDesignHeader, DH_HEADER_KIND, 3);
  const StitchParams& p = gStitchParams;
  // File order, two bytes each from offset 112; UnpackDesignImage lists its fields in the same
  // order. The fill offset loses its fraction and passes through int16_t so that a negative value
  // keeps its bit pattern.
  const uint16_t words[13] = {p.satinDensity, p.columnDensity, p.walkLength, p.columnWidth, p.beanLength,
                              p.jumpLength, static_cast<uint16_t>(p.fillAngle), p.fillDensity,
                              p.fillStitchLength, p.fillPattern, p.underlayDensity,
                              static_cast<uint16_t>(static_cast<int16_t>(gFillOffset)), p.radialDensity};
  for (int i = 0; i < 13; ++i) PutU16(gDesignHeader, DH_SATIN_DENSITY + 2u * i, words[i]);
  std::memset(gDesignHeader + DH_RESERVED138, 0, DH_SAVE_TIME_LOW - DH_RESERVED138);
}

bool PackDesignForFile() {
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  uint32_t now = GetSecondsClock();
  // Compact into the work buffer: records in list order, links rebuilt.
  uint32_t room = gDesignSize < WORK_BUFFER_SIZE ? gDesignSize : WORK_BUFFER_SIZE;
  // Sets aside the 179 header and 3 trailing bytes: 2,000,000 leave 1,999,818 for records. The
  // test keeps the unsigned subtraction from wrapping in a tiny buffer.
  room = room > DESIGN_HEADER_BYTES + 3 ? room - DESIGN_HEADER_BYTES - 3 : 0;
  uint32_t out = 0, previous = 0, limit = ListStepLimit(gDesignSize), steps = 0;
  // The step limit ends the walk even if damaged links form a ring.
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (!AppendPackedRecord(rec, room, &out, &previous)) return false;
  }
  PutU16(gDesignHeader, DH_RESERVED104, 0);
  std::memcpy(gDesign, gDesignHeader, 96);
  std::memcpy(gDesign + DH_TAG, gDesignHeader + DH_TAG, 7);
  gDesign[DH_VERSION + 1] = 0;  // the pad byte: the same bytes for the same design
  std::memcpy(gDesign + DH_RESERVED104, gDesignHeader + DH_RESERVED104, DH_UNITS - DH_RESERVED104);
  PutU16(gDesign, DH_UNITS, gUnits);
  std::memcpy(gDesign + DH_HEADER_KIND, gDesignHeader + DH_HEADER_KIND, DH_RESERVED138 - DH_HEADER_KIND);
  // The template runs to byte 187, past the 179-byte header, and the low time word covers bytes
  // 178 and 179. The records must therefore be copied after both, or their first bytes would be
  // overwritten.
  std::memcpy(gDesign + DH_RESERVED138, gDesignHeader + DH_RESERVED138, DESIGN_HEADER_TEMPLATE_BYTES - DH_RESERVED138);
  PutU16(gDesign, DH_SAVE_TIME_HIGH, static_cast<uint16_t>(now >> 16));
  PutU16(gDesign, DH_SAVE_TIME_LOW, static_cast<uint16_t>(now));
  std::memcpy(gDesign + DESIGN_HEADER_BYTES, gWorkBuffer, out);
  std::memset(gDesign + DESIGN_HEADER_BYTES + out, 0, DESIGN_FILE_TRAILING_BYTES);  // written after the records
  // Both offsets count from byte 179 now, because gDesign holds an image and not a list until it
  // is unpacked again.
  gLastObjectOffset = previous;
  gFreeOffset = out;
  gSelectionFirst = gSelectionLast = 0;
  return true;
}

// True when every point of the record lies inside the design's coordinate range.
static bool RecordPointsInRange(const uint8_t* records, uint32_t rec) {
  // x stops at 29999 because larger values are markers in the stitch list: a point at x = 30001
  // would read as a thread change.
  for (int i = 0, n = RecPointCount(records, rec); i < n; ++i)
    if (!IsDesignCoordinate(RecPointX(records, rec, i), RecPointY(records, rec, i))) return false;
  return true;
}

bool DesignImageChainIsSound(const uint8_t* image, uint32_t length, uint32_t* end) {
  // The length test comes first, since the subtraction below would wrap for a shorter image.
  if (image == nullptr || length < DESIGN_HEADER_BYTES + RECORD_MIN_BYTES) return false;
  const uint8_t* records = image + DESIGN_HEADER_BYTES;
  uint32_t size = length - DESIGN_HEADER_BYTES;
  uint32_t rec = 0;
  for (;;) {
    if (!RecordInBuffer(records, size, rec) || !RecordPointsInRange(records, rec)) return false;
    uint32_t next = RecNext(records, rec);
    // Offset 0 is the first record and links only go forward, so 0 can only mean the end of the
    // chain.
    if (next == 0) {
      if (end) *end = rec + RecSize(records, rec);
      return true;
    }
    // Guarantees that the loop ends and that records do not overlap. After a 60-byte record at 0,
    // a link to 60 or 80 passes and one to 40 fails.
    if (next < rec + RecSize(records, rec)) return false;  // links go forward, past the record
    rec = next;
  }
}

bool UnpackDesignImage(const uint8_t* image, uint32_t length) {
  uint32_t end = 0;
  // Every refusal happens before the first write, so a rejected image leaves the list, template
  // and parameters as they were.
  if (!DesignImageChainIsSound(image, length, &end) || gDesign == nullptr || end > gDesignSize ||
      end > WORK_BUFFER_SIZE)
    return false;
  std::memcpy(gDesignHeader + DH_RESERVED104, image + DH_RESERVED104, DH_SATIN_DENSITY - DH_RESERVED104);
  StitchParams& p = gStitchParams;
  // The two null slots are the fill angle and the fill offset, which are signed and read
  // separately below; read unsigned, -45 would become 65491.
  uint16_t* fields[13] = {&p.satinDensity, &p.columnDensity, &p.walkLength, &p.columnWidth, &p.beanLength,
                          &p.jumpLength, nullptr, &p.fillDensity, &p.fillStitchLength, &p.fillPattern,
                          &p.underlayDensity, nullptr, &p.radialDensity};
  for (int i = 0; i < 13; ++i)
    if (fields[i]) *fields[i] = GetU16(image, DH_SATIN_DENSITY + 2u * i);
  p.fillAngle = GetI16(image, DH_SATIN_DENSITY + 12);
  gFillOffset = static_cast<float>(GetI16(image, DH_FILL_OFFSET));
  std::memcpy(gDesignHeader + DH_TAG, image + DH_TAG, 7);
  // Inches unless the file says metric: a units word of any other value would leave the
  // units list unable to switch.
  if (image[DH_VERSION] == '3' || image[DH_VERSION] == '9')
    gUnits = GetU16(image, DH_UNITS) == UNITS_METRIC ? UNITS_METRIC : UNITS_INCH;
  std::memcpy(gDesignHeader + DH_RESERVED138, image + DH_RESERVED138, DH_SAVE_TIME_LOW - DH_RESERVED138);

  const uint8_t* records = image + DESIGN_HEADER_BYTES;
  std::memset(gWorkBuffer, 0, end);  // gaps between the file's records read as zeros
  uint32_t previous = 0;
  for (uint32_t rec = 0;;) {
    uint32_t bytes = RecSize(records, rec);
    uint32_t next = RecNext(records, rec);
    // Each record keeps its file offset, so gaps remain. Its next link starts as 0 and is filled
    // in when the following record arrives, which leaves the last one ending the list.
    std::memcpy(gWorkBuffer + rec, records + rec, bytes);
    SetRecNext(gWorkBuffer, rec, 0);
    SetRecPrev(gWorkBuffer, rec, RecNumber(gWorkBuffer, rec) <= 1 ? 0 : previous);
    if (rec != 0) SetRecNext(gWorkBuffer, previous, rec);
    previous = rec;
    if (next == 0) break;
    rec = next;
  }
  // The image may be gDesign itself, so this copy destroys it; everything needed from the header
  // has been read by now.
  std::memcpy(gDesign, gWorkBuffer, end);
  gLastObjectOffset = previous;
  gFreeOffset = end;
  gSelectionFirst = gSelectionLast = 0;
  return true;
}

bool UnpackDesignFromFile(uint32_t length) { return UnpackDesignImage(gDesign, length); }
