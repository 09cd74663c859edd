#include <gtest/gtest.h>

#include "tests/support/ScratchHome.h"

// Each test starts the program itself, in a home of the run's own, where Qt
// makes its runtime folder and a test that names no settings folder finds
// none of the user's.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ScratchHome home;
  return RUN_ALL_TESTS();
}
