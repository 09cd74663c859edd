#pragma once

#include <cstdint>
#include <span>

#include "forms/Services.h"

namespace trelvok::audio {

// Plays WAV images through SDL's audio subsystem and returns when the sound
// has ended: the caller (the user-interface thread) waits on purpose.
// Without a usable audio output every call returns at once, silently; the
// first failure is remembered so that later calls do not try again.
class SdlSoundPlayer final : public forms::SoundPlayer {
 public:
  SdlSoundPlayer() = default;
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void playWav(std::span<const std::uint8_t> wav) override;

 private:
  bool startAudio();

  bool audioStarted_ = false;
  bool unavailable_ = false;
};

}  // namespace trelvok::audio
