#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/ScratchHome.h"

// One QApplication for the whole run, on the offscreen platform (also while
// the test runner lists the tests, when no test environment is set), in a
// home of the run's own, where Qt makes its runtime folder.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  ScratchHome home;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
