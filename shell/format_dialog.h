// The output-format dialog of Save.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Procedure of IDD_FORMATQUERRY: Tajima (dst) marked at the start, each click on a choice
// stores its OutputFormat in gOutputFormat, OK ends the dialog with 0. There is no Cancel.
// Choices whose files cannot be written yet are shown disabled.
INT_PTR FormatQueryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The OutputFormat of a choice's control id, or FMT_NONE for another id.
uint16_t FormatOfChoice(int controlId);
// True when Save can write the format: its encoder (or for the large hoop, the split) exists.
bool FormatChoiceAvailable(uint16_t format);
