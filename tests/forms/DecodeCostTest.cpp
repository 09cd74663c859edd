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
// A frame header, progressive unless told: precision, height, width, one
// component.
constexpr std::uint8_t kProgressive = 0xC2, kBaseline = 0xC0;
Bytes frameOf(int width, int height, std::uint8_t marker = kProgressive) {
  return segment(marker, {8, static_cast<std::uint8_t>(height >> 8),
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

TEST(DecodeCost, AJpegHeaderCountsTheScansTheDecoderMeets) {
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
    EXPECT_EQ(forms::readJpegHeader(c.bytes).scans, c.scans) << c.name;
  }
}

// A frame of three components in 4:2:0, as cameras write them, and a scan
// of some of them.
Bytes colourFrameOf(int width, int height, std::uint8_t marker = kProgressive) {
  return segment(marker, {8, static_cast<std::uint8_t>(height >> 8),
                          static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
                          static_cast<std::uint8_t>(width), 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
}
Bytes scanOf(std::initializer_list<std::uint8_t> ids) {
  Bytes payload{static_cast<std::uint8_t>(ids.size())};
  for (std::uint8_t id : ids)
    payload = payload + Bytes{id, 0};
  return segment(0xDA, payload + Bytes{0, 63, 0}) + entropy;
}
// libjpeg's progressive script for colour: two scans of all three
// components, four of luminance and two of each chrominance.
Bytes librarysColourScript() {
  return scanOf({1, 2, 3}) + scanOf({1}) + scanOf({3}) + scanOf({2}) + scanOf({1}) + scanOf({1}) +
         scanOf({1, 2, 3}) + scanOf({3}) + scanOf({2}) + scanOf({1});
}

TEST(DecodeCost, AJpegHeaderGivesTheFrameAndTheBlocksItsScansPassOver) {
  const forms::JpegHeader photo =
      forms::readJpegHeader(soi + colourFrameOf(8192, 6144) + librarysColourScript() + eoi);
  EXPECT_EQ(photo.width, 8192);
  EXPECT_EQ(photo.height, 6144);
  EXPECT_TRUE(photo.progressive);
  EXPECT_TRUE(photo.reachesEndOfImage);
  // 1024 x 768 blocks of luminance, a quarter of that of each chrominance.
  EXPECT_EQ(photo.blocks(), 786'432u + 2 * 196'608u);
  EXPECT_EQ(photo.coefficientBytes(), photo.blocks() * 128);
  EXPECT_EQ(photo.scanBlocks, 8 * 786'432u);
  // A baseline JPEG of one scan of every component keeps no coefficients;
  // one whose scan holds only some of them, or a progressive one, does.
  const auto coefficients = [](const Bytes& header, const Bytes& scan) {
    return forms::readJpegHeader(soi + header + scan + eoi).coefficientBytes();
  };
  EXPECT_EQ(coefficients(colourFrameOf(8192, 6144, kBaseline), scanOf({1, 2, 3})), 0u);
  EXPECT_EQ(coefficients(colourFrameOf(8192, 6144, kBaseline), scanOf({1})), photo.blocks() * 128);
  EXPECT_EQ(coefficients(colourFrameOf(8192, 6144), scanOf({1, 2, 3})), photo.blocks() * 128);
  // Blocks are rounded up to the sampling factors: 4 x 4 of luminance and
  // 2 x 2 of each chrominance for 17 x 17 in 4:2:0.
  EXPECT_EQ(forms::readJpegHeader(soi + colourFrameOf(17, 17) + eoi).blocks(), 16u + 2 * 4u);
  // Only the first frame header counts: the decoder fails on a second.
  EXPECT_EQ(forms::readJpegHeader(soi + frameOf(30, 20) + frameOf(6000, 4000) + eoi).width, 30);
  EXPECT_FALSE(forms::readJpegHeader(soi + segment(0xC2, {8, 0}) + eoi).hasFrame());
  EXPECT_FALSE(forms::readJpegHeader(soi + frame + scans(2)).reachesEndOfImage);
}

TEST(DecodeCost, APictureWhoseDecodingWouldCostTooMuchIsRefusedBeforeDecoding) {
  const struct {
    const char* name;
    Bytes bytes;
    bool bounded;
  } cases[] = {
      {"not a picture", scans(500), true},
      {"a hundred scans of a small picture", soi + frame + scans(100) + eoi, true},
      {"a hundred and one", soi + frame + scans(101) + eoi, false},
      {"a JPEG cut short", soi + frame + scans(3), false},
      {"a 50-megapixel progressive photo",
       soi + colourFrameOf(8192, 6144) + librarysColourScript() + eoi, true},
      {"its script twice",
       soi + colourFrameOf(8192, 6144) + librarysColourScript() + librarysColourScript() + eoi,
       false},
      // Grey 6000 x 4000: 375,000 blocks a scan.
      {"32 passes over a 6000 x 4000 frame", soi + frameOf(6000, 4000) + scans(32) + eoi, true},
      {"33", soi + frameOf(6000, 4000) + scans(33) + eoi, false},
      {"one baseline scan of 16000 x 16000",
       soi + frameOf(16000, 16000, kBaseline) + scans(1) + eoi, true},
      {"two: 512 MB of coefficients", soi + frameOf(16000, 16000, kBaseline) + scans(2) + eoi,
       false},
      {"one progressive scan", soi + frameOf(16000, 16000) + scans(1) + eoi, false},
      {"one baseline scan of its luminance alone",
       soi + colourFrameOf(16000, 16000, kBaseline) + scanOf({1}) + eoi, false},
      {"one baseline scan of 16384 x 16385",
       soi + frameOf(16384, 16385, kBaseline) + scans(1) + eoi, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::decodeCostWithinBounds(c.bytes), c.bounded) << c.name;
  }
}

// A PNG's signature and header: width, height, bit depth, colour type and
// interlace method.
Bytes pngOf(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
            std::uint8_t interlace = 0) {
  const auto be32 = [](std::uint32_t v) {
    return Bytes{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  };
  return Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A} + be32(13) + Bytes{'I', 'H', 'D', 'R'} +
         be32(width) + be32(height) + Bytes{depth, colour, 0, 0, interlace} + be32(0);
}

TEST(DecodeCost, APngInflatesToItsRowsAndTheirFilterBytes) {
  const std::pair<Bytes, std::uint64_t> cases[] = {
      {pngOf(6000, 4000, 8, 2), (18'000u + 1) * 4000},
      {pngOf(6000, 4000, 16, 6), (48'000u + 1) * 4000},
      {pngOf(10, 3, 1, 0), (2 + 1) * 3},
      {pngOf(3, 1, 4, 3), 2 + 1},
      // Adam7's seven passes over 8 x 8, each row with its filter byte.
      {pngOf(8, 8, 8, 0, 1), 2 + 2 + 3 + 6 + 10 + 20 + 36},
      {pngOf(1, 1, 8, 0, 1), 2},
      {Bytes{0x89, 'P', 'N', 'G'}, 0},
  };
  for (const auto& [bytes, inflated] : cases) {
    EXPECT_EQ(forms::pngImageDataBytes(bytes), inflated);
  }
  EXPECT_EQ(forms::pngImageDataBytes(pngOf(0x80000000u, 1, 8, 0)), UINT64_MAX);
  EXPECT_EQ(forms::pngImageDataBytes(pngOf(0x7FFFFFFFu, 0x7FFFFFFFu, 16, 6, 1)), UINT64_MAX);
  EXPECT_TRUE(forms::decodeCostWithinBounds(pngOf(6000, 4000, 16, 6)));
  EXPECT_TRUE(forms::decodeCostWithinBounds(pngOf(7680, 4320, 8, 6)));
  EXPECT_FALSE(forms::decodeCostWithinBounds(pngOf(8192, 8192, 8, 6)));
  // Few bytes a row, but every pixel handed on as four.
  EXPECT_TRUE(forms::decodeCostWithinBounds(pngOf(7240, 7240, 1, 0)));
  EXPECT_FALSE(forms::decodeCostWithinBounds(pngOf(40000, 40000, 1, 0)));
}

// A BMP's file header and the start of its information header.
Bytes bmpOf(std::int32_t width, std::int32_t height, std::uint32_t compression,
            std::uint32_t headerBytes = 40) {
  const auto le32 = [](std::uint32_t v) {
    return Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  };
  return Bytes{'B', 'M'} + le32(0) + le32(0) + le32(1078) + le32(headerBytes) +
         le32(static_cast<std::uint32_t>(width)) + le32(static_cast<std::uint32_t>(height)) +
         Bytes{1, 0, 8, 0} + le32(compression);
}

TEST(DecodeCost, ARunLengthBmpMayHoldSixteenMegapixels) {
  constexpr std::uint32_t kNone = 0, kRle8 = 1, kRle4 = 2;
  EXPECT_TRUE(forms::decodeCostWithinBounds(bmpOf(4096, 4096, kRle8)));
  EXPECT_TRUE(forms::decodeCostWithinBounds(bmpOf(4096, -4096, kRle4)));
  EXPECT_FALSE(forms::decodeCostWithinBounds(bmpOf(8192, 8192, kRle8)));
  EXPECT_FALSE(forms::decodeCostWithinBounds(bmpOf(4097, -4096, kRle4)));
  EXPECT_TRUE(forms::decodeCostWithinBounds(bmpOf(8192, 8192, kNone)));
  // OS/2's header of 12 bytes holds no compression: what lies there is its
  // palette.
  EXPECT_TRUE(forms::decodeCostWithinBounds(bmpOf(8192, 8192, kRle8, 12)));
}

}  // namespace
