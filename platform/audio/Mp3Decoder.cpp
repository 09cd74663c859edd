#include "platform/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <array>
#include <memory>
#include <mutex>

namespace trelvok::audio {

namespace {

struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

Handle openDecoder() {
#if MPG123_API_VERSION < 46
  // Older libraries need their tables built once before the first handle.
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
#endif
  int error = MPG123_OK;
  Handle handle(mpg123_new(nullptr, &error));
  if (!handle) return nullptr;
  // ADD_FLAGS keeps the default flags, gapless decoding among them.
  if (mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK) return nullptr;
  // 16-bit output at whatever rate and channel count the stream has.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i) {
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  if (mpg123_open_feed(handle.get()) != MPG123_OK) return nullptr;
  return handle;
}

}  // namespace

std::optional<PcmSound> decodeMpegFrames(std::span<const std::uint8_t> frames) {
  if (frames.empty()) return std::nullopt;
  Handle handle = openDecoder();
  if (!handle) return std::nullopt;
  if (mpg123_feed(handle.get(), frames.data(), frames.size()) != MPG123_OK) return std::nullopt;

  PcmSound sound;
  std::array<std::int16_t, 8192> buffer{};
  for (;;) {
    std::size_t done = 0;
    const int result = mpg123_read(handle.get(), reinterpret_cast<unsigned char*>(buffer.data()),
                                   sizeof(buffer), &done);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(handle.get(), &rate, &channels, &encoding);
      // One sound has one format; a stream that changes it ends there.
      if (sound.channels != 0 && (rate != sound.sampleRate || channels != sound.channels)) break;
      if (encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2) return std::nullopt;
      sound.sampleRate = static_cast<int>(rate);
      sound.channels = channels;
    }
    if (sound.channels != 0 && done > 0) {
      sound.samples.insert(sound.samples.end(), buffer.begin(),
                           buffer.begin() + done / sizeof(std::int16_t));
    }
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;  // need more, done, error
  }
  // A last partial frame of samples cannot be played.
  if (sound.channels == 0) return std::nullopt;
  sound.samples.resize(sound.frames() * sound.channels);
  return sound;
}

}  // namespace trelvok::audio
