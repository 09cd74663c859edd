#include "board/Game.h"

#include "board/UserFolders.h"
#include "forms/Controls.h"

namespace trelvok {

namespace {

// The pictures folder, unless its name holds characters that the game's
// text cannot (the browser could not open it by that name): then home.
std::filesystem::path browserStartFolder() {
  std::filesystem::path pictures = picturesFolder();
  if (forms::toPath(forms::fromPath(pictures)) == pictures) return pictures;
  return homeFolder();
}

}  // namespace

Game::Game(forms::App& a, std::filesystem::path file)
    : app(a), configFile(std::move(file)), startFolder(browserStartFolder()) {}

Game::~Game() = default;

std::filesystem::path defaultConfigFile() {
  std::filesystem::path base = configHome();
  // With no home at all there is no place for the file: never the working folder.
  if (base.empty()) return {};
  return base / "trelvok" / "Trelvok4.txt";
}

}  // namespace trelvok
