// The program as a user starts it, on Qt's offscreen platform: the splash
// leads to the menu, "1" opens the board, "JUGAR" and its dialog's OK start
// a round, and typed letters play it to its end. Every input is a real Qt
// event sent to the program's real windows.
#include "ProgramDriver.h"

namespace {

using namespace program_driver;

struct EndToEnd : testing::Test {
  std::filesystem::path home = freshConfigHome();
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};

  ~EndToEnd() override { std::filesystem::remove_all(home); }
};

}  // namespace

TEST_F(EndToEnd, FromTheSplashToTheEndOfASoloRound) {
  auto configFile = home / "trelvok" / "Trelvok4.txt";
  trelvok::Program program(argc, argv, configFile);
  program.start();

  startSoloRound(program);
  if (HasFatalFailure()) return;
  auto& board = program.game.form<trelvok::frmTvkZf>();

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
