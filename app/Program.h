#pragma once

#include <filesystem>

#include "board/Game.h"
#include "forms/App.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/qt/QtPlatform.h"

namespace trelvok {

// The whole program as a user starts it: the Qt platform, the sound player,
// the run time with the program's resources, and the game. Tests and the
// start-up probe build the same object that main() builds; a test may give
// its own random source so that the drawn phrase is known.
class Program {
 public:
  Program(int& argc, char** argv, std::filesystem::path configFile = defaultConfigFile(),
          forms::RandomSource* random = nullptr);

  // Shows the start-up splash, the program's first window.
  void start();
  // Runs until the last window closes or the program ends itself.
  int exec() { return platform.exec(); }

  qt::QtPlatform platform;
  audio::SdlSoundPlayer sound;
  forms::App app;
  Game game;
};

}  // namespace trelvok
