#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "forms/DecodeCost.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A marker segment: the marker, its length and its payload.
Bytes segment(std::uint8_t marker, const Bytes& payload) {
  const std::size_t length = payload.size() + 2;
  return Bytes{0xFF, marker, static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length & 0xFF)} +
         payload;
}

const Bytes soi{0xFF, 0xD8}, eoi{0xFF, 0xD9};
// A progressive frame header: precision, height, width, one component.
Bytes frameOf(int width, int height) {
  return segment(0xC2, {8, static_cast<std::uint8_t>(height >> 8),
                        static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
                        static_cast<std::uint8_t>(width), 1, 1, 0x11, 0});
}
const Bytes frame = frameOf(16, 16);
const Bytes sos = segment(0xDA, {1, 1, 0x00, 0, 63, 0});
// Entropy-coded data: a stuffed 0xFF, restart markers, fill bytes and
// data bytes that look like marker codes.
const Bytes entropy{0x12, 0xFF, 0x00, 0xDA, 0xFF, 0xD0, 0xC4, 0xFF, 0xFF, 0xD7, 0xDA, 0x01};

Bytes scans(int n) {
  Bytes b;
  for (int i = 0; i < n; ++i)
    b = b + sos + entropy;
  return b;
}

TEST(DecodeCost, JpegScansCountTheScansTheDecoderMeets) {
  const struct {
    const char* name;
    Bytes bytes;
    std::size_t scans;
  } cases[] = {
      {"no bytes", {}, 0},
      {"not a JPEG", Bytes{0x89, 'P', 'N', 'G'} + sos + eoi, 0},
      {"no scan", soi + frame + eoi, 0},
      {"one scan", soi + frame + sos + entropy + eoi, 1},
      {"scans with tables between them",
       soi + frame + sos + entropy + segment(0xC4, {0xFF, 0xDA, 0}) + sos + entropy + eoi, 2},
      {"a thumbnail's scan inside an APP1 segment",
       soi + segment(0xE1, soi + frame + sos + eoi) + frame + sos + entropy + eoi, 1},
      {"a scan after the end of the image", soi + frame + sos + entropy + eoi + sos + eoi, 1},
      {"a second start of image", soi + frame + sos + entropy + soi + sos + eoi, 1},
      {"fill bytes before markers", soi + Bytes{0xFF, 0xFF} + frame + Bytes{0xFF} + sos + eoi, 1},
      {"stray bytes between segments", soi + frame + Bytes{1, 2, 0xFF, 0x00, 3} + sos + eoi, 1},
      {"a length below two covers only itself",
       soi + Bytes{0xFF, 0xE0, 0, 0} + frame + sos + entropy + eoi, 1},
      {"a segment running past the end", soi + frame + sos + Bytes{0xFF, 0xE1, 0xFF, 0xFF, 0xDA},
       1},
      {"a marker cut before its length", soi + frame + sos + Bytes{0xFF, 0xDA, 0}, 1},
      {"no end of image", soi + frame + scans(3), 3},
      {"many scans", soi + frame + scans(150) + eoi, 150},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::jpegScans(c.bytes).count, c.scans) << c.name;
  }
}

TEST(DecodeCost, AJpegMayHoldAHundredScansOfNoMoreThanTwiceALargePhoto) {
  EXPECT_EQ(forms::jpegScans(soi + frameOf(6000, 4000) + eoi).framePixels, 24'000'000u);
  // Only the first frame header counts: the decoder fails on a second.
  EXPECT_EQ(forms::jpegScans(soi + frameOf(30, 20) + frameOf(6000, 4000) + eoi).framePixels, 600u);
  EXPECT_EQ(forms::jpegScans(soi + segment(0xC2, {8, 0}) + eoi).framePixels, 0u);
  const struct {
    const char* name;
    Bytes bytes;
    bool bounded;
  } cases[] = {
      {"not a JPEG", scans(500), true},
      {"a hundred scans of a small picture", soi + frame + scans(100) + eoi, true},
      {"a hundred and one", soi + frame + scans(101) + eoi, false},
      {"a 6000 x 4000 photo in 10 scans", soi + frameOf(6000, 4000) + scans(10) + eoi, true},
      {"in 20", soi + frameOf(6000, 4000) + scans(20) + eoi, true},
      {"in 21", soi + frameOf(6000, 4000) + scans(21) + eoi, false},
      {"8192 x 8192 in 7 scans", soi + frameOf(8192, 8192) + scans(7) + eoi, true},
      {"in 8", soi + frameOf(8192, 8192) + scans(8) + eoi, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::jpegScansWithinBounds(c.bytes), c.bounded) << c.name;
  }
}

TEST(DecodeCost, ASmallFileMayDecodeIntoLessMemory) {
  const std::pair<std::size_t, int> limits[] = {
      {0, 64},          // any file: a 16-megapixel picture
      {400'000, 112},   // a 28-megapixel one at most, decoded in a fraction of a second
      {1u << 20, 192},  // 128 bytes a byte of the file
      {3u << 19, 256},  // a large photo's file: the whole limit
      {50u << 20, 256},
  };
  for (const auto& [bytes, mb] : limits) {
    EXPECT_EQ(forms::decodeLimitMb(bytes, 256), mb) << bytes;
  }
  EXPECT_EQ(forms::decodeLimitMb(0, 32), 32);
}

}  // namespace
