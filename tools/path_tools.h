// The path tools: walks (straight and curved), beans, jumps and jump-trims, each running on
// from the end of the previous object.
#pragma once
#include "platform/win_types.h"

// Walks: a point on each release; Shift with the right button runs the walk back to its first
// point; F7 hands over to the other walk tool.
void RunWalkTool(HWND window);
void RunCurvedWalkTool(HWND window);
// Beans: a point on each release.
void RunBeanTool(HWND window);
// One segment from the previous end; the tool ends at the first release.
void RunJumpTool(HWND window);
void RunTrimTool(HWND window);
