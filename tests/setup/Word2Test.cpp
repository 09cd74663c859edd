/*
 * Plays the solo phrase dialog, where the phrase is drawn and masked and the player can change the
 * theme with the arrows, press OK or close the window. play() fixes the theme and the random
 * number first and then clicks the board's button, which opens the dialog. OK hands the phrase to
 * the board and enables it again. The theme of the last OK is remembered in the game variables,
 * and a second OK in a row under it switches automatic phrases on, after which a timer presses OK
 * by itself.
 */
#include <set>

#include "GameFixture.h"
#include "board/frmTvkZf.h"
#include "setup/frmWord2.h"

using forms::rgb;
using forms::Text;
using forms::Variant;
using trelvok::frmTvkZf;
using trelvok::frmWord2;

namespace {

constexpr forms::Color kRed = rgb(230, 40, 40);
constexpr forms::Color kGreen = rgb(20, 180, 30);

// A solo board on screen; "JUGAR" opens the solo phrase dialog.
class Word2Test : public GameTest {
 protected:
  // The references below are bound before this body runs. The variables are set before show(), so
  // the board first appears with a single player.
  Word2Test() {
    game.v.ModoAmigos = false;
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
    game.v.Puntos = 100;
    driver.run([&] { board.show(); });
  }
  // Opens the dialog on a theme (0: "????"); the phrase drawn is index
  // floor(r * 20) + 1 of that theme.
  void play(int theme, double r = 0.05) {
    game.v.NumTema = theme;
    game.v.TemaAzar = false;
    // The number must be scripted before the click, which makes the draw. The default 0.05 gives
    // floor(1.0) + 1 = 2, in theme 1 "CHILES EN NOGADA".
    driver.random().script({r});
    driver.click(board.cmdGame);
  }
  // The same button as in play(): after a round it reads "NUEVO JUEGO" and this press brings
  // "JUGAR" back, so it has to come between a round and the next play().
  void newGame() { driver.click(board.cmdGame); }

  frmTvkZf& board = game.form<frmTvkZf>();
  frmWord2& dialog = game.form<frmWord2>();
};

}  // namespace

TEST_F(Word2Test, JugarOpensTheDialogOnAHiddenDrawnPhraseOverTheDisabledBoard) {
  play(1);
  ASSERT_TRUE(dialog.visible());
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(dialog.clientWidth(), 9015);
  EXPECT_EQ(dialog.clientHeight(), 1575);
  EXPECT_EQ(dialog.txtWord.text(), Text("CHILES EN NOGADA"));
  EXPECT_EQ(dialog.txtWord.displayText().toUtf8(), std::string(16, '?'));
  EXPECT_FALSE(dialog.txtWord.enabled());
  EXPECT_EQ(dialog.lblTheme.caption().toUtf8(), "COMIDA MEXICANA");
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: COMIDA MEXICANA");
  EXPECT_EQ(dialog.cmdOk.backColor(), kRed);
  EXPECT_TRUE(game.v.FraseAzar.isTrue());
  EXPECT_TRUE(std::filesystem::exists(game.configFile));  // showing the theme saved
}

TEST_F(Word2Test, OkStartsTheRoundOnTheBoard) {
  play(1);
  driver.click(dialog.cmdOk);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(game.v.Frase, Text("CHILES EN NOGADA"));
  // 16 characters less the two blanks.
  EXPECT_EQ(game.v.NumLetras, 14);
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "NUEVO JUEGO");
  EXPECT_EQ(board.lblGame.caption().toUtf8(), "JUGANDO...");
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "COMIDA MEXICANA");
  EXPECT_TRUE(board.mnuMenuNew.enabled());
  // CHILES fills cells 1 to 6, so cell 7 is the first blank and has no line.
  EXPECT_EQ(board.lblLetter(7).caption(), Text(" "));  // the phrase is in the cells
  EXPECT_FALSE(board.lnLetter(7).visible());
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.isActive());
  EXPECT_FALSE(game.v.FraseAuto.isTrue());  // the first OK of a process never does it

  newGame();
  play(0, 0.0);  // the hidden theme: the board shows "????" too
  driver.click(dialog.cmdOk);
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "????");
  EXPECT_EQ(game.v.NumTema, 23);
  EXPECT_EQ(game.v.Frase, Text("MERCURIO"));
}

TEST_F(Word2Test, TwoOksInARowUnderOneThemeSwitchAutomaticPhrasesOn) {
  struct Case {
    std::vector<int> themes;
    bool switchedOn;
  };
  // Only neighbours count: in 1, 2, 1 the theme comes back, but not in a row. The hidden theme
  // counts as a theme of its own.
  const Case cases[] = {{{1, 1}, true}, {{0, 0}, true}, {{1, 2, 1}, false}, {{4, 0}, false}};
  for (const Case& c : cases) {
    game.v.FraseAuto = false;
    // All cases share one game. An empty value stands for no earlier OK; without these resets the
    // flag and theme of one case would leak into the next.
    game.v.TemaAnterior = Variant();
    driver.run([&] { board.mnuMenuAuto.setChecked(false); });
    for (int theme : c.themes) {
      play(theme);
      driver.click(dialog.cmdOk);
      newGame();
    }
    EXPECT_EQ(game.v.FraseAuto.isTrue(), c.switchedOn) << testing::PrintToString(c.themes);
    EXPECT_EQ(board.mnuMenuAuto.checked(), c.switchedOn) << testing::PrintToString(c.themes);
  }
}

TEST_F(Word2Test, WithAutomaticPhrasesTheDialogPressesOkAfter300Ms) {
  game.v.FraseAuto = true;
  play(5);
  // 299 and then 1 pin the delay to exactly 300 ms of the driver's time. Nobody clicks OK in this
  // test.
  driver.advance(299);
  EXPECT_TRUE(dialog.isLoaded());
  driver.advance(1);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(game.v.Frase, Text("MARIO BROS"));
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "NUEVO JUEGO");
  EXPECT_TRUE(board.isActive());
}

TEST_F(Word2Test, ClosingWithoutOkLeavesJugarAndAnEnabledFocusedBoard) {
  play(3);
  driver.closeBox(dialog);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.isActive());
  EXPECT_EQ(game.v.NumLetras, 0);
  EXPECT_TRUE(game.v.FraseAzar.isTrue());  // the draw's traces stay
  EXPECT_EQ(game.v.TemaFrase.text().toUtf8(), "ESCUELA U OBJETO DE S/CLASES");
}

TEST_F(Word2Test, AnEmptyPhraseBoxStartsNoRound) {
  game.v.FraseAuto = true;
  // Set directly, since play() takes whole numbers only.
  game.v.NumTema = 2.5;  // outside the bank, nothing loaded yet
  driver.click(board.cmdGame);
  EXPECT_EQ(dialog.txtWord.text(), Text(""));
  driver.click(dialog.cmdOk);
  // Three times the automatic delay, so the timer has had its chance as well as the click. The
  // board stays disabled because the dialog is still open.
  driver.advance(900);
  EXPECT_TRUE(dialog.isLoaded());
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
  EXPECT_FALSE(board.enabled());
}

TEST_F(Word2Test, ArrowsStepThroughEveryThemeAndBack) {
  play(0);
  std::vector<std::string> shown;
  for (int i = 0; i < 24; ++i) {
    driver.click(dialog.cmdDer);
    shown.push_back(dialog.lblTheme.caption().toUtf8());
  }
  EXPECT_EQ(shown.front(), "COMIDA MEXICANA");
  EXPECT_EQ(shown[22], "ASTRONOMÍA");
  EXPECT_EQ(shown.back(), "????");
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 24u);
  driver.click(dialog.cmdIzq);
  EXPECT_EQ(dialog.lblTheme.caption().toUtf8(), "ASTRONOMÍA");
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: ASTRONOMÍA");
}

TEST_F(Word2Test, ADoubleClickOnAnArrowStepsTwice) {
  play(1);
  // Both presses of a double click must count, so 1 becomes 3 and not 2.
  driver.doubleClick(dialog.cmdDer);
  EXPECT_EQ(game.v.NumTema, Variant(3));
  driver.doubleClick(dialog.cmdIzq);
  EXPECT_EQ(game.v.NumTema, Variant(1));
}

TEST_F(Word2Test, OkTurnsGreenUnderThePointerAndRedOverTheWindow) {
  play(1);
  driver.hover(dialog.cmdOk);
  EXPECT_EQ(dialog.cmdOk.backColor(), kGreen);
  // Moving onto another control does not turn OK red again; the window's own surface has to get
  // the pointer.
  driver.hover(dialog.cmdIzq);
  EXPECT_EQ(dialog.cmdOk.backColor(), kGreen);
  driver.moveTo(dialog, 60, 1500);  // the black panel: the window's surface
  EXPECT_EQ(dialog.cmdOk.backColor(), kRed);
}
