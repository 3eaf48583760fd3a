// The pen cache of the thread drawings: pens by style, width and colour for one drawing.
#include "shell/pen_cache.h"

HPEN CachedPen(HDC hdc, PenCache* cache, int style, int width, COLORREF colour) {
  for (int i = cache->count - 1; i >= 0; --i) {  // the newest first: the current colour's pens
    const PenCacheEntry& e = cache->entries[i];
    if (e.style == style && e.width == width && e.colour == colour) return e.pen;
  }
  PenCacheEntry* slot = nullptr;
  if (cache->count < PEN_CACHE_SIZE) {
    slot = &cache->entries[cache->count++];
  } else {
    slot = &cache->entries[cache->next];
    cache->next = (cache->next + 1) % PEN_CACHE_SIZE;
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(slot->pen);
  }
  *slot = PenCacheEntry{style, width, colour, CreatePen(style, width, colour)};
  return slot->pen;
}

void CachedPenLineTo(HDC hdc, PenCache* cache, int style, int width, COLORREF colour, int x, int y) {
  SelectObject(hdc, CachedPen(hdc, cache, style, width, colour));
  LineTo(hdc, x, y);
}

void ReleasePenCache(PenCache* cache) {
  for (int i = 0; i < cache->count; ++i) DeleteObject(cache->entries[i].pen);
  cache->count = 0;
  cache->next = 0;
}
