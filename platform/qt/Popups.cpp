/*
 * Counts menus while their loops run, and closes open pop-ups from the topmost down.
 */
#include "platform/qt/Popups.h"

#include <QApplication>
#include <QMenu>

namespace trelvok::qt {

namespace {

// A count, not a flag: after a nested menu returns, 1 remains and menuRunning() still holds.
int runningMenus = 0;

struct Running {
  Running() { ++runningMenus; }
  ~Running() { --runningMenus; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

bool belongsTo(const QWidget* popup, const QWidget* window) {
  for (const QWidget* w = popup; w; w = w->parentWidget()) {
    if (w == window) return true;
  }
  return false;
}

}  // namespace

QAction* runMenu(QMenu& menu, QPoint globalPos) {
  Running running;
  return menu.exec(globalPos);
}

bool menuRunning() {
  return runningMenus > 0;
}

void closePopups(const QWidget* window) {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (window && !belongsTo(popup, window)) break;
    // A pop-up that refuses to close would stay active and repeat this loop forever.
    if (!popup->close()) break;
  }
}

}  // namespace trelvok::qt
