/*
 * Splits a WAV image into its format and a view of its sample bytes. The chunk walk stays inside
 * the size the RIFF header claims and stops once both parts are found. The byte helpers do no
 * length check, so each read must follow one.
 */
#include "platform/audio/WavImage.h"

#include <cstddef>
#include <string_view>

namespace trelvok::audio {

namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kMinFmtSize = 16;

std::uint16_t le16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool hasTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

}  // namespace

std::optional<WavImage> parseWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  const std::size_t riffSize = le32(bytes, 4);
  // The RIFF size counts from byte 8 and includes "WAVE", hence at least 4; a 144-byte image can
  // claim at most 136.
  if (riffSize < 4 || riffSize > bytes.size() - kChunkHeader) return std::nullopt;
  const std::span<const std::uint8_t> riff = bytes.subspan(kChunkHeader, riffSize);

  std::optional<WavFormat> format;
  std::optional<std::span<const std::uint8_t>> data;
  std::size_t at = 4;  // after "WAVE"
  while (!(format && data)) {
    // at is never past the end here, so the subtraction cannot wrap.
    if (riff.size() - at < kChunkHeader) return std::nullopt;
    const std::size_t size = le32(riff, at + 4);
    const std::size_t body = at + kChunkHeader;
    if (size > riff.size() - body) return std::nullopt;
    const std::span<const std::uint8_t> chunk = riff.subspan(body, size);
    if (!format && hasTag(riff, at, "fmt ")) {
      // The last field read fills bytes 14 and 15.
      if (size < kMinFmtSize) return std::nullopt;
      format = WavFormat{.tag = le16(chunk, 0),
                         .channels = le16(chunk, 2),
                         .sampleRate = le32(chunk, 4),
                         .bitsPerSample = le16(chunk, 14)};
    } else if (!data && hasTag(riff, at, "data")) {
      data = chunk;
    }
    // The pad byte after an odd chunk may be missing at the very end.
    at = body + size + (size % 2);
    // A 5-byte chunk with its body at 12 moves at to 18; if riff ends at 17, at goes back to 17.
    if (at > riff.size()) at = riff.size();
  }
  return WavImage{*format, *data};
}

}  // namespace trelvok::audio
