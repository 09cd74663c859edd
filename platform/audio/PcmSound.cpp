/*
 * Turns a WAV image into 16-bit samples: parseWav() splits it, decodeWav() checks the format, and
 * the tag selects the PCM or the MPEG decoder.
 */
#include "platform/audio/PcmSound.h"

#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/WavImage.h"

namespace trelvok::audio {

namespace {

// The highest rate audio interfaces offer; higher claims are not sound.
constexpr std::uint32_t kMaxSampleRate = 384000;

std::optional<PcmSound> decodePcm(const WavFormat& format, std::span<const std::uint8_t> data) {
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return std::nullopt;
  const std::size_t bytesPerSample = format.bitsPerSample / 8;
  // A partial frame at the end is dropped.
  const std::size_t frameBytes = bytesPerSample * format.channels;
  // Dividing first keeps only whole frames: 7 bytes of 16-bit stereo give 7 / 4 * 2 = 2 samples.
  const std::size_t count = data.size() / frameBytes * format.channels;

  PcmSound sound{static_cast<int>(format.sampleRate), format.channels, {}};
  sound.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // For 8 bits, byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (bytesPerSample == 1) {
      // 8-bit WAV samples are unsigned around 128.
      sound.samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
    } else {
      sound.samples[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
  }
  return sound;
}

}  // namespace

std::optional<PcmSound> decodeWav(std::span<const std::uint8_t> wav) {
  const std::optional<WavImage> image = parseWav(wav);
  if (!image) return std::nullopt;
  const WavFormat& format = image->format;
  // Must come before decodePcm(), whose frame size would be zero, and a divisor, with no channels.
  if (format.channels < 1 || format.channels > 2 || format.sampleRate == 0 ||
      format.sampleRate > kMaxSampleRate) {
    return std::nullopt;
  }

  std::optional<PcmSound> sound;
  if (format.tag == kWavePcm) {
    sound = decodePcm(format, image->data);
  } else if (format.tag == kWaveMpegLayer3) {
    sound = decodeMpegFrames(image->data);
  }
  // Data shorter than one frame decodes to an empty sound, which counts as none.
  if (!sound || sound->frames() == 0) return std::nullopt;
  return sound;
}

}  // namespace trelvok::audio
