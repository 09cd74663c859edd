#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// Runs `open`, which opens a pop-up menu and waits in it; once the menu is
// shown, notes its items (their text, with "-" before a greyed one) and
// picks the one with this text by a real click, or closes the menu by
// Escape when there is none. Returns whether a menu opened.
inline bool pickFromPopup(const std::function<void()>& open, const QString& pick,
                          std::vector<std::string>* items = nullptr) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    opened = true;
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
  });
  open();
  QCoreApplication::processEvents();
  return opened;
}
