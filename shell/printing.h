// Printing the merged design at true size on one page of the printer the user picks, drawn as
// shaded thread like the design view.
#pragma once
#include "platform/win_types.h"

// Asks for centre lines, runs the print dialog and prints every layer merged on one page.
// A cancelled dialog prints nothing; a printer that refuses the document or the page is
// reported. The current layer is the current design again afterwards.
void PrintDesign(HWND hwnd, HINSTANCE instance);
// The print dialog on gPrintDialog: the printer context it returned, or null after a cancel.
HDC GetPrinterDC();
// Draws gStitchList at (x / s x factor + originX, y / s x factor + originY) dots: the grey
// centre lines unless gPrintNoCentreLines is 1, then every stitch as shaded thread.
void DrawStitchesOnDC(HDC dc, double s, double factor, double originX, double originY);
