#include "board/Game.h"

#include "board/UserFolders.h"

namespace trelvok {

Game::Game(forms::App& a, std::filesystem::path file)
    : app(a), configFile(std::move(file)), startFolder(picturesFolder()) {}

Game::~Game() = default;

std::filesystem::path defaultConfigFile() {
  std::filesystem::path base = configHome();
  // With no home at all there is no place for the file: never the working folder.
  if (base.empty()) return {};
  return base / "trelvok" / "Trelvok4.txt";
}

}  // namespace trelvok
