#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/ScratchHome.h"

// Each test starts the program itself, on the offscreen platform, in a home
// of the run's own, where Qt makes its runtime folder and a test that names
// no settings folder finds none of the user's.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  ScratchHome home;
  return RUN_ALL_TESTS();
}
