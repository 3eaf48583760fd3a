// Picture tracing: the working copy and its marks, the scan colour by colour, border following
// with the region's erasure and size test, the conversion into a thinned complex fill, the
// click trace and the command that runs the whole trace.
#include "tools/picture_trace.h"

#include <cmath>
#include <cstring>

#include "design/connectors.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "files/trace_picture_file.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

// Turns an 8-bit picture into complex fill objects. OpenTraceFrame makes a working copy and picks
// the marks; TracePass scans it for one colour at a time and TraceRegionContour follows each
// region's border, then wipes the region from the copy so that later scans skip it.
// AutoTracePicture collects the contours first and converts them once all passes succeed, while
// TraceClickedPictureRegion handles a single region. The helpers share gFrame and gTracePicture,
// valid between OpenTraceFrame and CloseTraceFrame, and ConvertTraceToComplexFill leaves its
// points in gTraceX and gTraceY for CommitTraceJump.
uint8_t* gTracePicture;
// Written over the pixels of a contour; no pixel of the picture has this index, so a mark cannot
// be mistaken for a colour.
uint8_t gTraceMarkerA;
// The picture's first stored pixel sets what counts as background; erased regions are painted with
// it.
uint8_t gTraceMarkerB;
int16_t gTraceX[TRACE_MAX_CONTOUR];
int16_t gTraceY[TRACE_MAX_CONTOUR];

namespace {

// The geometry of the trace under way.
struct TraceFrame {
  TracePictureInfo info;
  uint8_t* rows;       // first row of the working copy
  int64_t rowsBytes;   // stride x height
  uint8_t noColour;    // the index above marker A that no pixel uses
};

TraceFrame gFrame;

struct TraceRegion {
  int32_t* contour;
  int16_t count;
  int16_t colour;
};

// Sets up the frame on the opened picture; false (with the alert or message shown) when it
// cannot be traced.
bool OpenTraceFrame(HWND window) {
  if (gTraceSourcePicture == nullptr) return false;
  const char* reason = nullptr;
  TracePictureInfo info;
  const bool readable = ReadTracePictureInfo(gTraceSourcePicture, gTraceSourceSize, gTraceSourcePixelOffset, &info, &reason);
  if (info.bitCount != 8 || !readable) {
    gAlertNumber = ALERT_BITMAP_NOT_256_COLOURS;
    ShowAlert(window);
    return false;
  }
  // The marks are indices no pixel of the rows uses.
  bool used[256] = {};
  const uint8_t* rows = gTraceSourcePicture + info.rowsOffset;
  // The scan runs to the end of the buffer, so row padding and trailing bytes count as used too.
  for (uint32_t k = info.rowsOffset; k < gTraceSourceSize; ++k) used[gTraceSourcePicture[k]] = true;
  int a = 0;
  while (a < 256 && used[a]) ++a;
  int none = a + 1;
  while (none < 256 && used[none]) ++none;
  if (none >= 256) {
    ShowMessageBox(window, "The picture uses every palette colour or all but one; tracing needs two colours that no pixel uses.",
                   "Alert", MSGBOX_OK);
    return false;
  }
  gTracePicture = static_cast<uint8_t*>(AllocFixedBlock(gTraceSourceSize));
  if (gTracePicture == nullptr) return false;
  std::memcpy(gTracePicture, gTraceSourcePicture, gTraceSourceSize);
  gFrame.info = info;
  gFrame.rows = gTracePicture + info.rowsOffset;
  gFrame.rowsBytes = static_cast<int64_t>(info.stride) * info.height;
  gFrame.noColour = static_cast<uint8_t>(none);
  gTraceMarkerA = static_cast<uint8_t>(a);
  gTraceMarkerB = rows[0];
  return true;
}

void CloseTraceFrame() {
  FreeFixedBlock(gTracePicture);
  gTracePicture = nullptr;
}

int32_t RowOf(int64_t q) { return static_cast<int32_t>(q / gFrame.info.stride); }
int32_t ColumnOf(int64_t q) { return static_cast<int32_t>(q % gFrame.info.stride); }

// The neighbour of q in direction 1..8, or -1 when it lies outside the picture (a pixel past
// the row's edge is background, never one of the next row).
int64_t Neighbour(int64_t q, int direction) {
  // Directions run round the pixel: 2 is the previous column, 4 the next stored row, 6 the next
  // column, 8 the previous row, and the odd numbers are the diagonals between.
  static const int kRow[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};
  static const int kColumn[9] = {0, -1, -1, -1, 0, 1, 1, 1, 0};
  const int64_t row = RowOf(q) + kRow[direction], column = ColumnOf(q) + kColumn[direction];
  if (row < 0 || row >= gFrame.info.height || column < 0 || column >= gFrame.info.width) return -1;
  return row * gFrame.info.stride + column;
}

bool HasColour(int64_t q, uint8_t colour) { return q >= 0 && q < gFrame.rowsBytes && gFrame.rows[q] == colour; }

// The order in which the neighbours are tried after a step in direction d.
const int* NeighbourOrder(int d) {
  // Each order starts one or two directions before d and goes once round, which keeps the path on
  // one side of the region. After a step in direction 6 it tries 5, 6, 7, 8 and then 1, so the way
  // back, 2, comes sixth.
  static const int kAfterUp[8] = {7, 8, 1, 2, 3, 4, 5, 6};
  static const int kAfterLeft[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  static const int kAfterDown[8] = {3, 4, 5, 6, 7, 8, 1, 2};
  static const int kAfterRight[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  if (d == 1 || d == 8) return kAfterUp;
  if (d == 2 || d == 3) return kAfterLeft;
  if (d == 4 || d == 5) return kAfterDown;
  return kAfterRight;
}

// Removes the region inside the marked contour, row by row over its box.
void EraseMarkedRegion(uint8_t colour, int32_t rowMin, int32_t rowMax, int32_t colMin, int32_t colMax) {
  const uint8_t mark = gTraceMarkerA, background = gTraceMarkerB;
  for (int32_t row = rowMin; row <= rowMax; ++row) {
    uint8_t* line = gFrame.rows + static_cast<int64_t>(row) * gFrame.info.stride;
    int32_t c = colMin;
    while (c <= colMax) {
      if (line[c] != mark) {
        ++c;
        continue;
      }
      while (c <= colMax && line[c] == mark) line[c++] = background;
      // With A for the mark, B for the background, c for the region's colour and d for another,
      // the row A A c c d c A becomes B B B B d B B. Pixels of other colours inside stay for their
      // own pass; a gap that begins with another colour is left alone.
      if (c <= colMax && line[c] == colour)
        for (; c <= colMax && line[c] != mark; ++c)
          if (line[c] == colour) line[c] = background;
    }
  }
}

bool RegionIsLargeEnough(int32_t xs, int32_t ys) {
  // Pixels per metre become pixels per inch. At 3780 per metre that is about 96, so the spans must
  // exceed 12 by 12, or 48 one way and 9 the other.
  const float ppiX = static_cast<float>(gFrame.info.ppmX) / 39.37f, ppiY = static_cast<float>(gFrame.info.ppmY) / 39.37f;
  return (xs > static_cast<int>(ppiX * 0.125f) && ys > static_cast<int>(ppiY * 0.125f)) ||
         (xs > static_cast<int>(ppiX * 0.5f) && ys > static_cast<int>(ppiY / 10)) ||
         (xs > static_cast<int>(ppiX / 10) && ys > static_cast<int>(ppiY * 0.5f));
}

void FreeRegions(TraceRegion* regions, int count) {
  for (int k = 0; k < count; ++k) FreeFixedBlock(regions[k].contour);
}

// One pass over the rows for start pixels of the first colour met; false when the trace fails.
bool TracePass(TraceRegion* regions, int* regionCount, uint8_t* colour) {
  const int64_t width = gFrame.info.width;
  const int64_t last = (static_cast<int64_t>(gFrame.info.height) - TRACE_SKIPPED_TOP_ROWS) * width;
  for (int64_t p = 0; p <= last; ++p) {
    const int64_t row = p / width, column = p % width;
    if (row >= gFrame.info.height) break;
    const int64_t q = row * gFrame.info.stride + column;
    const uint8_t pixel = gFrame.rows[q];
    if (pixel == gTraceMarkerB) continue;
    // The first pixel that is not background sets the colour of the whole pass; other colours wait
    // for a later one.
    if (*colour == gFrame.noColour) *colour = pixel;
    if (pixel != *colour) continue;
    int32_t* contour = nullptr;
    int16_t count = 0;
    TraceRegionContour(static_cast<int32_t>(q), 2, static_cast<int32_t>(width), pixel, &contour, &count);
    if (count < 1) continue;
    if (*regionCount + 1 >= TRACE_MAX_REGIONS) {
      // This contour is not in the table yet, so the caller's FreeRegions would miss it.
      FreeFixedBlock(contour);
      return false;
    }
    regions[(*regionCount)++] = {contour, count, pixel};
  }
  return true;
}

void CommitTraceJump() {
  SetNewObjectWord(REC_TYPE, OBJ_JUMP);
  SetNewObjectWord(REC_DENSITY, gStitchParams.satinDensity);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_FLAGS, 0);
  SetNewObjectWord(REC_UNDERLAY_DENSITY, 0);
  SetNewObjectWord(REC_STITCH_LENGTH, 125);
  SetNewObjectWord(REC_COLUMN_WIDTH, 0);
  // Uses the first outline point left by ConvertTraceToComplexFill, so it must follow the
  // conversion of the same region.
  SetRecPoint(gNewObject, 0, 0, gTraceX[0], gTraceY[0]);
  SetRecPoint(gNewObject, 0, 1, gTraceX[0] + 20, gTraceY[0] + 20);
  CommitNewObject(2);
}

}  // namespace

void TraceRegionContour(int32_t start, int startDirection, int32_t, uint8_t colour, int32_t** contour, int16_t* count) {
  *count = 0;
  *contour = nullptr;
  if (start < 0 || start >= gFrame.rowsBytes) return;
  const uint8_t background = gTraceMarkerB;
  if (RowOf(start) <= TRACE_NO_START_ROWS) {
    gFrame.rows[start] = background;
    return;
  }
  static int32_t list[TRACE_MAX_CONTOUR];
  int n = 0;
  list[n++] = start;
  int64_t current = start;
  int d = startDirection;
  while (n < TRACE_MAX_CONTOUR) {
    const int* order = NeighbourOrder(d);
    int64_t next = -1;
    for (int k = 0; k < 8 && next < 0; ++k) {
      const int64_t q = Neighbour(current, order[k]);
      if (HasColour(q, colour)) {
        next = q;
        d = order[k];
      }
    }
    if (next < 0 || next == start) break;
    list[n++] = static_cast<int32_t>(next);
    current = next;
    // Following also stops on the last stored row and near the first two rows, which leaves the
    // contour open there.
    if (next + gFrame.info.stride >= gFrame.rowsBytes || next < 2 * static_cast<int64_t>(gFrame.info.stride) + 1) break;
  }
  if (n == 1) {
    gFrame.rows[start] = background;
    return;
  }
  int32_t rowMin = RowOf(list[0]), rowMax = rowMin, colMin = ColumnOf(list[0]), colMax = colMin;
  for (int k = 0; k < n; ++k) {
    gFrame.rows[list[k]] = gTraceMarkerA;
    const int32_t row = RowOf(list[k]), column = ColumnOf(list[k]);
    rowMin = row < rowMin ? row : rowMin;
    rowMax = row > rowMax ? row : rowMax;
    colMin = column < colMin ? column : colMin;
    colMax = column > colMax ? column : colMax;
  }
  EraseMarkedRegion(colour, rowMin, rowMax, colMin, colMax);
  // Erasure comes before this test, so a region that is too small is removed as well and not found
  // again.
  if (!RegionIsLargeEnough(colMax - colMin, rowMax - rowMin)) return;
  int32_t* block = static_cast<int32_t*>(AllocFixedBlock(4u * static_cast<uint32_t>(n)));
  if (block == nullptr) return;
  std::memcpy(block, list, 4u * static_cast<uint32_t>(n));
  *contour = block;
  *count = static_cast<int16_t>(n);
}

int16_t FindFarthestPointFromChord(int16_t i, int16_t j) {
  float xi = gTraceX[i];
  const float yi = gTraceY[i], xj = gTraceX[j], yj = gTraceY[j];
  if (xi == xj) xi += 1.0f;
  const float m = (yj - yi) / (xj - xi), b = yj - m * xj;
  const float root = std::sqrt(m * m + 1.0f);
  // Points within 0.1 of the chord do not count; 0 is then returned and means none.
  float best = 0.1f;
  int16_t found = 0;
  for (int k = i; k <= j; ++k) {
    const float d = std::fabs(m * gTraceX[k] - gTraceY[k] + b) / root;
    if (d > best) {
      best = d;
      found = static_cast<int16_t>(k);
    }
  }
  return found;
}

void ConvertTraceToComplexFill(const int32_t* contour, int16_t count) {
  if (contour == nullptr || count < 1) return;
  const int n = count;
  // Design units per pixel, at 254 to the inch: 3780 pixels per metre give about 2.65, so column
  // 100 lands at 264.
  const float sx = 254.0f / (static_cast<float>(gFrame.info.ppmX) / 39.37f);
  const float sy = 254.0f / (static_cast<float>(gFrame.info.ppmY) / 39.37f);
  for (int k = 0; k < n; ++k) {
    const int32_t row = RowOf(contour[k]), column = ColumnOf(contour[k]);
    gTraceX[k] = static_cast<int16_t>(static_cast<int>(static_cast<float>(column) * sx));
    // Rows are stored from the bottom up, so the highest row gets y 0.
    gTraceY[k] = static_cast<int16_t>(static_cast<int>(static_cast<float>(gFrame.info.height - row - 1) * sy));
  }
  gTraceX[n - 1] = gTraceX[0];
  gTraceY[n - 1] = gTraceY[0];
  // Each traced object starts from the defaults, not from what the template held before.
  const uint16_t colourChange = static_cast<uint16_t>(NewObjectWord(REC_COLOUR_CHANGE));
  SetNewObjectDefaults(OBJ_COMPLEX_FILL);
  // AutoTracePicture sets the colour change before this call, so it is carried over the reset.
  SetNewObjectWord(REC_COLOUR_CHANGE, colourChange);
  SetRecPoint(gNewObject, 0, 0, gTraceX[0], gTraceY[0]);

  // The outline is closed, so a chord from its first to its last point would have no length; it is
  // thinned in two halves instead. i is the last kept point, j the end of the chord being tried
  // and out the next free slot.
  int i = 0, end = n / 2, j = end, out = 1;
  if (end <= 0) return;
  bool commit = false;
  for (int guard = 0; guard < 4 * n + 16; ++guard) {
    const int f = FindFarthestPointFromChord(static_cast<int16_t>(i), static_cast<int16_t>(j));
    // While a point strays from the chord, the chord is shortened to it. With i 0 and j 50, a
    // farthest point at 20 makes j 20; if nothing strays then, 20 is kept, i becomes 20 and j 50
    // again.
    if (f != 0 && f - i >= 2) {
      j = f;
    } else {
      const int taken = f - i == 1 ? f : j;
      SetRecPoint(gNewObject, 0, out++, gTraceX[taken], gTraceY[taken]);
      i = taken;
      j = end;
    }
    // Within two steps of the middle the goal moves to the last point. For 100 contour points the
    // middle is 50 and the goal becomes 99; near that second goal the test below ends the loop.
    if (end - i < 3 && end < n) end = n - 1;
    // The template's capacity ends the outline where it stands.
    if (end - i < 3 || out >= NEW_OBJECT_MAX_POINTS) {
      commit = true;
      break;
    }
    if (i >= end) break;
  }
  if (!commit) return;
  MarkDesignModified();
  SetNewObjectWord(REC_STITCH_LENGTH, 185);
  SetNewObjectWord(REC_COLUMN_WIDTH, 0);
  SetNewObjectWord(REC_TYPE, OBJ_COMPLEX_FILL);
  SetNewObjectWord(REC_DENSITY, gStitchParams.fillDensity);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_PARAM38, gFillGradientStart);
  SetNewObjectWord(REC_PARAM40, gFillGradient);
  SetNewObjectWord(REC_FLAGS, gStitchParams.flags);
  SetNewObjectWord(REC_UNDERLAY_DENSITY, gStitchParams.underlayDensity);
  CommitNewObject(out);
}

void AutoTracePicture(HWND window, HINSTANCE) {
  if (!OpenTraceFrame(window)) return;
  static TraceRegion regions[TRACE_MAX_REGIONS];
  int regionCount = 0;
  bool failed = false;
  for (int pass = 0;; ++pass) {
    uint8_t colour = gFrame.noColour;
    if (!TracePass(regions, &regionCount, &colour) || pass + 1 > TRACE_MAX_PASSES) {
      failed = true;
      break;
    }
    if (colour == gFrame.noColour) break;  // nothing but the background is left
  }
  // No object has been written yet, so a failed trace leaves the design as it was.
  if (failed) {
    CloseTraceFrame();
    FreeRegions(regions, regionCount);
    gAlertNumber = ALERT_BITMAP_TOO_MANY_OBJECTS;
    ShowAlert(window);
    return;
  }
  for (int k = 0; k < regionCount; ++k) {
    // Regions lie in the table pass by pass, so the first of each new colour carries the change.
    if (k > 0 && regions[k].colour != regions[k - 1].colour) SetNewObjectWord(REC_COLOUR_CHANGE, 1);
    ConvertTraceToComplexFill(regions[k].contour, regions[k].count);
    MarkDesignModified();
    CommitTraceJump();
    UpdateToolStatus(window);
  }
  CloseTraceFrame();
  FreeRegions(regions, regionCount);
}

void TraceClickedPictureRegion(HWND window, HINSTANCE) {
  if (!OpenTraceFrame(window)) return;
  SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_UPARROW)));
  ToolSession s;
  OpenToolSession(&s, window);
  MSG m;
  bool clicked = false;
  POINT click{};
  while (NextToolMessage(&s, &m)) {
    if (m.message == WM_RBUTTONDOWN || m.message == WM_RBUTTONUP) break;
    if (m.message == WM_LBUTTONUP) {
      click = MessagePoint(m);
      clicked = true;
      break;
    }
    PassToDefault(&s, m);
  }
  if (clicked) {
    // The click in design units, less the offset the traced objects are moved by.
    const int x = (click.x + gView.scrollX) * gView.zoomDivisor / (gView.zoomMultiplier ? gView.zoomMultiplier : 1) - gTraceOffset;
    const int y = (click.y + gView.scrollY) * gView.zoomDivisor / (gView.zoomMultiplier ? gView.zoomMultiplier : 1) - gTraceOffset;
    const int sx = static_cast<int>(254.0f / (static_cast<float>(gFrame.info.ppmX) / 39.37f));
    const int sy = static_cast<int>(254.0f / (static_cast<float>(gFrame.info.ppmY) / 39.37f));
    // The picture's rows count from the bottom while y grows downwards. A scale of 0 is not
    // divided by; -1 fails the range test below.
    const int64_t row = sy > 0 ? static_cast<int64_t>(gFrame.info.height - static_cast<float>(y) / sy) : -1;
    const int64_t column = sx > 0 && x >= 0 ? x / sx : -1;
    if (row > 0 && row < gFrame.info.height && column >= 0 && column < gFrame.info.width) {
      // From the clicked pixel p climbs to the last row of the same colour in that column, because
      // the border must be followed from a pixel on it.
      int64_t p = row * gFrame.info.stride + column;
      const uint8_t colour = gFrame.rows[p];
      while (p + gFrame.info.stride < gFrame.rowsBytes && gFrame.rows[p + gFrame.info.stride] == colour) p += gFrame.info.stride;
      int32_t* contour = nullptr;
      int16_t count = 0;
      TraceRegionContour(static_cast<int32_t>(p), 6, gFrame.info.width, colour, &contour, &count);
      if (count > 0) ConvertTraceToComplexFill(contour, count);
      FreeFixedBlock(contour);
    }
  }
  CloseTraceFrame();
  SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW)));
  gToolRunning = 0;
}

void AutoTraceCommand(HWND window, HINSTANCE instance) {
  gFillOffset = 4.0f;
  gOutlineThinning = 60;
  const uint32_t before = gFreeOffset;
  // Taken before the trace: the number the first new object will get, from which the move below
  // starts.
  const int firstNew = NewObjectNumber();
  AutoTracePicture(window, instance);
  gOutlineThinning = 0;
  // An unchanged free offset means nothing was added, so there is nothing to move or link.
  if (gFreeOffset == before) return;
  // Only the traced objects move by the offset.
  for (uint32_t rec = FindObjectByNumber(firstNew); rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
    for (int k = 0; k < RecPointCount(gDesign, rec); ++k)
      SetRecPoint(gDesign, rec, k, RecPointX(gDesign, rec, k) + gTraceOffset, RecPointY(gDesign, rec, k) + gTraceOffset);
  LinkConnectorEndpoints();
}
