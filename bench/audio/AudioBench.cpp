// Decoding time of each embedded sound, and how long a call takes to return
// when there is no audio output. Run: build/<dir>/bench/audio/audio_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <optional>

#include "forms/Resources.h"
#include "platform/audio/PcmSound.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "resources/Resources.h"

namespace {

std::span<const std::uint8_t> sound(int id) {
  return forms::findResource(trelvokResources(), "CUSTOM", id).value();
}

void BM_DecodeSound(benchmark::State& state) {
  const std::span<const std::uint8_t> wav = sound(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::optional<trelvok::audio::PcmSound> pcm = trelvok::audio::decodeWav(wav);
    benchmark::DoNotOptimize(pcm);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wav.size()));
  state.counters["sound_s"] = trelvok::audio::decodeWav(wav).value().seconds();
}
BENCHMARK(BM_DecodeSound)->DenseRange(101, 106)->Unit(benchmark::kMillisecond);

// Sets the environment for one kind of missing output: 0 no SDL driver can
// start, 1 ALSA starts but its card does not exist.
void noOutput(std::int64_t kind) {
  if (kind == 0) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  } else {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:97,0", 1);
  }
}

// The first call of a fresh player: decoding, starting SDL, failing.
// Only the call is timed, not the player's construction and shutdown.
void BM_NoOutputFirstCall(benchmark::State& state) {
  noOutput(state.range(0));
  const std::span<const std::uint8_t> wav = sound(104);
  for (auto _ : state) {
    std::optional<trelvok::audio::SdlSoundPlayer> player;
    player.emplace();
    const auto start = std::chrono::steady_clock::now();
    player->playWav(wav);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    player.reset();
  }
}
BENCHMARK(BM_NoOutputFirstCall)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Later calls of a player that found no output.
void BM_NoOutputLaterCall(benchmark::State& state) {
  noOutput(state.range(0));
  const std::span<const std::uint8_t> wav = sound(104);
  trelvok::audio::SdlSoundPlayer player;
  player.playWav(wav);
  for (auto _ : state)
    player.playWav(wav);
}
BENCHMARK(BM_NoOutputLaterCall)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
