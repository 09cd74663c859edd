#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <iostream>

#include "X11Session.h"
#include "tests/support/ScratchHome.h"

// The tests run on a display of their own with a real window manager, so
// that stacking and activation are the desktop's, not Qt's. All of them
// run in a home of their own: no user's openbox settings change focus or
// placement, and openbox's log goes with that home. Listing the tests needs
// none of this.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  ScratchHome home;
  X11Session session;
  if (!session.ready()) {
    std::cerr << session.error() << "\n";
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
