// Pens of the thread drawings kept by style, width and colour for the time of one drawing, so
// that drawing every segment with its own pen creates no object in the drawing loop.
#pragma once
#include "platform/platform.h"

constexpr int PEN_CACHE_SIZE = 16;
struct PenCacheEntry {
  int style;
  int width;
  COLORREF colour;
  HPEN pen;
};
struct PenCache {
  PenCacheEntry entries[PEN_CACHE_SIZE];
  int count;
  int next;  // the entry replaced when the cache is full
};

// The cache's pen of that style, width and colour, created on its first use; a full cache
// gives up its oldest pen for it (the context is given the stock pen first).
HPEN CachedPen(HDC hdc, PenCache* cache, int style, int width, COLORREF colour);
// Selects the cache's pen into the context and draws from the current position to (x, y).
void CachedPenLineTo(HDC hdc, PenCache* cache, int style, int width, COLORREF colour, int x, int y);
// Deletes every pen of the cache; the context must hold none of them any more.
void ReleasePenCache(PenCache* cache);
