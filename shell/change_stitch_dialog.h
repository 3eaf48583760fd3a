// The "Change Stitch" dialog: the selected range's objects of one type turned into another.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// The type `from` may become `to` by the dialog's table (a lace target sets the template's
// pattern to gLacePattern when chosen).
bool StitchTypeMayBecome(uint16_t from, uint16_t to);
// Gives the record `rec` of gDesign the type `type` with that type's parameters from
// gStitchParams (and the template's pattern for lace).
void ConvertObjectType(uint32_t rec, uint16_t type);
// Procedure of IDD_CHANGESTITCH: "From" shows the type of object gSelectionFirst, a "To"
// radio is taken only when that type may become it; OK converts every object of the starting
// type from gSelectionFirst to gSelectionLast. Ends with 1 after OK, 0 after Cancel.
INT_PTR ChangeStitchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
