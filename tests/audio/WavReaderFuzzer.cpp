// libFuzzer entry for the WAV reader: any bytes must parse and decode without
// reading outside them, and what decodes must be a consistent sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/audio/PcmSound.h"
#include "platform/audio/WavImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto image = trelvok::audio::parseWav(bytes)) {
    const bool inside = image->data.data() >= data && image->data.size() <= size &&
                        image->data.data() + image->data.size() <= data + size;
    if (!inside) std::abort();
  }
  if (const auto sound = trelvok::audio::decodeWav(bytes)) {
    if (sound->channels < 1 || sound->channels > 2 || sound->sampleRate <= 0 ||
        sound->samples.size() % sound->channels != 0 || sound->frames() == 0) {
      std::abort();
    }
  }
  return 0;
}
