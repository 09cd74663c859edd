#include "platform/audio/SdlSoundPlayer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/PcmSound.h"

namespace trelvok::audio {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Device buffer in sample frames: about 23 ms at 44.1 kHz.
constexpr Uint16 kDeviceFrames = 1024;
// A device that stops consuming must not hold the caller for ever.
constexpr milliseconds kStallAllowance{1000};
constexpr milliseconds kPoll{5};

// libasound reports a missing card or sound server on stderr; a game
// without sound is normal here, so it stays quiet.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

milliseconds durationOf(std::size_t frames, int rate) {
  return milliseconds(static_cast<long long>(frames) * 1000 / rate + 1);
}

// Waits until the device has taken every queued byte and played it out of
// its own buffer.
void waitUntilPlayed(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained,
                     milliseconds soundLength) {
  const Clock::time_point deadline = Clock::now() + soundLength + kStallAllowance;
  while (SDL_GetQueuedAudioSize(device) > 0 &&
         SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING && Clock::now() < deadline) {
    std::this_thread::sleep_for(kPoll);
  }
  std::this_thread::sleep_for(durationOf(obtained.samples, obtained.freq));
}

}  // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::startAudio() {
  if (!audioStarted_) {
    snd_lib_error_set_handler(&ignoreAlsaError);
    // SDL would catch SIGINT and SIGTERM for an event queue that nobody
    // reads, and the program could no longer be stopped; the Qt platform
    // handles them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    unavailable_ = !audioStarted_;
  }
  return audioStarted_;
}

void SdlSoundPlayer::playWav(std::span<const std::uint8_t> wav) {
  if (unavailable_) return;
  const std::optional<PcmSound> sound = decodeWav(wav);
  if (!sound || !startAudio()) return;

  SDL_AudioSpec wanted{};
  wanted.freq = sound->sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(sound->channels);
  wanted.samples = kDeviceFrames;
  SDL_AudioSpec obtained{};
  // No allowed changes: SDL converts the queued samples to what the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    unavailable_ = true;
    return;
  }
  const std::size_t bytes = sound->samples.size() * sizeof(std::int16_t);
  if (SDL_QueueAudio(device, sound->samples.data(), static_cast<Uint32>(bytes)) == 0) {
    SDL_PauseAudioDevice(device, 0);
    waitUntilPlayed(device, obtained, durationOf(sound->frames(), sound->sampleRate));
  }
  SDL_CloseAudioDevice(device);
}

}  // namespace trelvok::audio
