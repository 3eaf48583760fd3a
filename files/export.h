// Export driver: replays the flat stitch list through the stitch sink into a machine file.
#pragma once
#include <cstdint>

enum ExportResult {
  EXPORT_DONE = 0,
  EXPORT_FILE_FULL = -1,  // the file would not fit gStitchFileBuffer; it was stopped there
  EXPORT_TOO_MANY_COLOURS = -2,  // more colours than the format can name: nothing was built
};

// Builds the machine file of gOutputFormat in gStitchFileBuffer from the regenerated stitch
// list: the format's leading records, every point and marker, its end records.
int ExportStitchFile();
// Sets gStitchExtents from the real points of gStitchList (all 0 when there are none) and
// returns the number of colour-change markers.
uint16_t ComputeStitchExtents();
