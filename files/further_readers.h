// The further stitch-file readers: each parses the file that the open dispatcher loaded into
// gStitchFileBuffer (gStitchCount bytes) into gStitchList, entry 0 the origin, with jump and
// colour-change markers, and leaves gStitchCount and gRecordCount at the last entry. They
// count no colour changes, take no thread colours and leave the buffer as it is. A file cut
// short, with a header or an offset past its end, or with a point outside the list's range
// gets a message and is not read (false).
#pragma once

// 512-byte header, then (|dx|, |dy|, code) records; ends at code 0xFF or 0x80 with 7.
bool ReadSignCodeFile();
// 9-byte records of absolute 24-bit positions; the point count at byte 68.
bool ReadAbsoluteRecordFile();
// 9-byte records of absolute 16-bit positions from byte 79, as many as the file holds.
bool ReadAbsoluteWordFile();
// No header; (flags, |dy|, |dx|) records from byte 0; ends at flags 0x87.
bool ReadFlagByteFile();
// The DAT family: (control, |dy|, |dx|) records after a 126- or 512-byte header (from byte
// 256 for IMP_U08); ends at control 0xF8 or the end of the records. Output format DST after.
bool ReadDatFile();
// 256-byte header with the end offset at 252, then signed byte pairs with 0x7F escapes and
// five-byte long moves.
bool ReadEscapePairFile();
