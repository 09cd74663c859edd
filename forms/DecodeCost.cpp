#include "forms/DecodeCost.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "forms/Adam7.h"

namespace forms {
namespace {

constexpr std::uint8_t kStuffed = 0x00, kTem = 0x01, kRst0 = 0xD0, kRst7 = 0xD7, kSoi = 0xD8,
                       kEoi = 0xD9, kSos = 0xDA;

std::size_t be16(const std::uint8_t* p) {
  return (std::size_t{p[0]} << 8) | p[1];
}
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

std::uint64_t ceilDiv(std::uint64_t a, std::uint64_t b) {
  return (a + b - 1) / b;
}

bool isProgressive(std::uint8_t frameMarker) {
  return frameMarker == 0xC2 || frameMarker == 0xC6 || frameMarker == 0xCA || frameMarker == 0xCE;
}

// A frame header's payload: precision, height, width, then the components'
// ids, sampling factors and tables.
void readFrame(JpegHeader& h, std::uint8_t marker, const std::uint8_t* p, std::size_t length) {
  h.height = static_cast<int>(be16(p + 1));
  h.width = static_cast<int>(be16(p + 3));
  h.progressive = isProgressive(marker);
  const std::size_t count = length >= 6 ? p[5] : 0;
  for (std::size_t c = 0; c < count && 6 + 3 * c + 2 < length; ++c) {
    const std::uint8_t sampling = p[6 + 3 * c + 1];
    h.components.push_back({p[6 + 3 * c], static_cast<std::uint8_t>(std::max(1, sampling >> 4)),
                            static_cast<std::uint8_t>(std::max(1, sampling & 0x0F))});
  }
}

struct SamplingMax {
  std::uint64_t horizontal = 1, vertical = 1;
};
SamplingMax samplingMax(const JpegHeader& h) {
  SamplingMax m;
  for (const auto& c : h.components) {
    m.horizontal = std::max<std::uint64_t>(m.horizontal, c.horizontal);
    m.vertical = std::max<std::uint64_t>(m.vertical, c.vertical);
  }
  return m;
}

std::uint64_t componentBlocks(const JpegHeader& h, const JpegHeader::Component& c) {
  const SamplingMax m = samplingMax(h);
  const std::uint64_t w = ceilDiv(std::uint64_t(h.width) * c.horizontal, m.horizontal);
  const std::uint64_t ht = ceilDiv(std::uint64_t(h.height) * c.vertical, m.vertical);
  const auto roundUp = [](std::uint64_t n, std::uint64_t step) { return ceilDiv(n, step) * step; };
  return roundUp(ceilDiv(w, 8), c.horizontal) * roundUp(ceilDiv(ht, 8), c.vertical);
}

// A scan header's payload: the number of components, then their ids.
std::uint64_t scanBlocks(const JpegHeader& h, const std::uint8_t* p, std::size_t length) {
  if (length < 1) return 0;
  std::uint64_t blocks = 0;
  for (std::size_t k = 0; k < p[0] && 1 + 2 * k < length; ++k) {
    auto c = std::find_if(h.components.begin(), h.components.end(),
                          [&](const JpegHeader::Component& x) { return x.id == p[1 + 2 * k]; });
    if (c != h.components.end()) blocks += componentBlocks(h, *c);
  }
  return blocks;
}

}  // namespace

bool isJpegFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::uint64_t JpegHeader::blocks() const {
  std::uint64_t all = 0;
  for (const auto& c : components)
    all += componentBlocks(*this, c);
  return all;
}

JpegHeader readJpegHeader(std::span<const std::uint8_t> b) {
  JpegHeader h;
  if (b.size() < 2 || b[0] != 0xFF || b[1] != kSoi) return h;
  bool sawFrame = false;
  std::size_t i = 2;
  while (i < b.size()) {
    // The next marker: 0xFF, any fill 0xFF bytes, then its code.
    // Entropy-coded data is most of a photo's bytes: memchr skips it fast.
    const void* next = std::memchr(b.data() + i, 0xFF, b.size() - i);
    i = next ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(next) - b.data())
             : b.size();
    while (i < b.size() && b[i] == 0xFF)
      ++i;
    if (i >= b.size()) break;
    const std::uint8_t marker = b[i++];
    // Stuffed data and restart markers belong to entropy-coded data;
    // neither has a length.
    if (marker == kStuffed || marker == kTem || (marker >= kRst0 && marker <= kRst7)) continue;
    // The decoder stops at the end of the image, and fails on a second start.
    if (marker == kEoi) h.reachesEndOfImage = true;
    if (marker == kEoi || marker == kSoi) break;
    if (b.size() - i < 2) break;
    const std::size_t length = be16(&b[i]);
    // What of the payload the file holds.
    const std::size_t payload = std::min(length < 2 ? 0 : length - 2, b.size() - i - 2);
    const std::uint8_t* p = b.data() + i + 2;
    if (marker == kSos) {
      if (h.scans++ == 0 && payload >= 1) h.firstScanComponents = p[0];
      h.scanBlocks += scanBlocks(h, p, payload);
    }
    if (isJpegFrameHeader(marker) && !sawFrame && payload >= 5) {
      sawFrame = true;
      readFrame(h, marker, p, payload);
    }
    // A length below its own two bytes covers only them, as in libjpeg.
    i += length < 2 ? 2 : length;
  }
  return h;
}

bool isPng(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() >= 8 && std::equal(kSignature, kSignature + 8, b.begin());
}

std::uint64_t pngImageDataBytes(std::span<const std::uint8_t> b) {
  if (b.size() < 29 || !isPng(b)) return 0;
  const std::uint64_t width = be32(&b[16]), height = be32(&b[20]);
  const std::uint8_t depth = b[24], colourType = b[25], interlace = b[28];
  // Samples a pixel: grey, -, RGB, palette, grey and alpha, -, RGBA.
  static constexpr std::array<std::uint64_t, 7> kSamples{1, 1, 3, 1, 2, 1, 4};
  const std::uint64_t bits = kSamples[std::min<std::size_t>(colourType, 6)] * depth;
  // A PNG is at most 2^31 - 1 pixels each way: past that, or past what a
  // count holds, as many as there can be.
  constexpr std::uint64_t kMostSide = 0x7FFFFFFF, kAll = UINT64_MAX;
  if (width > kMostSide || height > kMostSide) return kAll;
  const auto rows = [&](std::uint64_t w, std::uint64_t h) -> std::uint64_t {
    if (w == 0 || h == 0) return 0;
    const std::uint64_t row = ceilDiv(w * bits, 8) + 1;
    return row > kAll / h ? kAll : row * h;
  };
  if (interlace == 0) return rows(width, height);
  std::uint64_t all = 0;
  for (const auto& [x0, y0, dx, dy] : kAdam7) {
    const auto firstX = static_cast<std::uint64_t>(x0), firstY = static_cast<std::uint64_t>(y0);
    const std::uint64_t pass =
        rows(width > firstX ? ceilDiv(width - firstX, static_cast<std::uint64_t>(dx)) : 0,
             height > firstY ? ceilDiv(height - firstY, static_cast<std::uint64_t>(dy)) : 0);
    all = pass > kAll - all ? kAll : all + pass;
  }
  return all;
}

namespace {

bool jpegWithinBounds(const JpegHeader& h) {
  return h.reachesEndOfImage && h.scans <= kMostJpegScans &&
         std::uint64_t(h.width) * std::uint64_t(h.height) <= kMostJpegPixels &&
         h.coefficientBytes() <= kMostJpegCoefficientBytes && h.scanBlocks <= kMostJpegScanBlocks;
}

bool pngWithinBounds(std::span<const std::uint8_t> b) {
  const std::uint64_t inflated = pngImageDataBytes(b);
  if (inflated == 0) return true;
  const std::uint64_t pixels = std::uint64_t{be32(&b[16])} * be32(&b[20]);
  return inflated <= kMostPngBytes && pixels <= kMostPngBytes / 4;
}

// Only an information header of 40 bytes or more has a compression field:
// OS/2's of 12 bytes has its palette there.
bool bmpWithinBounds(std::span<const std::uint8_t> b) {
  if (b.size() < 34 || le32(&b[14]) < 40) return true;
  constexpr std::uint32_t kRle8 = 1, kRle4 = 2;
  const std::uint32_t compression = le32(&b[30]);
  if (compression != kRle8 && compression != kRle4) return true;
  const std::int32_t width = static_cast<std::int32_t>(le32(&b[18]));
  const std::int32_t height = static_cast<std::int32_t>(le32(&b[22]));
  const std::uint64_t pixels = std::uint64_t(width < 0 ? -std::int64_t{width} : width) *
                               std::uint64_t(height < 0 ? -std::int64_t{height} : height);
  return pixels <= kMostRunLengthBmpPixels;
}

}  // namespace

bool decodeCostWithinBounds(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == kSoi) {
    return jpegWithinBounds(readJpegHeader(bytes));
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return bmpWithinBounds(bytes);
  return pngWithinBounds(bytes);
}

}  // namespace forms
