#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for the whole run, on the offscreen platform (also while
// the test runner lists the tests, when no test environment is set).
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
