// The program's own artwork, drawn by code: three letters arranged as each monogram style
// arranges its initials, the envelope of each letter style, arrows for the nudge, part and
// spin buttons, and a magnifying glass with plus or minus for the zoom cursors.
#include "resources/artwork.h"

#include <cmath>

#include "resources/canvas.h"
#include "resources/resource_ids.h"

namespace {

constexpr uint32_t kInk = 0x1F3A73;      // letters
constexpr uint32_t kGuide = 0xB0302A;    // envelopes and arcs
constexpr uint32_t kArrow = 0x303030;

// Letters of 5 x 7 cells, one row per string.
const char* const kLetterRows[3][7] = {
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
};

// Draws letter k (0 A, 1 B, 2 C) with its top-left corner at (x, y), cells of `cell` pixels;
// each column is moved down by `shear` cells times its distance from the left edge.
void Letter(Canvas& c, int k, float x, float y, float cell, float shear, uint32_t colour) {
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col) {
      if (kLetterRows[k][row][col] != '#') continue;
      float top = y + (row + shear * col) * cell, left = x + col * cell;
      for (int py = static_cast<int>(top); py < static_cast<int>(top + cell + 0.5f); ++py)
        for (int px = static_cast<int>(left); px < static_cast<int>(left + cell + 0.5f); ++px) Plot(c, px, py, colour);
    }
}

// Three letters side by side, centred on (cx, cy), with vertical offsets per letter.
void LetterRow(Canvas& c, float cx, float cy, float cell, const float dy[3], float shear = 0.0f) {
  float w = 5 * cell, gap = cell;
  float x = cx - (3 * w + 2 * gap) / 2;
  for (int k = 0; k < 3; ++k) Letter(c, k, x + k * (w + gap), cy - 3.5f * cell + dy[k], cell, shear, kInk);
}

// A triangular arrow filling the image, pointing in direction (dx, dy).
void Arrow(Canvas& c, int dx, int dy, uint32_t colour) {
  float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  float cx = w / 2, cy = h / 2, rx = w / 2 - 1, ry = h / 2 - 1;
  float xs[3], ys[3];
  if (dy != 0) {
    xs[0] = cx, ys[0] = cy + dy * ry;
    xs[1] = cx - rx, ys[1] = cy - dy * ry;
    xs[2] = cx + rx, ys[2] = cy - dy * ry;
  } else {
    xs[0] = cx + dx * rx, ys[0] = cy;
    xs[1] = cx - dx * rx, ys[1] = cy - ry;
    xs[2] = cx - dx * rx, ys[2] = cy + ry;
  }
  FillPolygon(c, xs, ys, 3, colour);
}

// Leans the whole image: each row moves left in proportion to its depth below the middle.
void Lean(Canvas& c) {
  for (int y = 0; y < c.height; ++y) {
    std::vector<uint32_t> row(c.pixels->begin() + y * c.width, c.pixels->begin() + (y + 1) * c.width);
    int shift = (y - c.height / 2) / 3;
    for (int x = 0; x < c.width; ++x) {
      int from = x + shift;
      (*c.pixels)[static_cast<size_t>(y) * c.width + x] = from >= 0 && from < c.width ? row[from] : ARTWORK_FACE;
    }
  }
}

// The monogram styles, in button order (203 = plain ... 220 = ellipse).
void DrawMonogramStyle(Canvas& c, int k) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height), cx = W / 2, cy = H / 2;
  const float flat[3] = {0, 0, 0};
  switch (k) {
    case 0: LetterRow(c, cx, cy, 1.6f, flat); break;  // side by side
    case 1: {                                          // the right edge raised
      const float dy[3] = {4, 0, -4};
      LetterRow(c, cx, cy, 1.6f, dy, -0.12f);
      Line(c, 3, H - 5, W - 3, H - 14, 1, kGuide);
      break;
    }
    case 2: {  // along a top arc
      const float dy[3] = {3, -2, 3};
      LetterRow(c, cx, cy + 2, 1.6f, dy);
      Arc(c, cx, cy + 10, W / 2 - 2, 16, 20, 160, 1, kGuide);
      break;
    }
    case 3: case 10: case 11: {  // a large middle letter: small ones centred (M), at its bottom (O), at its top (N)
      float big = 3.0f, small = 1.4f;
      float top = cy - 3.5f * big, bottom = cy + 3.5f * big;
      float sy = k == 3 ? cy - 3.5f * small : k == 10 ? bottom - 7 * small : top;
      Letter(c, 0, cx - 2.5f * big - 5 * small - 1, sy, small, 0, kInk);
      Letter(c, 2, cx - 2.5f * big, top, big, 0, kInk);  // the third initial, large, in the middle
      Letter(c, 1, cx + 2.5f * big + 1, sy, small, 0, kInk);
      break;
    }
    case 4: case 7: {  // each letter leans like a card: right side up (T) or down (U)
      const float dy[3] = {0, 0, 0};
      LetterRow(c, cx, cy, 1.6f, dy, k == 4 ? -0.35f : 0.35f);
      break;
    }
    case 5: case 6: {  // staircases: rising (Q) or falling (P)
      float s = k == 5 ? 6.0f : -6.0f;
      const float dy[3] = {s, 0, -s};
      LetterRow(c, cx, cy, 1.6f, dy);
      break;
    }
    case 8: {  // first up-left, second down-right, third centred
      Letter(c, 0, cx - 12, cy - 13, 1.4f, 0, kInk);
      Letter(c, 2, cx - 4, cy - 5.5f, 1.6f, 0, kInk);
      Letter(c, 1, cx + 5, cy + 3, 1.4f, 0, kInk);
      break;
    }
    case 9: {  // stacked from top to bottom
      for (int i = 0; i < 3; ++i) Letter(c, i, cx - 3, 2 + i * 10.0f, 1.2f, 0, kInk);
      break;
    }
    case 12: {  // two half-size letters stacked beside a large one
      Letter(c, 0, cx - 13, cy - 11, 1.4f, 0, kInk);
      Letter(c, 1, cx - 13, cy + 1, 1.4f, 0, kInk);
      Letter(c, 2, cx - 3, cy - 10.5f, 3.0f, 0, kInk);
      break;
    }
    default: {  // 13..17: the block inside an envelope: diamond, arch, pointed bottom, pointed top, ellipse
      LetterRow(c, cx, cy, 1.2f, flat);
      float l = 2, r = W - 3, t = 4, b = H - 5;
      if (k == 13) {
        float xs[4] = {l, cx, r, cx}, ys[4] = {cy, t, cy, b};
        for (int i = 0; i < 4; ++i) Line(c, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1, kGuide);
      } else if (k == 14) {
        Arc(c, cx, b, W / 2 - 2, b - t, 0, 180, 1, kGuide);
        Line(c, l, b, r, b, 1, kGuide);
      } else if (k == 15 || k == 16) {
        float tip = k == 15 ? b : t, flat_y = k == 15 ? t + 4 : b - 4;
        Line(c, l, flat_y, r, flat_y, 1, kGuide);
        Line(c, l, flat_y, cx, tip, 1, kGuide);
        Line(c, r, flat_y, cx, tip, 1, kGuide);
      } else {
        Arc(c, cx, cy, W / 2 - 2, H / 2 - 5, 0, 360, 1, kGuide);
      }
      break;
    }
  }
}

// The letter styles, in button order (223 = bend along an arc ... 234 = narrow bottom).
void DrawLetterStyle(Canvas& c, int k) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height), cx = W / 2, cy = H / 2;
  const float flat[3] = {0, 0, 0};
  switch (k) {
    case 0: case 1: {  // letters bent along an arc (leaning with it), or standing upright on it
      const float dy[3] = {1, -3, 1};
      float lean = k == 0 ? 0.3f : 0.0f;
      Letter(c, 0, cx - 13, cy - 4.5f + dy[0], 1.0f, -lean, kInk);
      Letter(c, 1, cx - 2.5f, cy - 4.5f + dy[1], 1.0f, 0, kInk);
      Letter(c, 2, cx + 8, cy - 4.5f + dy[2], 1.0f, lean, kInk);
      Arc(c, cx, 40, 30, 27, 50, 130, 1, kGuide);
      break;
    }
    case 2: case 3: case 4: case 5: {  // the top edge (2, 3) or the bottom edge (4, 5) on an arc, shifted or centred
      bool top = k <= 3, shifted = k == 2 || k == 5;
      LetterRow(c, cx, top ? cy + 3 : cy - 3, 1.0f, flat);
      float peakX = shifted ? cx + 6 : cx;
      if (top)
        Arc(c, peakX, 7, W / 2 - 2, 6, 0, 180, 1, kGuide);
      else
        Arc(c, peakX, H - 8, W / 2 - 2, 6, 180, 360, 1, kGuide);
      break;
    }
    case 6: {  // both edges on arcs
      LetterRow(c, cx, cy, 0.8f, flat);
      Arc(c, cx, 5, W / 2 - 2, 4, 0, 180, 1, kGuide);
      Arc(c, cx, H - 6, W / 2 - 2, 4, 180, 360, 1, kGuide);
      break;
    }
    case 7:  // slanted letters
      LetterRow(c, cx + 2, cy, 1.0f, flat);
      Lean(c);
      break;
    default: {  // 8..11: the envelope narrowed at the left, right, top or bottom
      LetterRow(c, cx, cy, 0.8f, flat);
      float l = 2, r = W - 3, t = 1, b = H - 2, n = 4;
      float xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
      if (k == 8) ys[0] += n, ys[3] -= n;
      if (k == 9) ys[1] += n, ys[2] -= n;
      if (k == 10) xs[0] += 2 * n, xs[1] -= 2 * n;
      if (k == 11) xs[2] -= 2 * n, xs[3] += 2 * n;
      for (int i = 0; i < 4; ++i) Line(c, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1, kGuide);
      break;
    }
  }
}

void Start(ArtworkImage* out, int width, int height, uint32_t fill) {
  out->width = width;
  out->height = height;
  out->pixels.assign(static_cast<size_t>(width) * height, fill);
  out->hotX = out->hotY = 0;
}

}  // namespace

bool DrawPanelBitmap(int id, ArtworkImage* out) {
  if (id >= IDB_MONOGRAM_STYLE_FIRST && id <= IDB_MONOGRAM_STYLE_LAST) {
    Start(out, 32, 32, ARTWORK_FACE);
    Canvas c{32, 32, &out->pixels};
    DrawMonogramStyle(c, id - IDB_MONOGRAM_STYLE_FIRST);
    return true;
  }
  if (id >= IDB_LETTER_STYLE_FIRST && id <= IDB_LETTER_STYLE_LAST) {
    Start(out, 38, 18, ARTWORK_FACE);
    Canvas c{38, 18, &out->pixels};
    DrawLetterStyle(c, id - IDB_LETTER_STYLE_FIRST);
    return true;
  }
  int size = 0, dx = 0, dy = 0;
  switch (id) {
    case IDB_SPIN_UP: Start(out, 12, 8, ARTWORK_FACE), dy = -1; break;
    case IDB_SPIN_DOWN: Start(out, 12, 8, ARTWORK_FACE), dy = 1; break;
    case IDB_PART_UP: size = 14, dy = -1; break;
    case IDB_PART_DOWN: size = 14, dy = 1; break;
    case IDB_PART_RIGHT: size = 14, dx = 1; break;
    case IDB_PART_LEFT: size = 14, dx = -1; break;
    case IDB_NUDGE_DOWN: size = 8, dy = 1; break;
    case IDB_NUDGE_UP: size = 8, dy = -1; break;
    case IDB_NUDGE_LEFT: size = 8, dx = -1; break;
    case IDB_NUDGE_RIGHT: size = 8, dx = 1; break;
    case IDB_NUDGE_ALL: {
      Start(out, 16, 16, ARTWORK_FACE);
      Canvas c{16, 16, &out->pixels};
      float xs[3], ys[3];
      const float tips[4][6] = {{8, 0, 5, 4, 11, 4}, {8, 16, 5, 12, 11, 12}, {0, 8, 4, 5, 4, 11}, {16, 8, 12, 5, 12, 11}};
      for (const auto& t : tips) {
        for (int i = 0; i < 3; ++i) xs[i] = t[2 * i], ys[i] = t[2 * i + 1];
        FillPolygon(c, xs, ys, 3, kArrow);
      }
      Line(c, 8, 4, 8, 12, 2, kArrow);
      Line(c, 4, 8, 12, 8, 2, kArrow);
      return true;
    }
    default: return false;
  }
  if (size > 0) Start(out, size, size, ARTWORK_FACE);
  Canvas c{out->width, out->height, &out->pixels};
  Arrow(c, dx, dy, kArrow);
  return true;
}

bool DrawMagnifierCursor(int id, ArtworkImage* out) {
  if (id != IDC_ZOOM_IN_CURSOR && id != IDC_ZOOM_OUT_CURSOR) return false;
  Start(out, 32, 32, 0x00000000);  // transparent
  Canvas c{32, 32, &out->pixels};
  const uint32_t black = 0xFF000000, white = 0xFFFFFFFF, glass = 0xFFE8F0FF;
  Arc(c, 12, 12, 9, 9, 0, 360, 4, white);  // a white rim keeps the cursor visible on dark stitches
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x + 0.5f - 12) * (x + 0.5f - 12) + (y + 0.5f - 12) * (y + 0.5f - 12) < 8 * 8) Plot(c, x, y, glass);
  Arc(c, 12, 12, 9, 9, 0, 360, 2, black);
  Line(c, 19, 19, 29, 29, 5, white);
  Line(c, 19, 19, 28, 28, 3, black);
  Line(c, 8, 12, 16, 12, 2, black);                             // minus
  if (id == IDC_ZOOM_IN_CURSOR) Line(c, 12, 8, 12, 16, 2, black);  // plus
  out->hotX = out->hotY = 12;  // the centre of the glass
  return true;
}
