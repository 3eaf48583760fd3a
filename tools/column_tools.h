// The column-object tools (satin and radial in pairs across the column, stiel along its centre
// line, each straight and curved) and the curve previews they draw.
#pragma once
#include <cstdint>

#include "platform/gdi.h"
#include "platform/win_types.h"

// Straight and curved satins of `type` (OBJ_SATIN from the satin command): points in pairs,
// left rail at even and right rail at odd indexes; F5 and F6 toggle the feathering, Shift on
// a mouse move after two pairs asks for the alternate underlay, F7 hands over to the twin.
void RunSatinTool(HWND window, uint16_t type);
void RunCurvedSatinTool(HWND window, uint16_t type);
// Radials: the satin tools' entry for OBJ_RADIAL, without the underlay rule.
void RunRadialTool(HWND window);
void RunCurvedRadialTool(HWND window);
// Stiels: one line of points, Shift with the right button closes the outline.
void RunStielTool(HWND window);
void RunCurvedStielTool(HWND window);

// Polylines through the first `count` samples of a curve side, at their screen positions, in
// the context's current mix mode.
void DrawCurveSideA(int count, HDC dc);
void DrawCurveSideB(int count, HDC dc);
// Template points into gSplineInput: 0, 2, .., i (the left rail), 1, 3, .., i (the right
// rail) or 0..i; nothing for an index below the first.
void CopyEvenPointsToSplineInput(int i);
void CopyOddPointsToSplineInput(int i);
void CopyPointsToSplineInput(int i);
// The left rail through template points 0, 2, .., i sampled into side B and drawn; the right
// rail through 1, 3, .., i into side A, side B keeping its first `keep` samples. Each returns
// the number of samples drawn (0 for fewer than two control points).
int PreviewLeftRailCurve(int i, HDC dc, int keep);
int PreviewRightRailCurve(int i, HDC dc, int keep);
