#pragma once

#include "forms/Color.h"
#include "forms/Font.h"

namespace trelvok::options_look {

constexpr forms::Color kBlue = forms::rgb(0, 80, 230);         // rows and the save label at rest
constexpr forms::Color kGreen = forms::rgb(20, 180, 30);       // the save label under the pointer
constexpr forms::Color kMarkerRed = forms::rgb(240, 40, 40);   // the row markers
constexpr forms::Color kRawPageRed = forms::rgb(230, 40, 40);  // the save label on "LIBRE"

// The check images' pictures among the program's resources.
constexpr int kUntickedPicture = 209;
constexpr int kTickedPicture = 210;

inline forms::Font rounded(double size, bool bold = false) {
  return forms::Font{"Arial Rounded MT Bold", size, bold};
}

}  // namespace trelvok::options_look
