/*
 * Checks the WAV reader in its two steps: parseWav finds the format and the data bytes, and
 * decodeWav turns an image into 16-bit samples. The embedded sounds are held against a table of
 * formats and lengths, and the malformed images must decode to nothing. Small images built by hand
 * then fix exact sample values and the edge cases of padding, partial frames and truncation.
 */
#include <gtest/gtest.h>

#include "WavImages.h"
#include "platform/audio/PcmSound.h"
#include "platform/audio/WavImage.h"

namespace trelvok::audio {
namespace {

using testing::Bytes;
using testing::fmtBody;
using testing::riffImage;

struct SoundSpec {
  int id;
  std::uint16_t tag;
  double seconds;
};

// GoogleTest finds this by argument type and prints the id in place of the raw bytes of the
// struct.
void PrintTo(const SoundSpec& spec, std::ostream* out) {
  *out << "sound " << spec.id;
}

class EmbeddedSoundTest : public ::testing::TestWithParam<SoundSpec> {};

TEST_P(EmbeddedSoundTest, MatchesTheSoundTable) {
  const SoundSpec& spec = GetParam();
  const std::span<const std::uint8_t> bytes = testing::embeddedSound(spec.id);

  const std::optional<WavImage> image = parseWav(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->format.tag, spec.tag);
  EXPECT_EQ(image->format.channels, 2);
  EXPECT_EQ(image->format.sampleRate, 44100u);
  // Only PCM has a fixed sample width, so the field is not checked for MPEG sounds.
  if (spec.tag == kWavePcm) {
    EXPECT_EQ(image->format.bitsPerSample, 16);
  }

  const std::optional<PcmSound> sound = decodeWav(bytes);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->sampleRate, 44100);
  // The tolerance scales with the length: sound 104, listed at 0.53 s, may last from 0.477 to
  // 0.583 s.
  EXPECT_NEAR(sound->seconds(), spec.seconds, spec.seconds * 0.10);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, EmbeddedSoundTest,
    ::testing::Values(SoundSpec{101, kWaveMpegLayer3, 1.3}, SoundSpec{102, kWaveMpegLayer3, 1.1},
                      SoundSpec{103, kWavePcm, 0.90}, SoundSpec{104, kWavePcm, 0.53},
                      SoundSpec{105, kWavePcm, 1.62}, SoundSpec{106, kWaveMpegLayer3, 0.8}),
    [](const auto& p) { return std::to_string(p.param.id); });

class MalformedImageTest : public ::testing::TestWithParam<testing::NamedImage> {};

// Asks decodeWav and not parseWav, because an image like "MpegWithoutFrames" is well built as a
// container and only its data is useless.
TEST_P(MalformedImageTest, DecodesToNothing) {
  EXPECT_FALSE(decodeWav(GetParam().bytes));
}

// The image names become test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Images, MalformedImageTest,
                         ::testing::ValuesIn(testing::malformedImages()),
                         [](const auto& p) { return p.param.name; });

// The bodies of 5 and 3 bytes are each followed by a pad byte; a reader that forgot it would look
// for the next chunk one byte too early.
TEST(WavReaderTest, SkipsOtherChunksAndTheirPadBytes) {
  // An odd-sized chunk before "fmt " and one between "fmt " and "data".
  const Bytes image = riffImage({{"LIST", Bytes(5, 'x')},
                                 {"fmt ", fmtBody(kWavePcm, 2, 22050, 16)},
                                 {"fact", Bytes(3, 0xff)},
                                 {"data", {0x01, 0x00, 0xff, 0x7f, 0x00, 0x80, 0xff, 0xff}}});
  const std::optional<PcmSound> sound = decodeWav(image);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->sampleRate, 22050);
  EXPECT_EQ(sound->channels, 2);
  // Each pair is read low byte first and signed: ff 7f is 32767 and 00 80 is -32768.
  EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{1, 32767, -32768, -1}));
}

TEST(WavReaderTest, ConvertsUnsignedEightBitAndDropsAPartialFrame) {
  const Bytes mono =
      riffImage({{"fmt ", fmtBody(kWavePcm, 1, 8000, 8)}, {"data", {0x00, 0x80, 0xff}}});
  const std::optional<PcmSound> monoSound = decodeWav(mono);
  ASSERT_TRUE(monoSound);
  // Eight-bit silence is 128, so a byte becomes (b - 128) * 256: 0x00 gives -32768 and 0xff gives
  // 127 * 256 = 32512.
  EXPECT_EQ(monoSound->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));

  const Bytes stereo =
      riffImage({{"fmt ", fmtBody(kWavePcm, 2, 8000, 8)}, {"data", {0x80, 0x81, 0x7f}}});
  const std::optional<PcmSound> stereoSound = decodeWav(stereo);
  ASSERT_TRUE(stereoSound);
  // Three bytes make one stereo frame and a half; the lone 0x7f has no right-hand partner and is
  // dropped.
  EXPECT_EQ(stereoSound->samples, (std::vector<std::int16_t>{0, 256}));
}

TEST(WavReaderTest, AcceptsAMissingPadByteAtTheVeryEnd) {
  // The last argument leaves out the pad byte, so the image ends right after an odd body of three
  // bytes.
  const Bytes image =
      riffImage({{"fmt ", fmtBody(kWavePcm, 1, 8000, 8)}, {"data", {0x80, 0x80, 0x80}, {}, false}});
  const std::optional<WavImage> parsed = parseWav(image);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->data.size(), 3u);
}

TEST(WavReaderTest, ReadsOnlyWithinTheRiffSize) {
  // Bytes after the RIFF chunk are not part of the image.
  Bytes image = riffImage({{"fmt ", fmtBody(kWavePcm, 1, 8000, 8)}});
  const Bytes trailer = riffImage({{"data", {0x80, 0x80}}});
  // Skipping 12 bytes drops the trailer's RIFF header, so a proper "data" chunk follows "fmt ".
  // The first RIFF size still ends before it, and only a reader that ignores that size would find
  // data.
  image.insert(image.end(), trailer.begin() + 12, trailer.end());
  EXPECT_FALSE(parseWav(image));
}

TEST(WavReaderTest, MpegFramesCutShortDecodeWhatIsWhole) {
  const std::optional<WavImage> whole = parseWav(testing::embeddedSound(101));
  ASSERT_TRUE(whole);
  // The cut falls at half the bytes, not at a frame border, so the last frame may be incomplete.
  // Half of a 1.3 s sound is about 0.65 s, the middle of the bounds below.
  const std::span<const std::uint8_t> half = whole->data.first(whole->data.size() / 2);
  const Bytes image = riffImage(
      {{"fmt ", fmtBody(kWaveMpegLayer3, 2, 44100, 0)}, {"data", Bytes(half.begin(), half.end())}});
  const std::optional<PcmSound> sound = decodeWav(image);
  ASSERT_TRUE(sound);
  EXPECT_GT(sound->seconds(), 0.4);
  EXPECT_LT(sound->seconds(), 0.9);
}

}  // namespace
}  // namespace trelvok::audio
