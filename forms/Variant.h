#pragma once

#include <cstdint>
#include <iosfwd>
#include <variant>

#include "forms/Text.h"

namespace forms {

// A general variable: unset, or one whole number, number with a fraction,
// flag or text. Storing a value replaces the kind. The comparison rules are
// the loose ones the game relies on:
//  - unset compares equal to 0, False and "";
//  - text compared with a number compares as the number it reads as;
//  - isTrue() holds only for True; isFalse() for False, 0 or unset.
class Variant {
 public:
  enum class Kind { Empty, Whole, Real, Flag, String };

  Variant() = default;
  Variant(int v) : value_(static_cast<std::int64_t>(v)) {}        // NOLINT
  Variant(long v) : value_(static_cast<std::int64_t>(v)) {}       // NOLINT
  Variant(long long v) : value_(static_cast<std::int64_t>(v)) {}  // NOLINT
  Variant(double v) : value_(v) {}                                // NOLINT
  Variant(bool v) : value_(v) {}                                  // NOLINT
  Variant(Text v) : value_(std::move(v)) {}                       // NOLINT
  Variant(const char* utf8) : value_(Text(utf8)) {}               // NOLINT

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isNumeric() const { return kind() == Kind::Whole || kind() == Kind::Real; }

  bool isTrue() const;
  bool isFalse() const;

  // The value as a number: a flag is -1 or 0, text gives its leading number.
  double number() const;
  // The value rounded to a whole number, halves to the even neighbour.
  std::int64_t whole() const;
  // The value joined into text: digits for numbers, "True"/"False" for flags.
  Text text() const;

  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator<(const Variant& a, const Variant& b);
  friend bool operator>(const Variant& a, const Variant& b) { return b < a; }
  friend bool operator<=(const Variant& a, const Variant& b) { return !(b < a); }
  friend bool operator>=(const Variant& a, const Variant& b) { return !(a < b); }
  // How a failed test shows the value: its kind and its text.
  friend void PrintTo(const Variant& value, std::ostream* os);

 private:
  std::variant<std::monostate, std::int64_t, double, bool, Text> value_;
};

// The leading number of a text after blanks, with sign and decimal point;
// 0 when there is none ("7abc" 7, " 2.5x" 2.5, "abc" 0).
double leadingNumber(const Text& text);
// Rounds halves to the even neighbour (62.5 gives 62, 37.5 gives 38).
std::int64_t roundHalfEven(double value);
// Digits of a number as the game joins it into text.
Text numberText(double value);

}  // namespace forms
