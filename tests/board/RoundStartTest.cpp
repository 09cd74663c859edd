/*
 * Checks what starting a round sets up: the phrase in its cells, the keyboard area that grows the
 * window, the start sound and the countdown. Each test opens a fresh board in SetUp, sets the
 * modes it needs and then calls startRound(), since the modes are read when the round starts.
 * Later effects come from timers, which move only when the driver advances the clock.
 */
#include "BoardFixture.h"

using forms::rgb;

namespace {

struct RoundStart : BoardTest {
  void SetUp() override { openBoard(); }
};

}  // namespace

// Spaces take up cells but do not count as letters. In the longer phrase "SOPA DE FLOR DE " puts
// the second D in cell 14 and its E in cell 15, so a word is split between rows.
TEST_F(RoundStart, PhraseFillsTheCellsInReadingOrderWithoutRegardToWordEnds) {
  struct Case {
    const char* phrase;
    int letters;
    const char* cells;
  } cases[] = {
      {"SOPA DE HONGOS", 12, "____ __ ______"},
      {"SOPA DE FLOR DE CALABAZA", 20, "____ __ ____ __ ________"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    startRound(c.phrase);
    EXPECT_EQ(game.v.NumLetras, c.letters);
    EXPECT_EQ(cells(), c.cells);
    EXPECT_EQ(board.lblRe2.caption(), c.phrase);
    driver.clickMenu(board, "mnuMenuNew");
  }
  startRound("SOPA DE FLOR DE CALABAZA");
  EXPECT_EQ(board.lblLetter(14).caption(), "D");  // the end of the first row
  EXPECT_EQ(board.lblLetter(15).caption(), "E");  // the start of the second
}

// Columns are 600 twips apart and rows 720. Cell 28 is the last of row two: 3000 + 13 x 600 =
// 10800 and 1410 + 720 = 2130.
TEST_F(RoundStart, CellsLieInThreeRowsOfFourteenWithTheirUnderlinesBelow) {
  struct Case {
    int cell, left, top;
  } cases[] = {
      {1, 3000, 1410}, {14, 10800, 1410}, {15, 3000, 2130}, {28, 10800, 2130}, {42, 10800, 2850}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const forms::Label& cell = board.lblLetter(c.cell);
    const forms::Line& line = board.lnLetter(c.cell);
    EXPECT_EQ(cell.left(), c.left);
    EXPECT_EQ(cell.top(), c.top);
    EXPECT_EQ(line.x1(), c.left);
    EXPECT_EQ(line.x2(), c.left + 480);
    EXPECT_EQ(line.y1(), c.top + 480);
    // Inside the phrase panel's frame.
    EXPECT_LE(cell.left() + cell.width(), board.Shape10.left() + board.Shape10.width());
  }
}

TEST_F(RoundStart, TheKeyboardOpensOnceByGrowingTheBoard) {
  EXPECT_EQ(board.height(), 5655);
  EXPECT_GE(board.Frame1.top(), board.clientHeight());  // out of sight until the board grows
  startRound("SOPA DE HONGOS");
  EXPECT_EQ(game.v.AltoRonda, 5655);
  // The board grows 60 twips every 10 ms. After 17 ticks it is one step short of 1080, and the
  // keyboard frame shows only with the 18th.
  driver.advance(170);
  EXPECT_FALSE(board.Frame1.visible());
  EXPECT_EQ(board.height(), 5655 + 17 * 60);
  driver.advance(10);
  EXPECT_TRUE(board.Frame1.visible());
  EXPECT_EQ(board.height(), 5655 + 1080);

  driver.clickMenu(board, "mnuMenuNew");
  startRound("TACOS");
  driver.advance(500);
  EXPECT_EQ(board.height(), 5655 + 1080);  // later rounds do not grow again
  EXPECT_TRUE(board.Frame1.visible());
  EXPECT_FALSE(board.tmrOpen.enabled());  // and leave no timer ticking for nothing
}

TEST_F(RoundStart, WithSoundsOnTheStartSoundComesFirstAndTheOpeningWaitsForIt) {
  game.v.Sonidos = true;
  startRound("TACOS");
  // Code 2 is the start sound. The opening timer stays off until the sound timer has ticked.
  EXPECT_EQ(game.v.SonidoPendiente, 2);
  EXPECT_TRUE(board.tmrSound.isRunning());
  EXPECT_FALSE(board.tmrOpen.isRunning());
}

// The budget is 10 seconds for each of the 12 letters, spaces left out, which makes 120 for the
// whole phrase.
TEST_F(RoundStart, CountdownHasOneBudgetForThePhraseAndHangsThePlayerAtZero) {
  game.v.Contratiempo = 1;
  startRound("SOPA DE HONGOS");
  EXPECT_TRUE(board.lblTime.visible());
  EXPECT_EQ(board.lblTime.caption(), "120");
  EXPECT_EQ(board.lblTime.foreColor(), rgb(0, 0, 192));

  driver.advance(109'000);
  EXPECT_EQ(board.lblTime.caption(), "11");
  EXPECT_EQ(board.lblTime.foreColor(), rgb(0, 0, 192));
  // Empties the slot, which still holds the start sound's code, so the 1 found below can come only
  // from the next tick.
  game.v.SonidoPendiente = 0;
  driver.advance(1000);
  EXPECT_EQ(board.lblTime.caption(), "10");
  EXPECT_EQ(board.lblTime.foreColor(), rgb(255, 0, 0));
  EXPECT_EQ(game.v.SonidoPendiente, 1);  // the warning, queued at that tick

  // The last ten seconds end in a death by time: the errors jump to 8, the number of misses that
  // loses a round, though no letter was typed.
  driver.advance(10'000);
  EXPECT_EQ(strikes(), "¡MUERTO!");
  EXPECT_EQ(game.v.SonidoPendiente, 3);
  EXPECT_FALSE(board.lblTime.visible());
  EXPECT_FALSE(board.tmrOver.isRunning());
  EXPECT_EQ(board.Errores, 8);
  EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_TRUE(game.v.JuegoTerminado.isTrue());
  EXPECT_EQ(board.prt7.caption(), "x x");
}

// Mode 1 gives 10 seconds a letter and mode 2 gives 5, so "SOPA" starts at 40 and "NO" at 10.
// Playing with friends turns off the countdown in both modes.
TEST_F(RoundStart, CountdownStartsOnlyAloneWithACountdownMode) {
  struct Case {
    bool friends;
    int mode;
    const char* phrase;
    bool shown;
    const char* start;
  } cases[] = {
      {false, 2, "NO", true, "10"}, {false, 1, "SOPA", true, "40"}, {false, 0, "SOPA", false, ""},
      {true, 1, "SOPA", false, ""}, {true, 2, "SOPA", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.friends << " " << c.mode);
    game.v.ModoAmigos = c.friends;
    game.v.Contratiempo = c.mode;
    startRound(c.phrase);
    EXPECT_EQ(board.lblTime.visible(), c.shown);
    EXPECT_EQ(board.tmrOver.isRunning(), c.shown);
    if (c.shown) {
      EXPECT_EQ(board.lblTime.caption(), c.start);
    }
    driver.clickMenu(board, "mnuMenuNew");
  }
}

// The countdown starts at 10 and its first tick already gives 9, so no tick lands on 10, the value
// that queues the warning. The slot keeps the start sound's code.
TEST_F(RoundStart, ACountdownBelowTenTurnsRedWithoutAWarning) {
  game.v.Contratiempo = 2;
  startRound("NO");
  driver.advance(1000);
  EXPECT_EQ(board.lblTime.caption(), "9");
  EXPECT_EQ(board.lblTime.foreColor(), rgb(255, 0, 0));
  EXPECT_EQ(game.v.SonidoPendiente, 2);  // the caption never read "10"
}
