#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "board/Game.h"
#include "forms/headless/Driver.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"

// A whole game without a display: the headless driver with the program's
// embedded resources, and a configuration file in a fresh temporary folder
// that is removed afterwards. Tests never touch the real configuration.
class GameTest : public testing::Test {
 protected:
  GameTest() : GameTest(freshTempFolder("trelvok-test")) {}
  // Over a fresh folder of the test's choosing, which it removes at the end.
  explicit GameTest(std::filesystem::path configDir)
      : configDir_(std::move(configDir)),
        driver(trelvokResources()),
        game(driver.app(), configDir_ / "trelvok" / "Trelvok4.txt") {}
  ~GameTest() override {
    std::error_code ec;
    std::filesystem::permissions(configDir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(configDir_, ec);
  }

  const std::filesystem::path& configDir() const { return configDir_; }

 private:
  std::filesystem::path configDir_;

 protected:
  forms::headless::Driver driver;
  trelvok::Game game;
};
