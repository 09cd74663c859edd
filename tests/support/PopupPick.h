#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/Popups.h"

// Notes the items of a shown menu (their text, with "-" before a greyed
// one) and picks the one with this text by a real click, or closes the
// menu by Escape when there is none.
inline void pickFromMenu(QMenu* menu, const QString& pick,
                         std::vector<std::string>* items = nullptr) {
  QAction* chosen = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (items) items->push_back((a->isEnabled() ? "" : "-") + a->text().toStdString());
    if (a->text() == pick) chosen = a;
  }
  if (chosen) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
  } else {
    QTest::keyClick(menu, Qt::Key_Escape);
  }
}

// Runs `open`, which opens a pop-up menu and waits in it; once the menu is
// shown, picks from it as pickFromMenu does. Returns whether a menu opened.
inline bool pickFromPopup(const std::function<void()>& open, const QString& pick,
                          std::vector<std::string>* items = nullptr) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    opened = true;
    pickFromMenu(menu, pick, items);
  });
  open();
  QCoreApplication::processEvents();
  return opened;
}

// Whether a pop-up (a menu, a drop-down list) or any menu is on screen.
inline bool popupShown() {
  if (QApplication::activePopupWidget()) return true;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMenu*>(top) && top->isVisible()) return true;
  }
  return false;
}

struct PopupOutcome {
  bool opened = false;    // a pop-up was shown once `open` ran
  bool leftOpen = false;  // one was still shown once its window had gone
};

// Runs `open`, which opens a pop-up over a window (and may wait in it),
// until `gone()` holds: the window has hidden or unloaded by itself. A menu
// still shown then has the item `pick` picked by a real click, to show
// whether it still acts, and whatever is still open is closed, so that
// `open` returns. Gives up after five seconds.
inline PopupOutcome openUntilGone(const std::function<void()>& open,
                                  const std::function<bool()>& gone, const QString& pick) {
  PopupOutcome outcome;
  QTimer::singleShot(0, [&] { outcome.opened = popupShown(); });
  QElapsedTimer clock;
  clock.start();
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const bool closed = gone();
    if (!closed && clock.elapsed() < 5000) return;
    watch.stop();
    outcome.leftOpen = closed && popupShown();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      pickFromMenu(menu, pick);
    }
    trelvok::qt::closePopups();
  });
  watch.start();
  open();
  (void)QTest::qWaitFor([&] { return !watch.isActive(); }, 6000);
  QCoreApplication::processEvents();
  return outcome;
}
