#pragma once

#include <array>
#include <cstddef>

namespace trelvok {

constexpr std::size_t kThemeCount = 23;
constexpr std::size_t kPhrasesPerTheme = 20;

// One theme of the word bank: its display name (accents kept) and its
// phrases, upper case, in index order. Texts are UTF-8 literals.
struct WordBankTheme {
  const char* name;
  std::array<const char*, kPhrasesPerTheme> phrases;
};

// Theme n of the game is kWordBank[n - 1].
extern const std::array<WordBankTheme, kThemeCount> kWordBank;

}  // namespace trelvok
