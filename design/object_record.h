// ObjectRecord byte layout: field offsets, types, flags and accessors over a buffer.
#pragma once
#include <cstdint>

#include "design/bytes.h"

// Byte offsets of the fields inside a record.
enum RecordField : uint32_t {
  REC_NEXT = 0,               // u32
  REC_PREV = 4,               // u32
  REC_NUMBER = 8,             // i16 objectNumber
  REC_POINT_COUNT = 10,       // i16 pointCount
  REC_TYPE = 12,              // u16 ObjectType
  REC_CURVED = 14,            // u16
  REC_DENSITY = 16,           // i16
  REC_STITCH_LENGTH = 18,     // i16
  REC_COLUMN_WIDTH = 20,      // i16
  REC_PATTERN = 22,           // u16
  REC_COLOUR_CHANGE = 24,     // u16
  REC_UNDERLAY_DENSITY = 26,  // i16
  REC_FILL_ANGLE = 28,        // i16
  REC_FLAGS = 30,             // u16 ObjectFlags
  REC_PARAM32 = 32,
  REC_PARAM34 = 34,
  REC_PARAM36 = 36,
  REC_PARAM38 = 38,
  REC_PARAM40 = 40,
  REC_POINTS = 42,            // n points of i16 x, i16 y
};

// A record of n points occupies (n + 11) * 4 bytes.
constexpr uint32_t RecordBytes(int pointCount) { return static_cast<uint32_t>(pointCount + 11) * 4u; }
constexpr uint32_t RECORD_MIN_BYTES = 44;

enum ObjectType : uint16_t {
  OBJ_SATIN = 1,
  OBJ_STIEL = 2,
  OBJ_JUMP = 3,
  OBJ_BEAN = 4,
  OBJ_FILL = 5,
  OBJ_WALK = 6,
  OBJ_RADIAL = 7,
  OBJ_JUMP_TRIM = 8,
  OBJ_COMPLEX_FILL = 9,
  OBJ_HOLE = 10,
  OBJ_BLOCK = 11,
  OBJ_LETTERING_BLOCK = 12,
  OBJ_LACE = 13,
  OBJ_LIQUID_FILL = 14,
};

enum ObjectFlags : uint16_t {
  OBJF_RADIAL_MARK = 0x01,
  OBJF_SKIP_FIRST_ROW = 0x02,
  OBJF_NO_END_PAIR = 0x04,
  OBJF_EXTENDED_SATIN = 0x08,
  OBJF_UNDERLAY_ALT = 0x10,
  OBJF_UNDERLAY = 0x20,
  OBJF_BLOCK_MEMBER = 0x40,
  OBJF_FEATHER_BOTH = 0x80,
  OBJF_FEATHER_TO = 0x100,
};

inline uint32_t RecNext(const uint8_t* buf, uint32_t rec) { return GetU32(buf, rec + REC_NEXT); }
inline uint32_t RecPrev(const uint8_t* buf, uint32_t rec) { return GetU32(buf, rec + REC_PREV); }
inline void SetRecNext(uint8_t* buf, uint32_t rec, uint32_t v) { PutU32(buf, rec + REC_NEXT, v); }
inline void SetRecPrev(uint8_t* buf, uint32_t rec, uint32_t v) { PutU32(buf, rec + REC_PREV, v); }

// Signed and unsigned views of the 16-bit header words.
inline int16_t RecWord(const uint8_t* buf, uint32_t rec, RecordField f) { return GetI16(buf, rec + f); }
inline uint16_t RecUWord(const uint8_t* buf, uint32_t rec, RecordField f) { return GetU16(buf, rec + f); }
inline void SetRecWord(uint8_t* buf, uint32_t rec, RecordField f, int v) {
  PutU16(buf, rec + f, static_cast<uint16_t>(v));
}

inline int16_t RecNumber(const uint8_t* buf, uint32_t rec) { return RecWord(buf, rec, REC_NUMBER); }
inline int16_t RecPointCount(const uint8_t* buf, uint32_t rec) { return RecWord(buf, rec, REC_POINT_COUNT); }
inline uint16_t RecType(const uint8_t* buf, uint32_t rec) { return RecUWord(buf, rec, REC_TYPE); }
inline uint16_t RecFlags(const uint8_t* buf, uint32_t rec) { return RecUWord(buf, rec, REC_FLAGS); }

inline uint32_t RecPointOffset(uint32_t rec, int i) { return rec + REC_POINTS + 4u * static_cast<uint32_t>(i); }
inline int16_t RecPointX(const uint8_t* buf, uint32_t rec, int i) { return GetI16(buf, RecPointOffset(rec, i)); }
inline int16_t RecPointY(const uint8_t* buf, uint32_t rec, int i) { return GetI16(buf, RecPointOffset(rec, i) + 2); }
inline void SetRecPoint(uint8_t* buf, uint32_t rec, int i, int x, int y) {
  PutU16(buf, RecPointOffset(rec, i), static_cast<uint16_t>(x));
  PutU16(buf, RecPointOffset(rec, i) + 2, static_cast<uint16_t>(y));
}

// The size in bytes of the record at `rec` (from its point count; a negative count counts as 0).
inline uint32_t RecSize(const uint8_t* buf, uint32_t rec) {
  int n = RecPointCount(buf, rec);
  return RecordBytes(n < 0 ? 0 : n);
}
