#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "GameFixture.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

// A board on screen, with rounds started the way a phrase dialog's OK
// starts them.
class BoardTest : public GameTest {
 protected:
  using GameTest::GameTest;

  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();

  // The start menu's choice: one player alone, or friends taking turns.
  void openBoard(int players = 1) {
    game.v.ModoAmigos = players > 1;
    game.v.NumJugadores = players;
    game.v.TotalJugadores = players;
    game.v.JugadoresSinAutor = players - 1;
    game.v.JugadorActual = 1;
    for (int i = 1; i <= 9; ++i) {
      game.v.Jugadores[static_cast<std::size_t>(i)] =
          forms::Text(("JUGADOR " + std::to_string(i)).c_str());
    }
    // A saved configuration with every setting off, so that the load does
    // not switch the sounds on as it does for a first start.
    if (!std::filesystem::exists(game.configFile)) {
      std::filesystem::create_directories(game.configFile.parent_path());
      std::ofstream(game.configFile, std::ios::binary) << "";
    }
    driver.run([&] { board.show(); });
  }

  void startRound(const char* phrase, const char* theme = "COMIDA MEXICANA") {
    driver.run([&] {
      forms::Text frase(phrase);
      int spaces = 0;
      for (std::size_t i = 0; i < frase.length(); ++i)
        spaces += frase.at(i) == " ";
      game.v.Frase = frase;
      game.v.NumLetras = static_cast<int>(frase.length()) - spaces;
      game.v.TemaFrase = forms::Text(theme);
      board.cmdGame.setCaption("NUEVO JUEGO");
      board.lblGame.setCaption("JUGANDO...");
      board.lblTheme.setCaption(theme);
      board.mnuMenuNew.setEnabled(true);
      trelvok::basExecute::FraseLoad(game);
    });
  }

  // Lets the keyboard open (18 ticks of 10 ms with sounds off).
  void openKeyboard() { driver.advance(200); }

  // The phrase as the player sees it: the cell's character once shown, "_"
  // for a cell still to find, " " for a cell without underline.
  std::string cells() {
    std::string seen;
    for (int i = 1; i <= 42; ++i) {
      if (board.lblLetter(i).visible()) {
        seen += board.lblLetter(i).caption().toUtf8();
      } else {
        seen += board.lnLetter(i).visible() ? "_" : " ";
      }
    }
    return seen.substr(0, seen.find_last_not_of(' ') + 1);
  }

  // The strike boxes' captions, left to right.
  std::string strikes() {
    std::string s;
    for (int n = 1; n <= 8; ++n)
      s += board.lblStrike(n).caption().toUtf8();
    return s;
  }
};
