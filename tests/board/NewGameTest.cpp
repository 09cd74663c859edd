/*
 * Drives a loaded board through new games and checks what is reset and what is kept. The tests set
 * the game variables, start a phrase, type letters or run the clock, then read captions, colours
 * and variables. The variables are set after openBoard() and before the round or click that reads
 * them. Time passes only through driver.advance(), so a countdown ends at an exact moment.
 */
#include "BoardFixture.h"

using forms::rgb;

namespace {

struct NewGame : BoardTest {};

}  // namespace

TEST_F(NewGame, NuevoJuegoInTheMiddleOfARoundClearsTheBoardButNotThePoints) {
  openBoard(3);
  game.v.Puntos = 700;
  // Lowered from the 3 the board opened with, so the later check for 3 shows that the new game
  // restores the count.
  game.v.NumJugadores = 2;  // the giver sat out this round
  startRound("SOPA DE HONGOS");
  openKeyboard();
  // S and O are in the phrase, X and Y are not, so the strikes read "XY".
  driver.type("SXYO");
  driver.click(board.cmd(38));
  ASSERT_EQ(strikes(), "XY");

  driver.click(board.cmdGame);
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
  EXPECT_FALSE(board.mnuMenuNew.enabled());
  EXPECT_EQ(cells(), "");
  EXPECT_EQ(strikes(), "");
  EXPECT_EQ(board.txtAlfa.caption(), "");
  EXPECT_EQ(board.lblGame.caption(), "NUEVO JUEGO >>>");
  EXPECT_FALSE(board.prt1.visible());
  EXPECT_FALSE(board.frmeNumbers.visible());
  for (int i = 1; i <= 37; ++i)
    EXPECT_TRUE(board.cmd(i).visible()) << i;
  EXPECT_EQ(game.v.Puntos, 700);
  EXPECT_EQ(game.v.NumJugadores, 3);
  EXPECT_EQ(game.v.NumLetras, 0);
  EXPECT_EQ(game.v.Frase, "");
  EXPECT_EQ(board.Errores, 0);
  EXPECT_EQ(board.Aciertos, 0);
  EXPECT_EQ(board.lblStrike1.backColor(), rgb(0, 120, 240));
  EXPECT_EQ(board.lblPlayer1.backColor(), rgb(0, 80, 230));
  EXPECT_TRUE(board.Frame1.visible());  // the keyboard stays open

  // No round: letters are refused and "Nuevo juego" does nothing.
  driver.type("S");
  EXPECT_EQ(board.txtAlfa.caption(), "");
  driver.press(forms::key::f2);
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
}

TEST_F(NewGame, AfterADeathTheColoursAndCaptionsComeBack) {
  openBoard();
  game.v.Contratiempo = 1;
  startRound("NO");
  // Mode 1 gives 10 seconds a letter, so the two letters of "NO" run out at exactly 20 seconds.
  driver.advance(20'000);
  ASSERT_EQ(board.lblGame.caption(), "¡MUERTO!");
  driver.clickMenu(board, "mnuMenuNew");
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE");
  EXPECT_EQ(board.lblGame.foreColor(), rgb(0, 0, 192));
  EXPECT_EQ(board.lblTheme.backColor(), rgb(0, 80, 230));
  EXPECT_EQ(board.lblPlayer2.backColor(), rgb(0, 80, 230));
  EXPECT_FALSE(board.lblRe1.visible());
  EXPECT_FALSE(board.lblTime.visible());
  EXPECT_TRUE(game.v.JuegoTerminado.isFalse());
}

TEST_F(NewGame, SurvivalWithoutPointsRefusesToPlay) {
  openBoard();
  game.v.Supervivencia = true;
  game.v.Puntos = 0;
  driver.click(board.cmdGame);
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  const forms::MessageRequest& box = driver.messages().shown()[0];
  EXPECT_EQ(box.text, "Reinicia el juego para volver a jugar en este modo.");
  EXPECT_EQ(box.caption, "No puedes jugar sin puntos");
  EXPECT_EQ(box.icon, forms::MsgIcon::Exclamation);
  EXPECT_TRUE(board.enabled());
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
}

TEST_F(NewGame, ARoundGoesOnWhileAnotherWindowHasDisabledTheBoard) {
  openBoard();
  game.v.Contratiempo = 2;
  startRound("SOPA");
  driver.type("S");
  driver.run([&] { board.setEnabled(false); });  // the players dialog opens
  // Taken after the board is disabled, because the death below must leave the focus where it is at
  // this point.
  forms::Control* focused = driver.app().focusedControl();
  driver.type("O");
  EXPECT_EQ(board.txtAlfa.caption(), "S");  // no input reaches it

  // Four letters at 5 seconds each in mode 2 make 20 seconds; the countdown keeps running although
  // the board takes no input.
  driver.advance(20'000);
  EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_EQ(strikes(), "¡MUERTO!");
  EXPECT_FALSE(board.prt8.visible());
  EXPECT_EQ(driver.app().focusedControl(), focused);
  EXPECT_FALSE(driver.app().ended());
}
