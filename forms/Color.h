#pragma once

#include <cstdint>

namespace forms {

// An RGB colour, or the desktop's selection colour, which the platform
// resolves when it draws. Colours compare by what was set.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  bool systemHighlight = false;

  static constexpr Color highlight() { return Color{0, 0, 0, true}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color rgb(int r, int g, int b) {
  return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b), false};
}

namespace colors {
constexpr Color white = rgb(255, 255, 255);
constexpr Color black = rgb(0, 0, 0);
}  // namespace colors

}  // namespace forms
