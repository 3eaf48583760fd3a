// Definitions of the file-layer globals and their start-up values.
#include "files/files_globals.h"

StitchExtents gStitchExtents;
uint16_t gStitchFileFull;

void SetFilesStartupDefaults() {
  gStitchExtents = {};
  gStitchFileFull = 0;
  SetFileKindDefaults();
}
