#include "platform/qt/PictureDecode.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "forms/DecodeCost.h"
#include "platform/qt/PngDecode.h"

namespace trelvok::qt {

QImage decodePicture(std::span<const std::uint8_t> bytes, QSize size, QRect clip) {
  if (!forms::decodeCostWithinBounds(bytes)) return {};
  if (forms::isPng(bytes)) return decodePng(bytes, size, clip);
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kDecodeLimitMb);
  // libjpeg decodes at a half, a quarter or an eighth of the size itself,
  // and reads a part's rows only.
  if (clip.isValid()) {
    reader.setClipRect(clip);
  } else if (size.isValid() && size != reader.size()) {
    reader.setScaledSize(size);
  }
  return reader.read();
}

}  // namespace trelvok::qt
