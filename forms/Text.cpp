/*
 * Converts between UTF-8, Unicode values and Windows-1252 codes, which Text holds as one byte per
 * character. Input is decoded to a Unicode value and mapped by unicodeToCode; output runs the
 * other way through codeToUnicode and appendUtf8. Both directions share one table for 0x80..0x9F,
 * the range where the two code sets differ. A broken sequence becomes '?' and decoding goes on.
 */
#include "forms/Text.h"

#include <array>
#include <ostream>

namespace forms {
namespace {

// Unicode values of the codes 0x80..0x9F; 0 marks the five unused codes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace

char32_t codeToUnicode(int code) {
  if (code >= 0x80 && code <= 0x9F) {
    char32_t u = kHighControls[code - 0x80];
    // An unused code keeps its own value, so 0x81 gives U+0081 and not a null character.
    return u ? u : static_cast<char32_t>(code);
  }
  return static_cast<char32_t>(code & 0xFF);
}

int unicodeToCode(char32_t ch) {
  // These ranges agree in both code sets. Taking 0 here also keeps it from matching the table's
  // zero marks below.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == ch) return 0x80 + i;
  }
  return '?';
}

int upperCode(int code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  // Lower case lies 32 above upper case here too, except 0xF7, the division sign, which has no
  // case. 0xFF has its capital elsewhere and is handled below.
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 32;
  switch (code) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return code;
  }
}

Text::Text(const char* utf8) : Text(fromUtf8(utf8 ? std::string_view(utf8) : std::string_view())) {}

Text Text::fromUtf8(std::string_view in) {
  Text t;
  t.bytes_.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    auto c = static_cast<unsigned char>(in[i]);
    std::size_t extra = c < 0x80             ? 0
                        : (c & 0xE0) == 0xC0 ? 1
                        : (c & 0xF0) == 0xE0 ? 2
                        : (c & 0xF8) == 0xF0 ? 3
                                             : 4;
    if (extra == 4 || i + extra >= in.size()) {
      t.bytes_ += '?';  // a stray continuation byte or a cut-off sequence
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C3 B1,
    // 0x03 shifted by 6 and joined with 0x31 gives 0xF1.
    char32_t ch = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(in[i + k]);
      ok = ok && (cc & 0xC0) == 0x80;
      ch = (ch << 6) | (cc & 0x3F);
    }
    if (!ok) {
      t.bytes_ += '?';
      // Only the lead byte is skipped, so what follows is read afresh: C3 41 gives "?A".
      ++i;
      continue;
    }
    t.bytes_ += static_cast<char>(unicodeToCode(ch));
    i += extra + 1;
  }
  return t;
}

Text Text::fromCp1252(std::string bytes) {
  Text t;
  t.bytes_ = std::move(bytes);
  return t;
}

Text Text::fromCode(int code) {
  if (code < 0 || code > 255) return {};
  return fromCp1252(std::string(1, static_cast<char>(code)));
}

std::string Text::toUtf8() const {
  std::string out;
  out.reserve(bytes_.size());
  for (unsigned char c : bytes_)
    appendUtf8(out, codeToUnicode(c));
  return out;
}

Text Text::substr(std::size_t pos, std::size_t count) const {
  // std::string::substr throws when the position is past the end; this gives empty text instead.
  if (pos >= bytes_.size()) return {};
  return fromCp1252(bytes_.substr(pos, count));
}

Text Text::upper() const {
  Text t = *this;
  for (char& c : t.bytes_)
    c = static_cast<char>(upperCode(static_cast<unsigned char>(c)));
  return t;
}

void PrintTo(const Text& text, std::ostream* os) {
  *os << '"' << text.toUtf8() << '"';
}

}  // namespace forms
