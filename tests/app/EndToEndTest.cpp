// The program as a user starts it, on Qt's offscreen platform: the splash
// leads to the menu, "1" opens the board, "JUGAR" and its dialog's OK start
// a round, and typed letters play it to its end. Every input is a real Qt
// event sent to the program's real windows; only the random numbers are
// scripted, so that the drawn phrase is known and the outcome can be judged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "board/frmTvkZf.h"
#include "forms/headless/Fakes.h"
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
  std::filesystem::create_directories(dir / "trelvok");
  return dir;
}

// Theme 1 "COMIDA MEXICANA", the points system with survival (1000 points at
// the first board), sounds off: sixteen lines, each ended by CR LF.
constexpr std::string_view kSettings =
    "\r\n\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n\r\n0\r\n";

// Theme 1's second phrase, drawn by a random number in [1/20, 2/20).
constexpr double kDrawSecondPhrase = 0.075;
constexpr const char* kPhrase = "CHILES EN NOGADA";  // 14 letter cells

struct EndToEnd : testing::Test {
  std::filesystem::path home = freshConfigHome();
  std::filesystem::path configFile = home / "trelvok" / "Trelvok4.txt";
  forms::headless::ScriptedRandom random;
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};

  EndToEnd() {
    std::ofstream(configFile, std::ios::binary) << kSettings;
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    random.script({kDrawSecondPhrase});
  }
  ~EndToEnd() override {
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
  }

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

  // From the splash to a running solo round on the drawn phrase.
  static void startRound(trelvok::Program& program) {
    program.start();
    auto& menu = program.game.form<trelvok::frmMenu>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.visible(); }, 10000));
    key(program, menu, '1');

    auto& board = program.game.form<trelvok::frmTvkZf>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.visible() && !menu.isLoaded(); }, 5000));
    ASSERT_EQ(board.lblScore.caption(), forms::Text("1000"));
    click(program, board.cmdGame);

    auto& dialog = program.game.form<trelvok::frmWord2>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.visible(); }, 5000));
    click(program, dialog.cmdOk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isLoaded() && board.enabled(); }, 5000));
    ASSERT_EQ(board.cmdGame.caption(), forms::Text("NUEVO JUEGO"));
    ASSERT_EQ(program.game.v.Frase.text(), forms::Text(kPhrase));
  }

  // Types the letters until the round ends, then waits for the score to
  // count to its new value.
  static void play(trelvok::Program& program, std::string_view letters) {
    auto& board = program.game.form<trelvok::frmTvkZf>();
    for (char ch : letters) {
      if (program.game.v.JuegoTerminado.isTrue()) break;
      key(program, board, ch);
      QTest::qWait(5);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.v.JuegoTerminado.isTrue(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.tmrScore.enabled(); }, 30000));
  }

  // The missed characters, in the order the strike boxes hold them.
  static std::string strikes(trelvok::frmTvkZf& board) {
    std::string held;
    for (int n = 1; n <= 8; ++n)
      held += board.lblStrike(n).caption().toUtf8();
    return held;
  }

  static void quit(trelvok::Program& program) {
    program.app.dispatch([&] { program.app.end(); });
    EXPECT_TRUE(program.app.ended());
  }
};

}  // namespace

TEST_F(EndToEnd, RightLettersSaveThePlayerAndGainPoints) {
  trelvok::Program program(argc, argv, trelvok::defaultConfigFile(), &random);
  ASSERT_NO_FATAL_FAILURE(startRound(program));
  // One miss, then every letter of the phrase.
  ASSERT_NO_FATAL_FAILURE(play(program, "zchilesnogad"));

  auto& board = program.game.form<trelvok::frmTvkZf>();
  EXPECT_EQ(board.lblGame.caption(), forms::Text("¡SALVADO!"));
  EXPECT_EQ(strikes(board), "Z");
  // 100 x 14 cells / (1 strike + 1) = 700, added to the 1000 of survival.
  EXPECT_EQ(windowOf(program, board)->windowTitle().toStdString(), "TRELVOK ZAFRINE (+700)");
  EXPECT_EQ(board.lblScore.caption(), forms::Text("1700"));
  EXPECT_EQ(program.game.v.Puntos.whole(), 1700);
  EXPECT_FALSE(board.lblRe2.visible());
  EXPECT_TRUE(board.prt8.visible());

  // The phrase dialog's theme saved the settings, with the solo player's
  // name that the board filled in.
  std::ifstream saved(configFile, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_NE(bytes.find("\r\nJUGADOR 1\r\n"), std::string::npos) << bytes;
  quit(program);
}

TEST_F(EndToEnd, WrongLettersHangThePlayerAndRevealThePhrase) {
  trelvok::Program program(argc, argv, trelvok::defaultConfigFile(), &random);
  ASSERT_NO_FATAL_FAILURE(startRound(program));
  // "A" finds two cells; then eight letters that the phrase lacks.
  ASSERT_NO_FATAL_FAILURE(play(program, "abfjkmpqr"));

  auto& board = program.game.form<trelvok::frmTvkZf>();
  EXPECT_EQ(board.lblGame.caption(), forms::Text("¡MUERTO!"));
  EXPECT_EQ(strikes(board), "BFJKMPQR");  // hanged at the eighth, not before
  const forms::Control* figure[] = {&board.prt1, &board.prt2, &board.prt3, &board.prt4,
                                    &board.prt5, &board.prt6, &board.prt7, &board.LnSoga2};
  for (const forms::Control* part : figure)
    EXPECT_TRUE(part->visible()) << part->name();
  EXPECT_EQ(board.prt7.caption(), forms::Text("x x"));
  EXPECT_FALSE(board.prt8.visible());
  EXPECT_TRUE(board.lblRe1.visible());
  EXPECT_TRUE(board.lblRe2.visible());
  EXPECT_EQ(board.lblRe2.caption(), forms::Text(kPhrase));
  // 1000 - 2 x 1000 / 14 = 857.14, so 857 off the 1000 of survival.
  EXPECT_EQ(windowOf(program, board)->windowTitle().toStdString(), "TRELVOK ZAFRINE (-857)");
  EXPECT_EQ(board.lblScore.caption(), forms::Text("143"));
  EXPECT_EQ(program.game.v.Puntos.whole(), 143);
  quit(program);
}
