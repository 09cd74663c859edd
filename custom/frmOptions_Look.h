#pragma once

#include "board/Look.h"
#include "forms/Color.h"
#include "forms/Font.h"

namespace trelvok::options_look {

constexpr forms::Color kMarkerRed = forms::rgb(240, 40, 40);  // the row markers

// The check images' pictures among the program's resources.
constexpr int kUntickedPicture = 209;
constexpr int kTickedPicture = 210;

}  // namespace trelvok::options_look
