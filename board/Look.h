#pragma once

#include "forms/Color.h"
#include "forms/Font.h"

namespace trelvok {

// The look every window shares: its buttons' blue, the green under the
// pointer, the warning red, the dark blue of phrases and themes in their
// boxes, and the rounded font of captions.
inline constexpr forms::Color kButtonBlue = forms::rgb(0, 80, 230);
inline constexpr forms::Color kHoverGreen = forms::rgb(20, 180, 30);
inline constexpr forms::Color kWarningRed = forms::rgb(230, 40, 40);
inline constexpr forms::Color kPhraseText = forms::rgb(0, 0, 64);

inline forms::Font rounded(double size, bool bold = false, bool italic = false) {
  return forms::Font{"Arial Rounded MT Bold", size, bold, italic};
}

}  // namespace trelvok
