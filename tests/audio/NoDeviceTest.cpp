// The player where no sound can be made: SDL without a driver, and ALSA
// without the card it is told to use. Each case sets its environment before
// its player starts SDL's audio subsystem.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "WavImages.h"
#include "platform/audio/SdlSoundPlayer.h"

namespace trelvok::audio {
namespace {

struct NoDevice {
  const char* name;
  const char* driver;
  const char* alsaDevice;
};

void PrintTo(const NoDevice& output, std::ostream* out) {
  *out << output.name;
}

class NoDeviceTest : public ::testing::TestWithParam<NoDevice> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    if (GetParam().alsaDevice) setenv("AUDIODEV", GetParam().alsaDevice, 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");
  }
};

// A generous bound: it tells "returned" from "played the 0.53 s sound".
constexpr std::chrono::milliseconds kReturnBound{500};

TEST_P(NoDeviceTest, ReturnsAtOnceEveryTimeAndPrintsNothing) {
  SdlSoundPlayer player;
  ::testing::internal::CaptureStderr();
  for (int call = 0; call < 2; ++call) {
    const auto start = std::chrono::steady_clock::now();
    player.playWav(testing::embeddedSound(104));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kReturnBound) << "call " << call;
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, NoDeviceTest,
                         ::testing::Values(NoDevice{"NoSuchDriver", "no-such-driver", nullptr},
                                           NoDevice{"AlsaWithoutCard", "alsa", "hw:97,0"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace trelvok::audio
