#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QWidget;

namespace trelvok::qt {

// Runs a pop-up menu at a screen point until it closes and returns the
// chosen item, or nullptr. The menu is a child of its window: while one
// runs, no window may be deleted, or the menu would go with it under its
// own loop.
QAction* runMenu(QMenu& menu, QPoint globalPos);
bool menuRunning();

// Closes the open pop-ups (menus, drop-down lists), topmost first: those
// that belong to this window (their parents lead to it), or all of them.
void closePopups(const QWidget* window = nullptr);

}  // namespace trelvok::qt
