#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/frmTvkZf.h"
#include "setup/frmWord1.h"

// A friends board on screen with three named players; "JUGAR" opens the
// friends phrase dialog.
class Word1Test : public GameTest {
 protected:
  Word1Test() {
    setPlayers({"ANA", "BETO", "CARLA"});
    // A saved configuration with every setting off, so that the load does
    // not switch the sounds on as it does for a first start.
    std::filesystem::create_directories(game.configFile.parent_path());
    std::ofstream(game.configFile, std::ios::binary) << "";
    driver.run([&] { board.show(); });
  }

  // The start menu's choice of friends, with these names in turn order.
  void setPlayers(const std::vector<const char*>& names) {
    auto count = static_cast<int>(names.size());
    game.v.ModoAmigos = true;
    game.v.NumJugadores = count;
    game.v.TotalJugadores = count;
    game.v.JugadoresSinAutor = count - 1;
    game.v.JugadorActual = 1;
    for (std::size_t i = 0; i < names.size(); ++i)
      game.v.Jugadores[i + 1] = forms::Text(names[i]);
  }

  std::vector<std::string> players() const {
    std::vector<std::string> out;
    for (int i = 1; i <= game.v.TotalJugadores.whole(); ++i)
      out.push_back(game.v.Jugadores[static_cast<std::size_t>(i)].text().toUtf8());
    return out;
  }

  // Opens the dialog with a bank theme selected (0: "????"); each draw
  // takes the phrase at index floor(r * 20) + 1 of the theme.
  void play(int theme = 1, double r = 0.05) {
    game.v.NumTema = theme;
    game.v.TemaAzar = false;
    driver.random().script({r});
    driver.click(board.cmdGame);
  }
  // Lets the counter and OK follow the phrase box.
  void poll() { driver.advance(10); }
  // Types a phrase into the box and accepts it.
  void typeAndOk(const char* phrase) {
    driver.type(phrase);
    poll();
    driver.click(dialog.cmdOk);
  }
  void newGame() { driver.click(board.cmdGame); }

  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();
  trelvok::frmWord1& dialog = game.form<trelvok::frmWord1>();
};
