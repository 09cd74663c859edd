#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/Adam7.h"

// PNG files written chunk by chunk, so that a test may put in any chunk:
// rows unfiltered, 8 or 16 bits a sample, Adam7 or not.
namespace png_file {

using Bytes = std::vector<std::uint8_t>;

inline void be32(Bytes& b, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0})
    b.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline Bytes chunk(const char (&type)[5], const Bytes& data) {
  Bytes b;
  be32(b, static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), data.begin(), data.end());
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  be32(b, static_cast<std::uint32_t>(crc));
  return b;
}

inline Bytes deflated(const Bytes& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9);
  out.resize(size);
  return out;
}

// A compressed text chunk (zTXt, or iTXt with its compression flag) of
// `inflated` bytes of text, or a colour profile (iCCP) of that size.
inline Bytes compressedChunk(const char (&type)[5], std::size_t inflated) {
  Bytes data{'k', 'e', 'y', 0};
  if (std::string(type) == "iTXt")
    data.insert(data.end(), {1, 0, 0, 0});  // flag, method, tags
  else
    data.push_back(0);  // method
  const Bytes text = deflated(Bytes(inflated, 'a'));
  data.insert(data.end(), text.begin(), text.end());
  return chunk(type, data);
}

struct Image {
  int width = 1, height = 1;
  int depth = 8;   // 8 or 16
  int colour = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  bool interlaced = false;
  // The samples of pixel (x, y), in the colour type's order, at the depth.
  std::function<std::array<std::uint16_t, 4>(int x, int y)> samples;
  Bytes before;  // chunks between the header and the image data (PLTE, tRNS, text)
  Bytes after;   // chunks between the image data and its end
};

inline int channels(int colour) {
  return colour == 0 || colour == 3 ? 1 : colour == 4 ? 2 : colour == 2 ? 3 : 4;
}

inline Bytes file(const Image& image) {
  Bytes raw;
  const auto addRow = [&](int y, int x0, int dx) {
    raw.push_back(0);  // no filter
    for (int x = x0; x < image.width; x += dx) {
      const auto s = image.samples(x, y);
      for (int c = 0; c < channels(image.colour); ++c) {
        if (image.depth == 16) raw.push_back(static_cast<std::uint8_t>(s[c] >> 8));
        raw.push_back(static_cast<std::uint8_t>(s[c]));
      }
    }
  };
  if (!image.interlaced) {
    for (int y = 0; y < image.height; ++y)
      addRow(y, 0, 1);
  } else {
    for (const auto& [x0, y0, dx, dy] : forms::kAdam7) {
      if (image.width <= x0) continue;
      for (int y = y0; y < image.height; y += dy)
        addRow(y, x0, dx);
    }
  }
  Bytes header;
  be32(header, static_cast<std::uint32_t>(image.width));
  be32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(),
                {static_cast<std::uint8_t>(image.depth), static_cast<std::uint8_t>(image.colour), 0,
                 0, static_cast<std::uint8_t>(image.interlaced ? 1 : 0)});
  Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (const Bytes& part : {chunk("IHDR", header), image.before, chunk("IDAT", deflated(raw)),
                            image.after, chunk("IEND", {})})
    b.insert(b.end(), part.begin(), part.end());
  return b;
}

// A small picture, 64 x 64 of gradients, with `chunks` between its header
// and its image data.
inline Bytes smallPictureWith(Bytes chunks) {
  Image image;
  image.width = image.height = 64;
  image.samples = [](int x, int y) -> std::array<std::uint16_t, 4> {
    return {static_cast<std::uint16_t>(x * 4), static_cast<std::uint16_t>(y * 4), 90, 0};
  };
  image.before = std::move(chunks);
  return file(image);
}

// 36 compressed text chunks (zTXt or iTXt) of 7.9 MB each in a few hundred
// kilobytes, which libpng would inflate to 284 MB, before a small picture.
inline Bytes textBomb(const char (&type)[5]) {
  const Bytes text = compressedChunk(type, 7'900'000);
  Bytes chunks;
  for (int i = 0; i < 36; ++i)
    chunks.insert(chunks.end(), text.begin(), text.end());
  return smallPictureWith(std::move(chunks));
}

}  // namespace png_file
