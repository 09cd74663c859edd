// The program as a user starts it, on Qt's offscreen platform: the splash
// leads to the menu, "1" opens the board, "JUGAR" and its dialog's OK start
// a round, and typed letters play it to its end. Every input is a real Qt
// event sent to the program's real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <random>
#include <string>

#include "app/Program.h"
#include "board/frmTvkZf.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Renderer.h"
#include "setup/frmMenu.h"
#include "setup/frmWord2.h"

namespace {

std::filesystem::path freshConfigHome() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("trelvok-e2e-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

struct EndToEnd : testing::Test {
  std::filesystem::path home = freshConfigHome();
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};

  ~EndToEnd() override { std::filesystem::remove_all(home); }

  static QWidget* windowOf(trelvok::Program& p, const forms::Form& f) {
    return p.platform.renderer()->windowOf(f);
  }
  // A real mouse click at the centre of a control, on whatever Qt widget
  // lies there.
  static void click(trelvok::Program& p, forms::Control& c) {
    auto* window = p.platform.renderer()->windowOf(c.form());
    ASSERT_NE(window, nullptr);
    QWidget* client = window->client();
    QPoint at(trelvok::qt::toPx(c.formLeft() + c.width() / 2),
              trelvok::qt::toPx(c.formTop() + c.height() / 2));
    QWidget* target = client->childAt(at);
    if (!target) target = client;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
  }
  static void key(trelvok::Program& p, const forms::Form& f, char ch) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = windowOf(p, f);
    QTest::keyClick(target, ch);
  }
};

}  // namespace

TEST_F(EndToEnd, FromTheSplashToTheEndOfASoloRound) {
  auto configFile = home / "trelvok" / "Trelvok4.txt";
  trelvok::Program program(argc, argv, configFile);
  program.start();

  auto& menu = program.game.form<trelvok::frmMenu>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.visible(); }, 10000));
  key(program, menu, '1');

  auto& board = program.game.form<trelvok::frmTvkZf>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.visible() && !menu.isLoaded(); }, 5000));
  click(program, board.cmdGame);

  auto& dialog = program.game.form<trelvok::frmWord2>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.visible(); }, 5000));
  click(program, dialog.cmdOk);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isLoaded() && board.enabled(); }, 5000));
  EXPECT_EQ(board.cmdGame.caption(), forms::Text("NUEVO JUEGO"));

  // Every letter and digit, until the round ends one way or the other.
  for (char ch : std::string("eaosrnidlctumpbgvyqhfzjxkw1234567890")) {
    if (program.game.v.JuegoTerminado.isTrue()) break;
    key(program, board, ch);
    QTest::qWait(5);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.v.JuegoTerminado.isTrue(); }, 5000));
  forms::Text outcome = board.lblGame.caption();
  EXPECT_TRUE(outcome == forms::Text("¡SALVADO!") || outcome == forms::Text("¡MUERTO!"))
      << outcome.toUtf8();
  EXPECT_TRUE(std::filesystem::exists(configFile));

  program.app.dispatch([&] { program.app.end(); });
  EXPECT_TRUE(program.app.ended());
}
