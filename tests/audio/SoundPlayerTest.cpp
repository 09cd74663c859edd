// Runs with SDL_AUDIODRIVER=dummy, which consumes audio in real time.
#include <gtest/gtest.h>

#include <chrono>

#include "WavImages.h"
#include "platform/audio/SdlSoundPlayer.h"

namespace trelvok::audio {
namespace {

// Times one playWav call on the steady clock, which no change to the system time can skew.
double secondsToPlay(SdlSoundPlayer& player, std::span<const std::uint8_t> wav) {
  const auto start = std::chrono::steady_clock::now();
  player.playWav(wav);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kMissSound = 104;  // 0.53 s

TEST(SoundPlayerTest, ReturnsOnlyWhenTheSoundHasEnded) {
  SdlSoundPlayer player;
  const double seconds = secondsToPlay(player, testing::embeddedSound(kMissSound));
  // Fails if playWav returns while the 0.53 s sound is still running; the upper bound leaves about
  // a second for starting the device.
  EXPECT_GT(seconds, 0.4);
  EXPECT_LT(seconds, 1.5);
}

TEST(SoundPlayerTest, MalformedImagesPlayNothingAndLeaveThePlayerUsable) {
  SdlSoundPlayer player;
  for (const testing::NamedImage& image : testing::malformedImages()) {
    SCOPED_TRACE(image.name);
    player.playWav(image.bytes);
  }
  // The same player got every bad image first, so a full-length sound here shows that none of them
  // left it stuck.
  EXPECT_GT(secondsToPlay(player, testing::embeddedSound(kMissSound)), 0.4);
}

}  // namespace
}  // namespace trelvok::audio
