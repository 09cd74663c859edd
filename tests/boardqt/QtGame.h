#pragma once

#include <gtest/gtest.h>

#include "forms/App.h"
#include "forms/headless/Fakes.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"

// The game's run time on the Qt platform, with the program's resources, the
// platform's clipboard and picture decoder, and message boxes answered by a
// script and logged; the game is the test's own. A fixture derives from a
// gtest base and this one.
struct QtGame {
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};
  trelvok::qt::QtPlatform platform{argc, argv};
  forms::headless::ScriptedMessages messages;
  forms::App app{forms::AppServices{&messages, nullptr, &platform.desktop(), nullptr,
                                    &platform.clock(), trelvokResources(), &platform.clipboard(),
                                    &platform.pictures()}};
};

struct QtGameTest : testing::Test, QtGame {};
