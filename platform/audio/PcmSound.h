#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trelvok::audio {

// Decoded sound: 16-bit signed samples, interleaved by channel.
struct PcmSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
  }
};

// Decodes one complete WAV image held in memory: PCM of 8 or 16 bits and
// MPEG layer-3 (format tag 0x0055), mono or stereo. Anything else, and an
// image that yields no sound at all, gives nothing.
std::optional<PcmSound> decodeWav(std::span<const std::uint8_t> wav);

}  // namespace trelvok::audio
