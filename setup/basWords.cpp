#include "setup/basWords.h"

#include <cmath>

#include "board/Game.h"
#include "board/basExecute.h"
#include "setup/WordBank.h"

namespace trelvok::basWords {

void RangosLoad(Game& game) {
  game.v.RangoPalabras = static_cast<int>(2 * kPhrasesPerTheme);
  game.v.RangoTemas = static_cast<int>(2 * kThemeCount);
  game.v.TotalTemas = static_cast<std::int16_t>(game.v.RangoTemas.whole() / 2);
}

void TemasLoad(Game& game) {
  for (std::size_t n = 1; n <= kThemeCount; ++n)
    game.v.Temas[n] = kWordBank[n - 1].name;
  basExecute::ConfSave(game);
}

void PalabrasLoad(Game& game) {
  // Only a whole theme number of the bank selects a theme; text counts as
  // the number it reads as.
  double theme = game.v.NumTema.number();
  if (theme != std::floor(theme) || theme < 1 || theme > static_cast<double>(kThemeCount)) return;
  const WordBankTheme& bank = kWordBank[static_cast<std::size_t>(theme) - 1];
  for (std::size_t i = 1; i <= kPhrasesPerTheme; ++i)
    game.v.Palabras[i] = bank.phrases[i - 1];
}

}  // namespace trelvok::basWords
