// Writes the fuzzer's seed inputs into the folder given: the start of each
// embedded sound, cut to a few frames with its sizes made to fit, so that the
// fuzzer works on small inputs of both formats, and the malformed images.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "WavImages.h"
#include "platform/audio/WavImage.h"

namespace {

using trelvok::audio::testing::Bytes;

constexpr std::size_t kDataBytes = 2048;

void put32(Bytes& bytes, std::size_t at, std::size_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The sound up to its first kDataBytes of "data", which must be its last chunk.
Bytes cutShort(std::span<const std::uint8_t> sound) {
  const auto image = trelvok::audio::parseWav(sound);
  if (!image) return {};
  const std::size_t dataAt = static_cast<std::size_t>(image->data.data() - sound.data());
  const std::size_t dataSize = std::min(image->data.size(), kDataBytes);
  Bytes out(sound.begin(), sound.begin() + dataAt + dataSize);
  put32(out, dataAt - 4, dataSize);
  if (dataSize % 2 == 1) out.push_back(0);
  put32(out, 4, out.size() - 8);
  return out;
}

void write(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int id = 101; id <= 106; ++id) {
    write(folder / ("sound-" + std::to_string(id) + ".wav"),
          cutShort(trelvok::audio::testing::embeddedSound(id)));
  }
  for (const auto& image : trelvok::audio::testing::malformedImages()) {
    write(folder / ("malformed-" + image.name + ".wav"), image.bytes);
  }
  return 0;
}
