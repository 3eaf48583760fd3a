// Commands on the whole design that several callers share: New design, opening a saved design
// file, the save question before the work is dropped, and the generator of one object's type.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// New design: asks whether to save a modified design (IDD_SAVEQUERRY), saves the current list
// as a design file on "Save", then empties the list and names the design after the time.
// False when the user cancelled.
bool StartNewDesign(HWND hwnd);
// Asks through IDD_SAVEQUERRY whether to save a modified design before it is dropped (the
// program ends or another design is opened) and saves the design file on "Save". False when
// the user cancelled or the save wrote nothing: the work stays.
bool ConfirmDiscardDesign(HWND hwnd);
// Opens a saved design file into the current layer after the save question; a cancelled dialog
// or a refused file leaves the current design as it was.
void OpenDesignFile(HWND hwnd);
// The list of gDesign emptied and the start jump made again.
void EmptyDesignList();
// The name New design gives: "JOURNAL" and two numbers of the local time.
void NameNewDesign(const struct tm& now);
