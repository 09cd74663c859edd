#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace trelvok::audio::testing {

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
  Chunk(std::string tag_, Bytes body_, std::optional<std::uint32_t> claimedSize_ = {},
        bool padded_ = true)
      : tag(std::move(tag_)), body(std::move(body_)), claimedSize(claimedSize_), padded(padded_) {}

  std::string tag;  // four characters
  Bytes body;
  std::optional<std::uint32_t> claimedSize;  // a size field that lies
  bool padded;                               // pad byte after an odd body
};

// A RIFF "WAVE" image of the chunks; riffSize replaces the true RIFF size.
Bytes riffImage(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> riffSize = {});

// The 16-byte body of a "fmt " chunk.
Bytes fmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
              std::uint16_t bitsPerSample);

struct NamedImage {
  std::string name;
  Bytes bytes;
};

// Test output names the image rather than dumping its bytes.
inline void PrintTo(const NamedImage& image, std::ostream* out) {
  *out << image.name;
}

// Images that must play nothing: broken structure, unsupported formats and
// MPEG data with no frame in it.
std::vector<NamedImage> malformedImages();

// One of the program's embedded sounds.
std::span<const std::uint8_t> embeddedSound(int id);

}  // namespace trelvok::audio::testing
