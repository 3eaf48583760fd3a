// The "Color Sequence Info" sheet: object, colour and thread rows and apparel orders, kept in
// memory for the run.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

constexpr int INFO_ROWS = 20;
constexpr int INFO_ORDERS = 4;
constexpr int INFO_SIZES = 6;  // S, M, L, XL, XXL, XXXL

struct ColourSequenceInfo {
  char object[INFO_ROWS][25];
  char colour[INFO_ROWS][15];
  char thread[INFO_ROWS][15];
  char apparel[INFO_ORDERS][25];
  char orderColour[INFO_ORDERS][20];
  int16_t quantity[INFO_ORDERS][INFO_SIZES];
  char placement[INFO_ORDERS][20];
};

extern ColourSequenceInfo gColourSequenceInfo;
// Empties the sheet (its state at start-up).
void ResetColourSequenceInfo();
// Procedure of IDD_INFO: the sheet's fields from memory, the lettering text as the design
// name and the file's name (at most 24 characters); OK keeps every field, Cancel clears the
// selection. Both end it.
INT_PTR ColourSequenceInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
