#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <iostream>

#include "X11Session.h"

// The tests run on a display of their own with a real window manager, so
// that stacking and activation are the desktop's, not Qt's. Listing the
// tests needs neither.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  X11Session session;
  if (!session.ready()) {
    std::cerr << session.error() << "\n";
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
