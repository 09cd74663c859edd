// PNG files read a row at a time: every kind of PNG reads as Qt's own
// reader reads it, a smaller size is the average of the pixels it covers,
// and the chunks the game does not use cost nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "platform/qt/PngDecode.h"
#include "tests/support/PngFile.h"

namespace {

using png_file::Bytes;
using trelvok::qt::decodePng;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Samples that differ from pixel to pixel and from channel to channel.
std::array<std::uint16_t, 4> pattern(int x, int y, int depth, int colour) {
  const int most = depth == 16 ? 65535 : colour == 3 ? 3 : 255;
  std::array<std::uint16_t, 4> s{};
  for (int c = 0; c < 4; ++c)
    s[c] = static_cast<std::uint16_t>((x * 37 + y * 91 + c * 53) * (depth == 16 ? 251 : 1) %
                                      (most + 1));
  return s;
}

png_file::Image patterned(int depth, int colour, bool interlaced) {
  png_file::Image image;
  image.width = 21, image.height = 13, image.depth = depth, image.colour = colour;
  image.interlaced = interlaced;
  image.samples = [=](int x, int y) { return pattern(x, y, depth, colour); };
  if (colour == 3) {  // four colours, one of them half transparent
    image.before = png_file::chunk("PLTE", {10, 20, 30, 200, 100, 0, 0, 0, 255, 250, 250, 250});
    image.before = image.before + png_file::chunk("tRNS", {255, 128});
  }
  return image;
}

QImage qtsReading(const Bytes& bytes) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
      .convertToFormat(QImage::Format_ARGB32);
}

// Qt rounds 16-bit samples to 8 bits its own way: one step apart at most.
bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
          std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1) {
        ADD_FAILURE() << "at " << x << ", " << y << std::hex << ": " << p << " and " << q;
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TEST(PngDecode, EveryKindOfPngReadsAsQtReadsItWholeOrInPart) {
  const struct {
    const char* name;
    int depth, colour;
  } kinds[] = {{"grey", 8, 0},           {"grey, 16 bits", 16, 0},
               {"grey and alpha", 8, 4}, {"RGB", 8, 2},
               {"RGB, 16 bits", 16, 2},  {"RGBA", 8, 6},
               {"RGBA, 16 bits", 16, 6}, {"palette and transparency", 8, 3}};
  for (const auto& kind : kinds) {
    for (bool interlaced : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (interlaced ? ", interlaced" : ""));
      const Bytes bytes = png_file::file(patterned(kind.depth, kind.colour, interlaced));
      const QImage reference = qtsReading(bytes);
      ASSERT_FALSE(reference.isNull());
      EXPECT_TRUE(
          samePixels(decodePng(bytes, {}).convertToFormat(QImage::Format_ARGB32), reference));
      const QRect part(5, 3, 9, 7);
      EXPECT_TRUE(samePixels(decodePng(bytes, {}, part).convertToFormat(QImage::Format_ARGB32),
                             reference.copy(part)));
    }
  }
}

// Each pixel of the smaller size is the mean of the box of pixels that
// falls on it, transparent ones lending no colour; interlacing changes
// nothing.
TEST(PngDecode, ASmallerSizeIsTheMeanOfThePixelsItCovers) {
  png_file::Image image;
  image.width = 6, image.height = 4, image.colour = 6;
  // Columns in pairs: red and blue, then a transparent pixel beside a
  // green one, then grey.
  image.samples = [](int x, int) -> std::array<std::uint16_t, 4> {
    switch (x) {
      case 0:
        return {255, 0, 0, 255};
      case 1:
        return {0, 0, 255, 255};
      case 2:
        return {255, 255, 255, 0};
      case 3:
        return {0, 200, 0, 255};
      default:
        return {90, 90, 90, 255};
    }
  };
  for (bool interlaced : {false, true}) {
    image.interlaced = interlaced;
    const QImage half = decodePng(png_file::file(image), QSize(3, 2));
    ASSERT_EQ(half.size(), QSize(3, 2)) << interlaced;
    for (int y = 0; y < 2; ++y) {
      EXPECT_EQ(half.pixel(0, y), qRgba(128, 0, 128, 255));
      EXPECT_EQ(QColor::fromRgba(half.pixel(1, y)), QColor::fromRgba(qRgba(0, 100, 0, 128)));
      EXPECT_EQ(half.pixel(2, y), qRgba(90, 90, 90, 255));
    }
  }
}

// Text chunks inflate to 280 MB, and a colour profile to 8 MB: none of it
// is inflated, and libpng holds no more than its rows and inflate state.
TEST(PngDecode, ChunksTheGameDoesNotUseCostNothing) {
  png_file::Image image;
  image.width = 64, image.height = 64;
  image.samples = [](int x, int y) { return pattern(x, y, 8, 2); };
  const Bytes plain = png_file::file(image);
  const std::size_t kText = 7'900'000;
  const Bytes texts =
      png_file::compressedChunk("zTXt", kText) + png_file::compressedChunk("iTXt", kText);
  Bytes text;
  for (int i = 0; i < 18; ++i)
    text = text + texts;
  image.before = png_file::compressedChunk("iCCP", kText) + text;
  image.after = text;
  const Bytes bomb = png_file::file(image);
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  trelvok::qt::PngDecodeStats stats;
  const QImage decoded = decodePng(bomb, {}, {}, &stats);
  EXPECT_EQ(decoded, decodePng(plain, {}));
  EXPECT_LT(stats.decoderPeakBytes, std::size_t{256} << 10);
}

TEST(PngDecode, ADamagedPngOrASizeItDoesNotCoverReadsAsNothing) {
  png_file::Image image;
  image.width = 40, image.height = 30;
  image.samples = [](int x, int y) { return pattern(x, y, 8, 2); };
  const Bytes good = png_file::file(image);
  ASSERT_FALSE(decodePng(good, {}).isNull());
  Bytes cut(good.begin(), good.end() - 40);  // into the image data
  Bytes badCrc = good;
  badCrc[good.size() - 20] ^= 0x5A;  // a byte of the image data
  const std::pair<const char*, QImage> nothing[] = {
      {"cut short", decodePng(cut, {})},
      {"image data whose checksum fails", decodePng(badCrc, {})},
      {"no PNG", decodePng(Bytes(100, 7), {})},
      {"larger than the picture", decodePng(good, QSize(41, 30))},
      {"an empty size", decodePng(good, QSize(0, 30))},
      {"a part outside it", decodePng(good, {}, QRect(30, 20, 11, 5))},
  };
  for (const auto& [name, decoded] : nothing)
    EXPECT_TRUE(decoded.isNull()) << name;
}
