/*
 * Checks the Text class, which holds one Windows-1252 byte per character and converts from and to
 * UTF-8. The cases cover counting, upper case, characters without a code, and searching.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/Text.h"

using forms::Text;

TEST(Text, CountsWindows1252Characters) {
  Text t = "¡SALVADO! ñ";
  // Eleven characters, though the literal takes 13 bytes in UTF-8.
  EXPECT_EQ(t.length(), 11u);
  EXPECT_EQ(t.code(0), 0xA1);
  EXPECT_EQ(t.code(10), 241);
  EXPECT_EQ(t.toUtf8(), "¡SALVADO! ñ");
}

TEST(Text, UpperCasesLikeWindows1252) {
  // The last row holds characters that must stay as they are: "÷" sits among the lower-case
  // letters in the code page but is not one.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"ñ", "Ñ"}, {"á", "Á"}, {"sopa de hongos", "SOPA DE HONGOS"},
      {"ü", "Ü"}, {"ÿ", "Ÿ"}, {"š", "Š"},
      {"ß", "ß"}, {"÷", "÷"}, {"7abc!", "7ABC!"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(c.in).upper(), Text(c.out)) << c.in;
}

TEST(Text, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Text("a€b").code(1), 0x80);  // the euro sign has a code
  // Three UTF-8 bytes, but one character, so one question mark.
  EXPECT_EQ(Text("a☺b").bytes(), "a?b");
  EXPECT_EQ(Text("日本").bytes(), "??");
  EXPECT_EQ(Text::fromUtf8("\xC3").bytes(), "?");  // cut-off sequence
  EXPECT_EQ(Text::fromUtf8("\x80x").bytes(), "?x");
}

TEST(Text, CodesRoundTripThroughUtf8) {
  for (int code = 1; code < 256; ++code) {
    Text t = Text::fromCode(code);
    // Codes in this range that map to the same number have no character of their own, so they are
    // left out.
    if (code >= 0x80 && code <= 0x9F && forms::codeToUnicode(code) == char32_t(code)) continue;
    EXPECT_EQ(Text::fromUtf8(t.toUtf8()), t) << code;
  }
}

TEST(Text, SubstringsAndSearch) {
  Text t = "SOPA DE HONGOS";
  EXPECT_EQ(t.substr(5, 2), Text("DE"));
  // A start past the end gives an empty text, not a failure.
  EXPECT_EQ(t.substr(40), Text(""));
  EXPECT_EQ(t.find("HONGOS"), 8u);
  EXPECT_FALSE(t.contains("Ñ"));
}
