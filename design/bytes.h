// Little-endian accessors for byte layouts held in buffers (records, headers, file images).
#pragma once
#include <cstdint>
#include <cstring>

// Reads and writes integers and floats byte by byte at any offset of a buffer, so neither
// alignment nor the host's byte order matters; the signed and float forms go through the unsigned
// ones, and no bounds are checked.
inline uint16_t GetU16(const uint8_t* b, uint32_t off) {
  return static_cast<uint16_t>(b[off] | (b[off + 1] << 8));
}
// Bytes FE FF give 0xFFFE, which the cast turns into -2.
inline int16_t GetI16(const uint8_t* b, uint32_t off) { return static_cast<int16_t>(GetU16(b, off)); }
inline uint32_t GetU32(const uint8_t* b, uint32_t off) {
  // Widened before shifting, because a promoted byte of 0x80 or more shifted by 24 would run into
  // int's sign bit.
  return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
         (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
inline int32_t GetI32(const uint8_t* b, uint32_t off) { return static_cast<int32_t>(GetU32(b, off)); }

inline void PutU16(uint8_t* b, uint32_t off, uint16_t v) {
  b[off] = static_cast<uint8_t>(v);
  b[off + 1] = static_cast<uint8_t>(v >> 8);
}
inline void PutI16(uint8_t* b, uint32_t off, int16_t v) { PutU16(b, off, static_cast<uint16_t>(v)); }
inline void PutU32(uint8_t* b, uint32_t off, uint32_t v) {
  b[off] = static_cast<uint8_t>(v);
  b[off + 1] = static_cast<uint8_t>(v >> 8);
  b[off + 2] = static_cast<uint8_t>(v >> 16);
  b[off + 3] = static_cast<uint8_t>(v >> 24);
}
inline void PutI32(uint8_t* b, uint32_t off, int32_t v) { PutU32(b, off, static_cast<uint32_t>(v)); }

// 32-bit IEEE floats stored by their little-endian bit pattern.
inline float GetF32(const uint8_t* b, uint32_t off) {
  uint32_t bits = GetU32(b, off);
  float v;
  // Copies the bits unchanged; a cast would convert the number instead.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
inline void PutF32(uint8_t* b, uint32_t off, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  PutU32(b, off, bits);
}
