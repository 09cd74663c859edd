// The cost of play on the board, headless: one applied letter on a full
// 42-character phrase, and a whole round from the phrase's layout to the win.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"
#include "forms/headless/Driver.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"

namespace {

const char* const kPhrase = "EL VELOZ MURCIELAGO HINDU COMIA FELIZ CARD";

// A saved configuration with every setting off, in a folder of its own.
std::filesystem::path emptyConfigFile() {
  const std::filesystem::path dir = freshTempFolder("trelvok-bench");
  std::ofstream(dir / "Trelvok4.txt", std::ios::binary) << "";
  return dir / "Trelvok4.txt";
}

struct Board {
  forms::headless::Driver driver{trelvokResources()};
  trelvok::Game game{driver.app(), emptyConfigFile()};
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();
  std::string letters;  // the phrase's distinct characters, in order

  ~Board() {
    std::error_code ec;
    std::filesystem::remove_all(game.configFile.parent_path(), ec);
  }

  Board() {
    game.v.ModoAmigos = false;
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
    driver.run([&] { board.show(); });
    for (char c : std::string(kPhrase)) {
      if (c != ' ' && letters.find(c) == std::string::npos) letters += c;
    }
  }

  void clear() { driver.clickMenu(board, "mnuMenuNew"); }

  // A round starts as the phrase dialog's OK starts it.
  void layout() {
    driver.run([&] {
      forms::Text frase(kPhrase);
      int spaces = 0;
      for (std::size_t i = 0; i < frase.length(); ++i)
        spaces += frase.at(i) == " ";
      game.v.Frase = frase;
      game.v.NumLetras = static_cast<int>(frase.length()) - spaces;
      board.cmdGame.setCaption("NUEVO JUEGO");
      board.lblGame.setCaption("JUGANDO...");
      board.mnuMenuNew.setEnabled(true);
      trelvok::basExecute::FraseLoad(game);
    });
  }
};

// One new character through BotonIntro, BotonStrike, BotonTrelvok and
// BotonWin, half of them hits and half misses, on a round kept running.
void BM_AppliedLetter(benchmark::State& state) {
  Board b;
  const std::string misses = "BJKNPQSTXY";
  std::string cycle;
  for (std::size_t i = 0; i < 7; ++i)
    cycle += std::string(1, b.letters[i]) + misses[i];
  std::size_t next = cycle.size();
  for (auto _ : state) {
    if (next == cycle.size()) {
      state.PauseTiming();
      b.clear();
      b.layout();
      next = 0;
      state.ResumeTiming();
    }
    b.game.v.LetraActual = forms::Text(std::string(1, cycle[next++]).c_str());
    b.board.BotonIntro();
  }
  if (b.board.lblGame.caption() != "JUGANDO...") throw std::logic_error("the round ended");
}
BENCHMARK(BM_AppliedLetter);

// A whole round: the layout of the phrase, then every character typed on
// the board's button until "¡SALVADO!".
void BM_WholeRound(benchmark::State& state) {
  Board b;
  for (auto _ : state) {
    state.PauseTiming();
    b.clear();
    state.ResumeTiming();
    b.layout();
    for (char c : b.letters) {
      b.driver.run([&] { b.board.keyPress(c); });
    }
  }
  if (b.board.lblGame.caption() != "¡SALVADO!") throw std::logic_error("the round was not won");
}
BENCHMARK(BM_WholeRound);

}  // namespace

BENCHMARK_MAIN();
