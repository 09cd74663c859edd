#include "forms/DecodeCost.h"

#include <algorithm>

namespace forms {
namespace {

constexpr std::uint8_t kStuffed = 0x00, kTem = 0x01, kRst0 = 0xD0, kRst7 = 0xD7, kSoi = 0xD8,
                       kEoi = 0xD9, kSos = 0xDA;

std::size_t be16(const std::uint8_t* p) {
  return (std::size_t{p[0]} << 8) | p[1];
}

}  // namespace

bool isJpegFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

JpegScans jpegScans(std::span<const std::uint8_t> b) {
  JpegScans scans;
  if (b.size() < 2 || b[0] != 0xFF || b[1] != kSoi) return scans;
  bool sawFrame = false;
  std::size_t i = 2;
  while (i < b.size()) {
    // The next marker: 0xFF, any fill 0xFF bytes, then its code.
    while (i < b.size() && b[i] != 0xFF)
      ++i;
    while (i < b.size() && b[i] == 0xFF)
      ++i;
    if (i >= b.size()) break;
    const std::uint8_t marker = b[i++];
    // Stuffed data and restart markers belong to entropy-coded data;
    // neither has a length.
    if (marker == kStuffed || marker == kTem || (marker >= kRst0 && marker <= kRst7)) continue;
    // The decoder stops at the end of the image, and fails on a second start.
    if (marker == kEoi || marker == kSoi) break;
    if (b.size() - i < 2) break;
    const std::size_t length = be16(&b[i]);
    if (marker == kSos) ++scans.count;
    // Precision, height, width.
    if (isJpegFrameHeader(marker) && !sawFrame && length >= 7 && b.size() - i >= 7) {
      sawFrame = true;
      scans.framePixels = std::uint64_t{be16(&b[i + 3])} * be16(&b[i + 5]);
    }
    // A length below its own two bytes covers only them, as in libjpeg.
    i += length < 2 ? 2 : length;
  }
  return scans;
}

int decodeLimitMb(std::size_t fileBytes, int mostMb) {
  constexpr std::uint64_t kAnyFileMb = 64, kBytesPerFileByte = 128;
  const std::uint64_t mb = kAnyFileMb + fileBytes * kBytesPerFileByte / (1u << 20);
  return static_cast<int>(std::min<std::uint64_t>(mb, static_cast<std::uint64_t>(mostMb)));
}

bool jpegScansWithinBounds(std::span<const std::uint8_t> bytes) {
  const JpegScans scans = jpegScans(bytes);
  return scans.count <= kMostJpegScans && scans.count * scans.framePixels <= kMostJpegScanPixels;
}

}  // namespace forms
