#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace forms {

// What decoding a picture may cost, read from its bytes before decoding.
// A picture is decoded at the size it is drawn, so its pixels cost little
// memory; what these bounds catch is the time and the memory that a
// decoder spends whatever size it decodes to.

// A JPEG as its markers tell it, in one walk from the start of the image:
// markers are found the way libjpeg finds them, skipping entropy-coded
// data (with its stuffed 0xFF00 bytes and restart markers) and stray bytes,
// and stepping over each segment by its length.
struct JpegHeader {
  struct Component {
    std::uint8_t id = 0, horizontal = 1, vertical = 1;  // sampling factors
  };
  // Of the first frame header: the decoder fails on a second.
  int width = 0, height = 0;
  bool progressive = false;
  std::vector<Component> components;
  // The scans (SOS markers) the decoder meets before the end of the image,
  // and the 8 x 8 blocks they pass over in all: each scan of a progressive
  // or multi-scan JPEG is a pass over its components' blocks.
  std::size_t scans = 0;
  std::uint64_t scanBlocks = 0;
  std::size_t firstScanComponents = 0;
  bool reachesEndOfImage = false;

  bool hasFrame() const { return width > 0 && height > 0; }
  // libjpeg keeps every coefficient of the picture, 64 of two bytes a
  // block, unless its first scan holds every component and no scan follows
  // it: for every progressive JPEG, even of one scan.
  bool keepsCoefficients() const {
    return progressive || scans > 1 || firstScanComponents < components.size();
  }
  // Every component's blocks, as libjpeg rounds them up to its sampling
  // factors.
  std::uint64_t blocks() const;
  std::uint64_t coefficientBytes() const { return keepsCoefficients() ? blocks() * 128 : 0; }
};

// Empty (no frame, no scans) for bytes that are not a JPEG.
JpegHeader readJpegHeader(std::span<const std::uint8_t> bytes);

// A JPEG start-of-frame marker: SOF0 to SOF15 but DHT, JPG and DAC, which
// share the range.
bool isJpegFrameHeader(std::uint8_t marker);

// Encoders write a few tens of scans at most (libjpeg's progressive script:
// 10 for colour, 18 for CMYK); libjpeg-turbo's own fuzzing stops lossy
// decodes at 100.
inline constexpr std::size_t kMostJpegScans = 100;
// Phones take photos of 200 megapixels (16320 x 12240).
inline constexpr std::uint64_t kMostJpegPixels = std::uint64_t{1} << 28;
// The coefficients of a 70-megapixel progressive photo, or a 24-megapixel
// CMYK one (192 MB): libjpeg allocates them outside any image's limit.
inline constexpr std::uint64_t kMostJpegCoefficientBytes = std::uint64_t{200} << 20;
// Block passes: libjpeg's script takes 8 blocks a 64 pixels of a colour
// photo (6.3 million for 50 megapixels, two thirds of a second here) and
// 9 million for a 24-megapixel CMYK one. A crafted scan takes a few bytes.
inline constexpr std::uint64_t kMostJpegScanBlocks = 12'000'000;

// Whether the bytes start with PNG's eight-byte signature.
bool isPng(std::span<const std::uint8_t> bytes);

// The bytes of image data a PNG inflates to, filter bytes included, read
// from its header; 0 for bytes that are not a PNG.
std::uint64_t pngImageDataBytes(std::span<const std::uint8_t> bytes);
// libpng inflates and unfilters about 400 MB a second here, and hands every
// pixel on as four bytes whatever its depth: a PNG may take this many bytes
// either way. A 16-bit 24-megapixel RGBA photo holds 192 MB; 8192 x 8192
// RGBA, 268 MB; 40000 x 40000 at one bit a pixel, 200 MB inflated and
// 6.4 GB handed on.
inline constexpr std::uint64_t kMostPngBytes = std::uint64_t{200} << 20;

// A BMP compressed with run lengths (RLE4, RLE8) may promise a large
// picture in a few bytes, decoded a byte at a time; such files are small
// drawings of old systems.
inline constexpr std::uint64_t kMostRunLengthBmpPixels = std::uint64_t{16} << 20;

// False for a picture whose decoding would cost more than the bounds above
// allow, or a JPEG that ends before its end of image (cut short); true for
// anything else, which only decoding can tell.
bool decodeCostWithinBounds(std::span<const std::uint8_t> bytes);

}  // namespace forms
