// The program as a user starts it, on Qt's offscreen platform: the splash
// leads to the menu, "1" opens the board, "JUGAR" and its dialog's OK start
// a round, and typed letters play it to its end. Every input is a real Qt
// event sent to the program's real windows; only the random numbers are
// scripted, so that the drawn phrase is known and the outcome can be judged.
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "ProgramDriver.h"
#include "forms/headless/Fakes.h"

namespace {

using namespace program_driver;

// Theme 1 "COMIDA MEXICANA", the points system with survival (1000 points at
// the first board), sounds off: sixteen lines, each ended by CR LF.
constexpr std::string_view kSettings =
    "\r\n\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n\r\n0\r\n";

// Theme 1's second phrase, drawn by a random number in [1/20, 2/20).
constexpr double kDrawSecondPhrase = 0.075;
constexpr const char* kPhrase = "CHILES EN NOGADA";  // 14 letter cells

// Sets the settings file and the scripted draw up before the program starts.
struct PreparedHome {
  std::filesystem::path home = freshConfigHome();
  std::filesystem::path configFile = home / "trelvok" / "Trelvok4.txt";
  forms::headless::ScriptedRandom random;

  PreparedHome() {
    std::filesystem::create_directories(configFile.parent_path());
    std::ofstream(configFile, std::ios::binary) << kSettings;
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    random.script({kDrawSecondPhrase});
  }
  ~PreparedHome() {
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
  }
};

struct EndToEnd : testing::Test, PreparedHome {
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};
  trelvok::Program program{argc, argv, trelvok::defaultConfigFile(), &random};

  void TearDown() override {
    program.app.dispatch([&] { program.app.end(); });
    EXPECT_TRUE(program.app.ended());
  }

  trelvok::frmTvkZf& board() { return program.game.form<trelvok::frmTvkZf>(); }
  QWidget* windowOf(const forms::Form& f) { return program_driver::windowOf(program, f); }

  // From the splash to a solo round on the drawn phrase, played with these
  // letters until it ends and the score has counted to its new value.
  void playRound(std::string_view letters) {
    program.start();
    ASSERT_NO_FATAL_FAILURE(startSoloRound(
        program, [&] { ASSERT_EQ(board().lblScore.caption(), forms::Text("1000")); }));
    ASSERT_EQ(program.game.v.Frase.text(), forms::Text(kPhrase));

    for (char ch : letters) {
      if (program.game.v.JuegoTerminado.isTrue()) break;
      key(program, board(), ch);
      QTest::qWait(5);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.game.v.JuegoTerminado.isTrue(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board().tmrScore.enabled(); }, 30000));
  }

  // The missed characters, in the order the strike boxes hold them.
  std::string strikes() {
    std::string held;
    for (int n = 1; n <= 8; ++n)
      held += board().lblStrike(n).caption().toUtf8();
    return held;
  }
};

}  // namespace

TEST_F(EndToEnd, RightLettersSaveThePlayerAndGainPoints) {
  // One miss, then every letter of the phrase.
  ASSERT_NO_FATAL_FAILURE(playRound("zchilesnogad"));

  trelvok::frmTvkZf& b = board();
  EXPECT_EQ(b.lblGame.caption(), forms::Text("¡SALVADO!"));
  EXPECT_EQ(strikes(), "Z");
  int shown = 0;
  for (int i = 1; i <= 42; ++i)
    shown += b.lblLetter(i).visible();
  EXPECT_EQ(shown, 14);  // every letter cell of the phrase
  // 100 x 14 cells / (1 strike + 1) = 700, added to the 1000 of survival.
  EXPECT_EQ(windowOf(b)->windowTitle().toStdString(), "TRELVOK ZAFRINE (+700)");
  EXPECT_EQ(b.lblScore.caption(), forms::Text("1700"));
  EXPECT_EQ(program.game.v.Puntos.whole(), 1700);
  EXPECT_FALSE(b.lblRe2.visible());
  EXPECT_TRUE(b.prt8.visible());

  // The phrase dialog's theme saved the settings, with the solo player's
  // name that the board filled in.
  std::ifstream saved(configFile, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_NE(bytes.find("\r\nJUGADOR 1\r\n"), std::string::npos) << bytes;
}

TEST_F(EndToEnd, WrongLettersHangThePlayerAndRevealThePhrase) {
  // "A" finds two cells; then eight letters that the phrase lacks.
  ASSERT_NO_FATAL_FAILURE(playRound("abfjkmpqr"));

  trelvok::frmTvkZf& b = board();
  EXPECT_EQ(b.lblGame.caption(), forms::Text("¡MUERTO!"));
  EXPECT_EQ(strikes(), "BFJKMPQR");  // hanged at the eighth, not before
  const forms::Control* figure[] = {&b.prt1, &b.prt2, &b.prt3, &b.prt4,
                                    &b.prt5, &b.prt6, &b.prt7, &b.LnSoga2};
  for (const forms::Control* part : figure)
    EXPECT_TRUE(part->visible()) << part->name();
  EXPECT_EQ(b.prt7.caption(), forms::Text("x x"));
  EXPECT_FALSE(b.prt8.visible());
  EXPECT_TRUE(b.lblRe1.visible());
  EXPECT_TRUE(b.lblRe2.visible());
  EXPECT_EQ(b.lblRe2.caption(), forms::Text(kPhrase));
  // 1000 - 2 x 1000 / 14 = 857.14, so 857 off the 1000 of survival.
  EXPECT_EQ(windowOf(b)->windowTitle().toStdString(), "TRELVOK ZAFRINE (-857)");
  EXPECT_EQ(b.lblScore.caption(), forms::Text("143"));
  EXPECT_EQ(program.game.v.Puntos.whole(), 143);
}
