/*
 * Turns loosely typed values into numbers or text and compares them. number() and text() switch on
 * the stored kind, and the comparison operators pick one of the two from the kinds of both sides:
 * text when text meets text or an unset value, numbers otherwise. leadingNumber and numberText
 * carry the conversions between text and floating point.
 */
#include "forms/Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace forms {

double leadingNumber(const Text& text) {
  const std::string& s = text.bytes();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
    ++i;
  std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitsStart = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9')
    ++i;
  std::size_t intDigits = i - digitsStart;
  std::size_t fracDigits = 0;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
      ++j;
    fracDigits = j - i - 1;
    // The point is taken only with a digit on either side: "12." and ".5" count, a lone "." gives
    // 0.
    if (intDigits + fracDigits > 0) i = j;
  }
  if (intDigits + fracDigits == 0) return 0.0;
  // Cutting out the scanned part first keeps strtod from reading more, such as an exponent: "1e5"
  // gives 1.
  std::string number = s.substr(start, i - start);
  if (number[0] == '+') number.erase(0, 1);
  return std::strtod(number.c_str(), nullptr);
}

std::int64_t roundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));  // default mode rounds to even
}

Text numberText(double value) {
  // Whole values below 1e15 print as plain digits, so 3.0 gives "3". Larger ones and fractions get
  // the shortest form that reads back to the same double.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return Text(std::to_string(static_cast<std::int64_t>(value)).c_str());
  }
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return Text::fromCp1252(std::string(buffer, end));
}

bool Variant::isTrue() const {
  const bool* flag = std::get_if<bool>(&value_);
  return flag && *flag;
}

bool Variant::isFalse() const {
  switch (kind()) {
    case Kind::Empty:
      return true;
    case Kind::Flag:
      return !std::get<bool>(value_);
    case Kind::Whole:
      return std::get<std::int64_t>(value_) == 0;
    case Kind::Real:
      return std::get<double>(value_) == 0.0;
    case Kind::String:
      // Text is not false even when it is "" or "0", although both can compare equal to a false
      // value.
      return false;
  }
  return false;
}

double Variant::number() const {
  switch (kind()) {
    case Kind::Empty:
      return 0.0;
    case Kind::Whole:
      return static_cast<double>(std::get<std::int64_t>(value_));
    case Kind::Real:
      return std::get<double>(value_);
    case Kind::Flag:
      // True counts as -1, so it equals -1 and differs from 1.
      return std::get<bool>(value_) ? -1.0 : 0.0;
    case Kind::String:
      return leadingNumber(std::get<Text>(value_));
  }
  return 0.0;
}

std::int64_t Variant::whole() const {
  // Returned directly because a double cannot hold every whole number above 2^53.
  if (kind() == Kind::Whole) return std::get<std::int64_t>(value_);
  return roundHalfEven(number());
}

Text Variant::text() const {
  switch (kind()) {
    case Kind::Empty:
      return {};
    case Kind::Whole:
      return Text(std::to_string(std::get<std::int64_t>(value_)).c_str());
    case Kind::Real:
      return numberText(std::get<double>(value_));
    case Kind::Flag:
      return std::get<bool>(value_) ? "True" : "False";
    case Kind::String:
      return std::get<Text>(value_);
  }
  return {};
}

void PrintTo(const Variant& value, std::ostream* os) {
  switch (value.kind()) {
    case Variant::Kind::Empty:
      *os << "(unset)";
      return;
    case Variant::Kind::String:
      PrintTo(value.text(), os);
      return;
    default:
      *os << value.text().toUtf8();
  }
}

bool operator==(const Variant& a, const Variant& b) {
  using K = Variant::Kind;
  K ka = a.kind(), kb = b.kind();
  if (ka == K::String && kb == K::String) return a.text() == b.text();
  // Unset against text compares as "".
  if ((ka == K::Empty && kb == K::String) || (ka == K::String && kb == K::Empty)) {
    return a.text() == b.text();
  }
  // Text against a number or flag is read as a number: "7abc" equals 7 and "abc" equals 0.
  // Equality is therefore not transitive: unset equals 0 but not "abc".
  return a.number() == b.number();
}

bool operator<(const Variant& a, const Variant& b) {
  using K = Variant::Kind;
  K ka = a.kind(), kb = b.kind();
  // Two unset values go on to the numeric test, where 0 < 0 is false. As texts "10" is less than
  // "9", but "10" against the number 9 is not.
  if ((ka == K::String || ka == K::Empty) && (kb == K::String || kb == K::Empty) &&
      !(ka == K::Empty && kb == K::Empty)) {
    return a.text() < b.text();
  }
  return a.number() < b.number();
}

}  // namespace forms
