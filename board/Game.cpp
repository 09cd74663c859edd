#include "board/Game.h"

#include <cstdlib>

namespace trelvok {

Game::Game(forms::App& a, std::filesystem::path file) : app(a), configFile(std::move(file)) {}

Game::~Game() = default;

std::filesystem::path defaultConfigFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = ".config";
  }
  return base / "trelvok" / "Trelvok4.txt";
}

}  // namespace trelvok
