/*
 * Builds WAV images in memory for the audio tests and hands out the program's real sounds. Chunks
 * are laid out one after another behind a RIFF header, with numbers stored low byte first. Sizes
 * are written as the caller claims them and not checked, so the same builder makes both good
 * images and broken ones. The malformed list starts from one good image and spoils a single thing
 * in each entry, so a failure points at one rule of the reader.
 */
#include "WavImages.h"

#include <stdexcept>
#include <string_view>

#include "forms/Resources.h"
#include "resources/Resources.h"

namespace trelvok::audio::testing {

namespace {

// Appends the low byte first, as RIFF requires: 0x1234 becomes 34 12. put32 relies on this and
// sends its low half first.
void put16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

void putTag(Bytes& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// A frame is two channels of two bytes, so 100 frames give 400 bytes.
Bytes pcm16Stereo(std::size_t frames) {
  return Bytes(frames * 4, 0x10);
}

}  // namespace

Bytes riffImage(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> riffSize) {
  Bytes body;
  putTag(body, "WAVE");
  for (const Chunk& c : chunks) {
    putTag(body, c.tag);
    // A claimed size changes only the number written; the body still goes in whole, so the two can
    // disagree.
    put32(body, c.claimedSize.value_or(static_cast<std::uint32_t>(c.body.size())));
    body.insert(body.end(), c.body.begin(), c.body.end());
    // The pad byte is left out of the chunk's own size but counts towards the RIFF size, which is
    // taken from the finished body.
    if (c.padded && c.body.size() % 2 == 1) body.push_back(0);
  }
  Bytes out;
  putTag(out, "RIFF");
  // The size covers "WAVE" and the chunks but not the eight bytes before them: a 444-byte image
  // states 436.
  put32(out, riffSize.value_or(static_cast<std::uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes fmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
              std::uint16_t bitsPerSample) {
  Bytes out;
  // Stereo at 16 bits gives 4 bytes a frame. With 0 bits, as the MPEG images pass, it is 0, and so
  // is the byte rate.
  const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  put16(out, tag);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * blockAlign);
  put16(out, blockAlign);
  put16(out, bitsPerSample);
  return out;
}

std::vector<NamedImage> malformedImages() {
  const Bytes fmt = fmtBody(0x0001, 2, 44100, 16);
  const Bytes data = pcm16Stereo(100);
  const Bytes good = riffImage({{"fmt ", fmt}, {"data", data}});
  Bytes noMpegFrames(2000);
  for (std::size_t i = 0; i < noMpegFrames.size(); ++i) {
    // The remainder stays below 0x7f, so no byte is 0xff, the value an MPEG frame header starts
    // with.
    noMpegFrames[i] = static_cast<std::uint8_t>(i % 0x7f);
  }
  Bytes fmtTooShort = fmt;
  // Cuts off the last two of the sixteen bytes, which hold the bits per sample.
  fmtTooShort.resize(14);

  // The good image has 12 header bytes, "fmt " up to byte 36 and the data from byte 44 to 444. So
  // 10 bytes end within "WAVE", 30 within the format body, and dropping 100 leaves 300 of the 400
  // data bytes claimed.
  return {
      {"Empty", {}},
      {"TruncatedHeader", Bytes(good.begin(), good.begin() + 10)},
      {"TruncatedInsideFmt", Bytes(good.begin(), good.begin() + 30)},
      {"TruncatedData", Bytes(good.begin(), good.end() - 100)},
      {"NotWave",
       [&] {
         Bytes b = good;
         b[8] = 'A';
         return b;
       }()},
      {"RiffSizeBeyondEnd", riffImage({{"fmt ", fmt}, {"data", data}}, 1u << 20)},
      {"DataSizeBeyondEnd", riffImage({{"fmt ", fmt}, {"data", data, 0x7fffffffu}})},
      {"DataSizeAtMaximum", riffImage({{"fmt ", fmt}, {"data", data, 0xffffffffu}})},
      {"ChunkSizeBeyondEnd",
       riffImage({{"LIST", Bytes(8, 0), 5000u}, {"fmt ", fmt}, {"data", data}})},
      {"NoFmt", riffImage({{"data", data}})},
      {"NoData", riffImage({{"fmt ", fmt}})},
      {"FmtTooShort", riffImage({{"fmt ", fmtTooShort}, {"data", data}})},
      {"ZeroChannels", riffImage({{"fmt ", fmtBody(0x0001, 0, 44100, 16)}, {"data", data}})},
      {"ThreeChannels", riffImage({{"fmt ", fmtBody(0x0001, 3, 44100, 16)}, {"data", data}})},
      {"ZeroRate", riffImage({{"fmt ", fmtBody(0x0001, 2, 0, 16)}, {"data", data}})},
      {"AbsurdRate", riffImage({{"fmt ", fmtBody(0x0001, 2, 0xffffffffu, 16)}, {"data", data}})},
      {"UnknownTag", riffImage({{"fmt ", fmtBody(0x0002, 2, 44100, 4)}, {"data", data}})},
      {"Pcm24Bit", riffImage({{"fmt ", fmtBody(0x0001, 2, 44100, 24)}, {"data", data}})},
      {"EmptyData", riffImage({{"fmt ", fmt}, {"data", {}}})},
      {"LessThanOneFrame", riffImage({{"fmt ", fmt}, {"data", Bytes(3, 1)}})},
      {"MpegWithoutFrames",
       riffImage({{"fmt ", fmtBody(0x0055, 2, 44100, 0)}, {"data", noMpegFrames}})},
      {"MpegAllOnes",
       riffImage({{"fmt ", fmtBody(0x0055, 2, 44100, 0)}, {"data", Bytes(3000, 0xff)}})},
      {"MpegEmpty", riffImage({{"fmt ", fmtBody(0x0055, 2, 44100, 0)}, {"data", {}}})},
  };
}

std::span<const std::uint8_t> embeddedSound(int id) {
  const auto bytes = forms::findResource(trelvokResources(), "CUSTOM", id);
  // Throwing names the missing id, where an empty span would look like a sound that fails to
  // parse.
  if (!bytes) throw std::runtime_error("no embedded sound " + std::to_string(id));
  return *bytes;
}

}  // namespace trelvok::audio::testing
