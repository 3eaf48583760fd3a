// The toolkit's image reader as the picture decoder: any image it reads, reduced to a palette
// of at most 256 colours without dithering, so that flat regions stay one index.
#include <QImage>
#include <QString>

#include "platform/picture_decode.h"

namespace {

// Stores the low `bytes` bytes of v, lowest first, whatever the byte order of the host: 2835
// (0x0B13) in four bytes becomes 13 0B 00 00. b must already be long enough.
void PutLe(std::vector<uint8_t>& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr int kDefaultPixelsPerMetre = 2835;  // 72 per inch

}  // namespace

bool DecodePictureWithToolkit(const char* path, std::vector<uint8_t>* dib) {
  QString name = QString::fromLocal8Bit(path);
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QImage image(name);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
  image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (image.isNull()) return false;
  const uint32_t width = static_cast<uint32_t>(image.width()), height = static_cast<uint32_t>(image.height());
  // Rows take a multiple of four bytes: width 5 gives 8, width 8 stays 8.
  const uint32_t stride = (width + 3) & ~3u;
  // 40 bytes of header, 256 palette entries of four bytes, then the rows. The sum is 64-bit so
  // that a huge picture cannot wrap round below the limit.
  const uint64_t size = 40 + 1024 + static_cast<uint64_t>(stride) * height;
  if (size > 0x7FFFFFFF) return false;
  // The zeros also serve as the header fields not set below, the unused palette entries and the
  // row padding.
  dib->assign(size, 0);
  std::vector<uint8_t>& b = *dib;
  PutLe(b, 0, 40, 4);
  PutLe(b, 4, width, 4);
  PutLe(b, 8, height, 4);
  PutLe(b, 12, 1, 2);
  PutLe(b, 14, 8, 2);
  PutLe(b, 20, static_cast<uint32_t>(stride * height), 4);
  const int ppmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : kDefaultPixelsPerMetre;
  const int ppmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : kDefaultPixelsPerMetre;
  PutLe(b, 24, static_cast<uint32_t>(ppmX), 4);
  PutLe(b, 28, static_cast<uint32_t>(ppmY), 4);
  PutLe(b, 32, 256, 4);
  const QList<QRgb> table = image.colorTable();
  for (int i = 0; i < table.size() && i < 256; ++i) {
    b[40 + 4 * i] = static_cast<uint8_t>(qBlue(table[i]));
    b[41 + 4 * i] = static_cast<uint8_t>(qGreen(table[i]));
    b[42 + 4 * i] = static_cast<uint8_t>(qRed(table[i]));
  }
  for (uint32_t row = 0; row < height; ++row) {
    const uchar* line = image.constScanLine(static_cast<int>(height - 1 - row));
    std::copy(line, line + width, b.begin() + 40 + 1024 + static_cast<size_t>(row) * stride);
  }
  return true;
}
