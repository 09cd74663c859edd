#pragma once

#include <chrono>
#include <random>

#include "forms/Services.h"

namespace forms {

// Random numbers from a 64-bit Mersenne Twister, reseeded from the
// high-resolution clock.
class SystemRandom : public RandomSource {
 public:
  SystemRandom() { reseed(); }
  // 53 random bits scaled into [0, 1): never 1.0.
  double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void reseed() override {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                      std::random_device{}()};
    engine_.seed(seq);
  }

 private:
  std::mt19937_64 engine_;
};

class SteadyClock : public Clock {
 public:
  std::int64_t nowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace forms
