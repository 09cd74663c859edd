#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

// What decoding a picture may cost, read from its bytes before decoding.

// The most memory a file of `fileBytes` may decode into, in MB, up to
// `mostMb`. Decoding takes about 4 ns a byte of the decoded picture here,
// and a kilobyte of PNG, or a few bytes of JPEG, promise a megabyte of flat
// colour: a file gets 64 MB (a 16-megapixel picture, a 5K screen) and 128
// bytes more for each of its own, so that a small one decodes in a fraction
// of a second. A photo's file holds ten to a hundred times that.
int decodeLimitMb(std::size_t fileBytes, int mostMb);

// A progressive or multi-scan JPEG is decoded one scan after another, each
// a pass over the whole frame, and nothing in the format bounds how many
// scans there are: a scan takes a few bytes, so a small file can keep the
// decoder busy for minutes. libjpeg decodes about a billion pixels of scans
// a second here.
struct JpegScans {
  std::size_t count = 0;
  std::uint64_t framePixels = 0;  // of the first frame header
};

// Encoders write a few tens of scans at most (libjpeg's progressive script:
// 10 for colour, 18 for CMYK); libjpeg-turbo's own fuzzing stops lossy
// decodes at 100.
inline constexpr std::size_t kMostJpegScans = 100;
// Twice a 6000 x 4000 photo in 10 progressive scans: no more than a large
// photo of its own costs, about half a second.
inline constexpr std::uint64_t kMostJpegScanPixels = 2 * std::uint64_t{6000} * 4000 * 10;

// A JPEG start-of-frame marker: SOF0 to SOF15 but DHT, JPG and DAC, which
// share the range.
bool isJpegFrameHeader(std::uint8_t marker);

// The scans (SOS markers) a JPEG decoder meets before the end of the image,
// read from the markers alone; none for bytes that are not a JPEG. Markers
// are found the way libjpeg finds them: skipping entropy-coded data (with
// its stuffed 0xFF00 bytes and restart markers) and stray bytes, and
// stepping over each segment by its length.
JpegScans jpegScans(std::span<const std::uint8_t> bytes);

// False for a JPEG whose scans are more than the bounds above allow; true
// for anything else.
bool jpegScansWithinBounds(std::span<const std::uint8_t> bytes);

}  // namespace forms
