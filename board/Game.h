#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

#include "board/basVariables.h"
#include "forms/App.h"
#include "forms/Form.h"

namespace trelvok {

// One running game: the run time, the shared state, the configuration file's
// place and the windows. Each window class has a single instance, created
// on first reference and kept for the whole run (its own variables survive
// unload and reload).
class Game {
 public:
  Game(forms::App& app, std::filesystem::path configFile);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  forms::App& app;
  basVariables v;
  const std::filesystem::path configFile;
  // The folder the picture browser starts in: the user's pictures folder,
  // else the home folder.
  std::filesystem::path startFolder;

  template <class F>
  F& form() {
    auto& slot = forms_[std::type_index(typeid(F))];
    if (!slot) slot = std::make_unique<F>(*this);
    return static_cast<F&>(*slot);
  }

 private:
  std::map<std::type_index, std::unique_ptr<forms::Form>> forms_;
};

// Where the configuration file lives: $XDG_CONFIG_HOME/trelvok/Trelvok4.txt,
// or ~/.config/trelvok/Trelvok4.txt; empty when there is no home folder.
std::filesystem::path defaultConfigFile();

}  // namespace trelvok
