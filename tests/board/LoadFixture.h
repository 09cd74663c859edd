#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"

// A board opened over a configuration file written by the test.
class LoadTest : public BoardTest {
 protected:
  using BoardTest::BoardTest;

  // The sixteen lines of a first save, with some of them replaced.
  static std::string confWith(std::initializer_list<std::pair<int, std::string>> changed) {
    std::vector<std::string> lines = {"",  "",  "", "0", "0", "0", "0", "0",
                                      "0", "0", "", "0", "0", "0", "",  "0"};
    for (const auto& [line, text] : changed)
      lines[static_cast<std::size_t>(line)] = text;
    std::string bytes;
    for (const std::string& line : lines)
      bytes += line + "\r\n";
    return bytes;
  }

  void writeConf(const std::string& bytes) {
    std::filesystem::create_directories(game.configFile.parent_path());
    std::ofstream(game.configFile, std::ios::binary) << bytes;
  }

  std::string confBytes() const {
    std::ifstream in(game.configFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The start menu's choice over the file as the test left it (also none):
  // opens the board, or closes it the way "Volver al menú" does (no
  // question) and opens it again in the same event, as the start menu would.
  void loadBoard(int players = 1) {
    auto show = [&] {
      game.v.ModoAmigos = players > 1;
      game.v.NumJugadores = players;
      game.v.TotalJugadores = players;
      game.v.JugadoresSinAutor = players - 1;
      game.v.JugadorActual = 1;
      board.show();
    };
    driver.run([&] {
      if (board.isLoaded()) {
        game.v.SalirSinPreguntar = true;
        board.unload();
        game.v.SalirSinPreguntar = false;
      }
      show();
    });
  }

  // The resource ids (101..106) of the sounds played so far, in order.
  std::vector<int> playedSounds() {
    std::vector<int> ids;
    for (std::span<const std::uint8_t> wav : driver.sound().played()) {
      int found = 0;
      for (int id = 101; id <= 106; ++id) {
        auto resource = driver.app().resource("CUSTOM", id);
        if (std::ranges::equal(wav, resource)) found = id;
      }
      ids.push_back(found);
    }
    return ids;
  }
};
