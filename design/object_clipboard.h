// Copy and paste of a range of objects through a block of its own (gObjectClipboard).
#pragma once
#include <cstdint>

// The copied records as an object list from offset 0 (links rebuilt), and its size in bytes;
// null and 0 while nothing has been copied.
extern uint8_t* gObjectClipboard;
extern uint32_t gObjectClipboardSize;

enum PasteResult {
  PASTE_OK = 0,
  PASTE_NOTHING = 1,  // no clipboard, or insert mode past its first object: nothing done
  PASTE_NO_ROOM = 2,  // the records would pass the buffer, the template's points or the
                      // design's coordinates: nothing pasted
};

// Copies the objects gSelectionFirst..gSelectionLast (a block marker first takes its members
// along) into a new clipboard block, replacing the previous one. Needs a list and both ends
// of the selection; false when nothing was copied.
bool CopySelectionToClipboard();
// Appends the clipboard's records after the last object, or in insert mode 1 after the
// insertion point (the records after it renumbered and the list compacted, insert mode then
// ends); the first pasted point lands on the last point of the object before. Selection and
// gSelectedBlock are cleared.
PasteResult PasteObjectClipboard();
// Frees the clipboard block.
void FreeObjectClipboard();
