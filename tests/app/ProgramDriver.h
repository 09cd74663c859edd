#pragma once

// Drives the whole program with real Qt events sent to its real windows, as
// a user would: mouse clicks at the centre of a control, keys where Qt's
// keyboard focus is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Program.h"
#include "board/frmTvkZf.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Renderer.h"
#include "setup/frmMenu.h"
#include "setup/frmWord2.h"
#include "tests/support/FreshTempFolder.h"

namespace program_driver {

inline std::filesystem::path freshConfigHome() {
  return freshTempFolder("trelvok-e2e");
}

inline QWidget* windowOf(trelvok::Program& p, const forms::Form& f) {
  return p.platform.renderer()->windowOf(f);
}

// A real mouse click at the centre of a control, on whatever Qt widget lies
// there.
inline void click(trelvok::Program& p, forms::Control& c) {
  auto* window = p.platform.renderer()->windowOf(c.form());
  ASSERT_NE(window, nullptr);
  QWidget* client = window->client();
  QPoint at(trelvok::qt::toPx(c.formLeft() + c.width() / 2),
            trelvok::qt::toPx(c.formTop() + c.height() / 2));
  QWidget* target = client->childAt(at);
  if (!target) target = client;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
}

inline void key(trelvok::Program& p, const forms::Form& f, char ch) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = windowOf(p, f);
  QTest::keyClick(target, ch);
}

// From the splash through the menu's "1" to a solo round started by "JUGAR"
// and its dialog's OK; `onBoard` checks the board when it first shows.
inline void startSoloRound(trelvok::Program& program, const std::function<void()>& onBoard = {}) {
  auto& menu = program.game.form<trelvok::frmMenu>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.visible(); }, 10000));
  key(program, menu, '1');

  auto& board = program.game.form<trelvok::frmTvkZf>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.visible() && !menu.isLoaded(); }, 5000));
  if (onBoard) {
    onBoard();
    if (testing::Test::HasFatalFailure()) return;
  }
  click(program, board.cmdGame);

  auto& dialog = program.game.form<trelvok::frmWord2>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.visible(); }, 5000));
  click(program, dialog.cmdOk);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isLoaded() && board.enabled(); }, 5000));
  EXPECT_EQ(board.cmdGame.caption(), forms::Text("NUEVO JUEGO"));
}

}  // namespace program_driver
