#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Progressive JPEGs made by Qt's writer (libjpeg's script of 10 scans), and
// one kind of hostile one.
inline std::vector<std::uint8_t> progressiveJpeg(const QImage& image, int quality = 80) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPEG");
  writer.setProgressiveScanWrite(true);
  writer.setQuality(quality);
  writer.write(image);
  return {bytes.begin(), bytes.end()};
}

// The JPEG with its last scan `repeats` times more: each is a few bytes and
// a whole pass of the decoder.
inline std::vector<std::uint8_t> repeatingItsLastScan(std::vector<std::uint8_t> b, int repeats) {
  const std::uint8_t sos[] = {0xFF, 0xDA};
  auto last = std::find_end(b.begin(), b.end(), std::begin(sos), std::end(sos));
  const std::vector<std::uint8_t> scan(last, b.end() - 2);  // up to the end of image
  for (int i = 0; i < repeats; ++i)
    b.insert(b.end() - 2, scan.begin(), scan.end());
  return b;
}
