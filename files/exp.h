// Melco EXP machine files and the two-byte records that JEF and SEW share with them: the
// record encoder, the word store, and the reader of every byte-pair format.
#pragma once
#include <cstdint>

constexpr int BYTE_PAIR_MAX_MOVE = 127;  // a signed byte; -128 is the escape 0x80
constexpr uint8_t BYTE_PAIR_ESCAPE = 0x80;

// Stores `words` (1 or 2) two-byte words from `bytes` at byte base + 2 x gRecordCount and
// advances gRecordCount; when they do not fit gStitchFileBuffer nothing is written,
// gStitchFileFull is set and the result is false.
bool StoreBytePairWords(uint32_t base, const uint8_t* bytes, int words);
// The byte-pair record encoder of EXP and JEF at word gRecordCount: a stitch as dx dy, a jump
// as 0x80 0x02 dx dy, a colour change 0x80 0x01 0x00 0x00, a trim 0x80 0x80 0x07 0x00. A move
// longer than one record holds goes as several; a colour change or trim that moves is
// preceded by the jump that makes the move.
void WriteBytePairRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
// FMT_EXP and FMT_EXP_DECO: the byte-pair encoder from byte 0.
void WriteExpRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);

// Reads the EXP, JEF or SEW file (by gImportFormat) loaded in gStitchFileBuffer into
// gStitchList from the pen (1500, 1500), counting colour changes in gColourChangeCount; a JEF
// file also sets the thread colours of its header. A file that is cut short, lacks its end
// code (JEF, SEW), or does not fit the list gets a message and is not read (false).
bool ReadBytePairFile();
