#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace trelvok::audio {

inline constexpr std::uint16_t kWavePcm = 0x0001;
inline constexpr std::uint16_t kWaveMpegLayer3 = 0x0055;

// The "fmt " fields a player needs, as they stand in the file.
struct WavFormat {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
};

// A WAV image split into its format and the bytes of its "data" chunk, which
// point into the image.
struct WavImage {
  WavFormat format;
  std::span<const std::uint8_t> data;
};

// Reads the RIFF "WAVE" structure: the first "fmt " and "data" chunks, other
// chunks skipped, odd chunk sizes padded to even. Any size that reaches past
// the end of the bytes makes the image unreadable, as does a missing chunk.
// The format is not judged here; see decodeWav.
std::optional<WavImage> parseWav(std::span<const std::uint8_t> bytes);

}  // namespace trelvok::audio
