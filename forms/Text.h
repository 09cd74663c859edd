#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace forms {

// Text as the game sees it: one Windows-1252 code per character, so that
// length, indexing and comparison count characters, not UTF-8 bytes.
// A string literal in the source is UTF-8 and is converted on construction;
// a character that Windows-1252 lacks becomes "?".
class Text {
 public:
  Text() = default;
  Text(const char* utf8);  // NOLINT: literals read naturally as Text
  static Text fromUtf8(std::string_view utf8);
  static Text fromCp1252(std::string bytes);
  static Text fromCode(int code);  // one character; codes outside 0..255 give ""

  const std::string& bytes() const { return bytes_; }
  std::string toUtf8() const;

  std::size_t length() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  // The code (0..255) of the character at a 0-based position.
  int code(std::size_t pos) const { return static_cast<unsigned char>(bytes_[pos]); }
  Text at(std::size_t pos) const { return Text::fromCp1252(bytes_.substr(pos, 1)); }
  // Characters from a 0-based position; past the end gives what remains.
  Text substr(std::size_t pos, std::size_t count = std::string::npos) const;
  // 0-based position of the first occurrence, or npos.
  std::size_t find(const Text& what, std::size_t from = 0) const {
    return bytes_.find(what.bytes_, from);
  }
  bool contains(const Text& what) const { return find(what) != npos; }

  Text upper() const;

  Text& operator+=(const Text& other) {
    bytes_ += other.bytes_;
    return *this;
  }
  friend Text operator+(Text a, const Text& b) { return a += b; }
  friend bool operator==(const Text&, const Text&) = default;
  friend std::strong_ordering operator<=>(const Text&, const Text&) = default;
  // How a failed test shows the text: quoted, in UTF-8.
  friend void PrintTo(const Text& text, std::ostream* os);

  static constexpr std::size_t npos = std::string::npos;

 private:
  std::string bytes_;
};

// Windows-1252 helpers on single codes.
int upperCode(int code);
char32_t codeToUnicode(int code);
// The Windows-1252 code of a Unicode character, or '?' (63) when it has none.
int unicodeToCode(char32_t ch);

}  // namespace forms
