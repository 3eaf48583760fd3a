// Fonts (the faces the program names mapped to the machine's), text metrics and text drawing
// on surfaces, and coverage masks of ellipses, polygons and wide rectangles for the raster modes.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/qt/qt_backend.h"

namespace {

// Faces whose character widths match those the program's layouts were made for: Liberation
// Serif is metric-compatible with Times New Roman, Liberation Sans with Arial, Liberation Mono
// with Courier New. DejaVu stands in for any character they lack.
QString MappedFamily(const char* face) {
  auto is = [face](const char* n) { return strcasecmp(face, n) == 0; };
  if (is("MS Serif") || is("Times New Roman") || is("Times") || is("Roman") || is("Serif") || is("Georgia"))
    return QStringLiteral("Liberation Serif");
  if (is("Courier") || is("Courier New") || is("Fixedsys") || is("Terminal") || is("Lucida Console") || is("Monospace"))
    return QStringLiteral("Liberation Mono");
  return QStringLiteral("Liberation Sans");
}

// "MS Serif" and "MS Sans Serif" come in fixed sizes (cell heights in pixels at 96 dpi, 8 to
// 24 points): a cell height asked of them is served by the largest size that does not exceed
// it, as the system's font mapper does. Other faces scale to any height.
int RasterCellHeight(const char* face, int cell) {
  static const int kSerif[] = {11, 13, 16, 19, 24, 32};
  static const int kSans[] = {13, 16, 20, 24, 29, 37};
  const int* sizes = strcasecmp(face, "MS Serif") == 0 ? kSerif : strcasecmp(face, "MS Sans Serif") == 0 ? kSans : nullptr;
  if (sizes == nullptr) return cell;
  int chosen = 0;
  for (int i = 0; i < 6; ++i)
    if (sizes[i] <= cell) chosen = sizes[i];
  return chosen > 0 ? chosen : cell;
}

QFont Build(const LOGFONT& lf) {
  QFont f;
  f.setFamilies({MappedFamily(lf.lfFaceName), QStringLiteral("DejaVu Sans")});
  f.setStyleStrategy(QFont::PreferDefault);
  int weight = lf.lfWeight <= 0 ? 400 : std::clamp<int>(lf.lfWeight, 100, 900);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  int px = 12;
  if (lf.lfHeight < 0) {
    px = -lf.lfHeight;
  } else if (lf.lfHeight > 0) {
    // A cell height: the character height is what is left after the font's leading.
    QFont probe = f;
    probe.setPixelSize(100);
    QFontMetricsF m(probe);
    double cell = m.ascent() + m.descent();
    px = static_cast<int>(std::lround(RasterCellHeight(lf.lfFaceName, lf.lfHeight) * 100.0 / (cell > 0 ? cell : 100.0)));
  }
  f.setPixelSize(std::clamp(px, 1, 2000));
  return f;
}

QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

int Flags(UINT format) {
  int f = 0;
  f |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  if (format & DT_SINGLELINE) {
    f |= Qt::TextSingleLine;
    f |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  } else {
    f |= Qt::AlignTop;
  }
  if (format & DT_WORDBREAK) f |= Qt::TextWordWrap;
  if (format & DT_EXPANDTABS) f |= Qt::TextExpandTabs;
  if (!(format & DT_NOPREFIX)) f |= Qt::TextShowMnemonic;
  return f;
}

}  // namespace

// Toolkit fonts of the font objects, made on first use and kept until the object goes.
static std::unordered_map<const GdiObject*, QFont>& FontCache() {
  static std::unordered_map<const GdiObject*, QFont> cache;
  return cache;
}

QFont ToolkitFont(GdiObject* font) {
  BkStart();
  if (!font) return Build(LOGFONT{});
  auto& cache = FontCache();
  auto it = cache.find(font);
  if (it == cache.end()) it = cache.emplace(font, Build(font->font)).first;
  return it->second;
}

void BkFreeFont(GdiObject* font) { FontCache().erase(font); }

void BkFontMetrics(GdiObject* font, TEXTMETRIC* out) {
  QFont f = ToolkitFont(font);
  QFontMetrics m(f);
  out->tmAscent = m.ascent();
  out->tmDescent = m.descent();
  out->tmHeight = m.ascent() + m.descent();
  out->tmInternalLeading = std::max(0, out->tmHeight - f.pixelSize());
  out->tmExternalLeading = std::max(0, m.leading());
  out->tmAveCharWidth = m.averageCharWidth();
  out->tmMaxCharWidth = m.maxWidth();
  out->tmWeight = font ? (font->font.lfWeight ? font->font.lfWeight : 400) : 400;
}

SIZE BkTextExtent(GdiObject* font, const char* text, int length) {
  QFont f = ToolkitFont(font);
  QFontMetrics m(f);
  QString s = QString::fromLatin1(text, length);
  return SIZE{m.horizontalAdvance(s), m.ascent() + m.descent()};
}

void BkDrawTextRun(Surface& s, const RECT& clip, GdiObject* font, int x, int y, const char* text, int length,
                   COLORREF colour) {
  QImage image = SurfaceImage(s);
  if (image.isNull()) return;
  QPainter p(&image);
  p.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
  QFont f = ToolkitFont(font);
  p.setFont(f);
  p.setPen(Colour(colour));
  QFontMetrics m(f);
  p.drawText(QPoint(x, y + m.ascent()), QString::fromLatin1(text, length));
}

int BkDrawTextBox(Surface* s, const RECT& clip, GdiObject* font, RECT* box, const char* text, int length, UINT format,
                  COLORREF colour, bool opaque, COLORREF bk) {
  QFont f = ToolkitFont(font);
  QFontMetrics m(f);
  QString str = QString::fromLatin1(text, length);
  if (format & DT_SINGLELINE) str.replace(QLatin1Char('\n'), QLatin1Char(' '));
  int flags = Flags(format);
  QRect r(box->left, box->top, box->right - box->left, box->bottom - box->top);
  QRect used = m.boundingRect(r.width() > 0 ? r : QRect(r.left(), r.top(), 100000, 100000), flags, str);
  if (format & DT_CALCRECT) {
    box->right = box->left + used.width();
    if (format & DT_WORDBREAK) box->right = std::max<LONG>(box->right, box->left + r.width());
    box->bottom = box->top + used.height();
    return used.height();
  }
  if (!s) return used.height();
  QImage image = SurfaceImage(*s);
  if (image.isNull()) return used.height();
  QPainter p(&image);
  p.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
  if (opaque) p.fillRect(used, Colour(bk));
  p.setFont(f);
  p.setPen(Colour(colour));
  p.drawText(r, flags, str);
  return used.height();
}

void BkShapeCoverage(const ShapeJob& job, uint8_t* mask, int width, int height, int ox, int oy) {
  if (width <= 0 || height <= 0) return;
  BkStart();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(0xFF000000u);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-ox, -oy);
    QPen pen(Qt::white);
    pen.setWidth(std::max(1, job.width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (job.width <= 1) pen.setCosmetic(true);
    const RECT& b = job.box;
    QRectF outline(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1);
    switch (job.kind) {
      case SHAPE_ELLIPSE_FILL:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top));
        break;
      case SHAPE_ELLIPSE_OUTLINE:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(outline);
        break;
      case SHAPE_POLYGON_FILL: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF fill;
        for (int i = 0; i < job.count; ++i) fill << QPointF(job.points[i].x, job.points[i].y);
        p.drawPolygon(fill, job.winding ? Qt::WindingFill : Qt::OddEvenFill);
        break;
      }
      case SHAPE_RECT_OUTLINE:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(outline);
        break;
    }
  }
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (row[x] & 0xFF) mask[static_cast<size_t>(y) * width + x] = 1;
  }
}
