// New design's last step: the snapshots of the old design are dropped through the undo module.
#include "tools/new_design_cleanup.h"

#include "design/undo.h"

void CleanUpAfterNewDesign() { DiscardAllSnapshots(); }
