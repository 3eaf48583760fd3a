// The picture opened for tracing in the design view.
#include "shell/trace_picture_view.h"

#include "design/design_globals.h"
#include "files/trace_picture_file.h"
#include "tools/tools_globals.h"

void DrawTracePicture(HDC hdc) {
  if (gTraceSourcePicture == nullptr) return;
  TracePictureInfo info;
  const char* reason = nullptr;
  if (!ReadTracePictureInfo(gTraceSourcePicture, gTraceSourceSize, gTraceSourcePixelOffset, &info, &reason) ||
      info.headerBytes < sizeof(BITMAPINFOHEADER))
    return;
  // A zoom term of zero falls back to 4 or 1; a zero divisor would break the scaling below.
  const int divisor = gView.zoomDivisor != 0 ? gView.zoomDivisor : 4;
  const int multiplier = gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1;
  // Pixels per metre over 39.37 is pixels per inch: 3937 gives 100, so one pixel spans 2.54 design
  // units.
  const float sx = 254.0f / (static_cast<float>(info.ppmX) / 39.37f);
  const float sy = 254.0f / (static_cast<float>(info.ppmY) / 39.37f);
  auto screen = [&](float design) { return static_cast<int>(design / divisor * multiplier); };
  const int left = screen(gTraceOffset), top = screen(gTraceOffset);
  // The size is the difference of two truncated screen edges, so it can reach 0 when zoomed far
  // out; the check below then skips drawing.
  const int width = screen(gTraceOffset + info.width * sx) - left;
  const int height = screen(gTraceOffset + info.height * sy) - top;
  if (width <= 0 || height <= 0) return;
  StretchDIBits(hdc, left, top, width, height, 0, 0, info.width, info.height, gTraceSourcePicture + info.rowsOffset,
                reinterpret_cast<const BITMAPINFO*>(gTraceSourcePicture), DIB_RGB_COLORS, SRCCOPY);
}
