/*
 * A plain font description; two fonts are equal only when all four fields match.
 */
#pragma once

#include <string>

namespace forms {

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace forms
