#pragma once

#include <gtest/gtest.h>

#include "forms/App.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"

// The game's run time on the Qt platform (offscreen), with the program's
// resources and the platform's picture decoder; the game is the test's own.
struct QtGameTest : testing::Test {
  int argc = 1;
  char name[8] = "board";
  char* argv[2] = {name, nullptr};
  trelvok::qt::QtPlatform platform{argc, argv};
  forms::App app{forms::AppServices{&platform.messages(), nullptr, &platform.desktop(), nullptr,
                                    &platform.clock(), trelvokResources(), nullptr,
                                    &platform.pictures()}};
};
