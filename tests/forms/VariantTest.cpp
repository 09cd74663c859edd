/*
 * Checks how one value type behaves when it holds nothing, a flag, a number or text: how it
 * compares, tests as true or false, rounds to a whole number and turns into text. Each test builds
 * its own values, so none depends on another having run. The longer tests walk a table of cases
 * and print the input with a failed check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/Variant.h"

using forms::Text;
using forms::Variant;

TEST(Variant, UnsetComparesAsZeroFalseAndEmpty) {
  Variant unset;
  EXPECT_TRUE(unset == Variant(0));
  EXPECT_TRUE(unset == Variant(false));
  EXPECT_TRUE(unset == Variant(""));
  EXPECT_FALSE(unset.isTrue());
  EXPECT_TRUE(unset.isFalse());
  EXPECT_EQ(unset.text(), Text(""));
  EXPECT_EQ(Text("a") + unset.text() + Text("b"), Text("ab"));
}

TEST(Variant, TrueAndFalseTests) {
  // The two tests are not opposites: 1, -1 and the text "True" fail both. A change that defines
  // one as the negation of the other breaks these rows.
  struct Case {
    Variant v;
    bool isTrue, isFalse;
  } cases[] = {
      {Variant(true), true, false},    {Variant(false), false, true}, {Variant(0), false, true},
      {Variant(1), false, false},      {Variant(-1), false, false},   {Variant(), false, true},
      {Variant("True"), false, false}, {Variant(0.0), false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.v.isTrue(), c.isTrue) << c.v.text().toUtf8();
    EXPECT_EQ(c.v.isFalse(), c.isFalse) << c.v.text().toUtf8();
  }
}

TEST(Variant, TextComparedWithANumberComparesAsTheNumber) {
  EXPECT_TRUE(Variant("2") == Variant(2));
  EXPECT_TRUE(Variant(2) == Variant("2"));
  EXPECT_TRUE(Variant(" 2") == Variant(2));
  EXPECT_TRUE(Variant("2.5") == Variant(2.5));
  EXPECT_FALSE(Variant("2") == Variant(3));
  EXPECT_TRUE(Variant("3") > Variant(2));
  // Text with no leading number counts as 0.
  EXPECT_TRUE(Variant("abc") == Variant(0));
  // Text against text compares exactly, case and accents counting.
  EXPECT_FALSE(Variant("2") == Variant("02"));
  EXPECT_FALSE(Variant("a") == Variant("A"));
  EXPECT_FALSE(Variant("Ñ") == Variant("ñ"));
}

// Reading stops at the first character that cannot continue the number. No exponent is read, so
// "1e3" gives 1, and a lone sign or point gives 0.
TEST(Variant, LeadingNumberOfText) {
  struct Case {
    const char* text;
    double number;
  } cases[] = {
      {"7abc", 7}, {" 2.5x", 2.5}, {"-1", -1}, {"abc", 0},       {"", 0},
      {"01", 1},   {"1 ", 1},      {"+3", 3},  {"  -0.5", -0.5}, {".5", 0.5},
      {"5.", 5},   {"-", 0},       {".", 0},   {"23", 23},       {"1e3", 1},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(forms::leadingNumber(c.text), c.number) << c.text;
}

TEST(Variant, WholeNumbersRoundHalvesToEven) {
  // An exact half goes to the even neighbour: 62.5 to 62, but 37.5 to 38. 2.5001 is past the half
  // and goes up to 3.
  struct Case {
    double in;
    long long out;
  } cases[] = {{62.5, 62}, {37.5, 38},   {0.5, 0},     {1.5, 2},    {2.5, 2},
               {-2.5, -2}, {937.5, 938}, {812.5, 812}, {2.4999, 2}, {2.5001, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(Variant(c.in).whole(), c.out) << c.in;
  EXPECT_EQ(Variant("7abc").whole(), 7);
  // A true flag counts as -1 in numbers, although Variant(-1) does not pass isTrue().
  EXPECT_EQ(Variant(true).whole(), -1);
}

TEST(Variant, JoiningIntoText) {
  EXPECT_EQ(Variant(1000).text(), Text("1000"));
  EXPECT_EQ(Variant(-3).text(), Text("-3"));
  EXPECT_EQ(Variant(2.5).text(), Text("2.5"));
  EXPECT_EQ(Variant(4.0).text(), Text("4"));
  EXPECT_EQ(Variant("ÑU").text(), Text("ÑU"));
}

TEST(Variant, StoringReplacesTheKind) {
  Variant v = 3;
  EXPECT_EQ(v.kind(), Variant::Kind::Whole);
  // The text stays text although v held a number before and "3" reads as one.
  v = Text("3");
  EXPECT_EQ(v.kind(), Variant::Kind::String);
  v = true;
  EXPECT_EQ(v.kind(), Variant::Kind::Flag);
  EXPECT_TRUE(v.isTrue());
}
