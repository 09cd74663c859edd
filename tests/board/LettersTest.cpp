/*
 * Follows typed letters through a round: a hit uncovers cells, a miss adds a strike and a part of
 * the figure, and a repeat just flashes. Each test types into a round on "SOPA DE HONGOS" and then
 * reads the cells, the counters Aciertos and Errores, the requested sound in SonidoPendiente and
 * the label colours. Flashes last 400 ms of the driver's clock, so a test has to advance it before
 * it can see the resting blue again.
 */
#include <vector>

#include "BoardFixture.h"

using forms::rgb;

namespace {

// kRed is what the strike boxes and player labels take; the theme bar turns a different red,
// rgb(230, 40, 40), at death.
constexpr forms::Color kYellow = rgb(255, 255, 0), kGreen = rgb(0, 192, 0), kRed = rgb(255, 0, 0),
                       kBlue = rgb(0, 80, 230), kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255);

struct Letters : BoardTest {
  void SetUp() override {
    openBoard();
    startRound("SOPA DE HONGOS");
    openKeyboard();
  }
  // The colour of the ten labels that a flash paints, when they agree.
  void expectFlash(forms::Color back) {
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(board.lblStrike(n).backColor(), back) << n;
    EXPECT_EQ(board.lblPlayer1.backColor(), back);
    EXPECT_EQ(board.lblPlayer2.backColor(), back);
  }
  // Names come out in the order of this fixed list, not in the order the parts appear, so expected
  // lists must follow it too: prt8 is last although it is visible from the start.
  std::vector<std::string> shownParts() {
    std::vector<std::string> shown;
    for (forms::Control* part : std::vector<forms::Control*>{
             &board.prt1, &board.prt7, &board.LnSoga2, &board.prt2, &board.prt3, &board.prt4,
             &board.prt5, &board.prt6, &board.Line4, &board.Line5, &board.Line6, &board.prt8}) {
      if (part->visible()) shown.push_back(part->name());
    }
    return shown;
  }
};

}  // namespace

TEST_F(Letters, ALetterInThreeCellsShowsThemAllWithOneGreenFlash) {
  // "O" stands once in "SOPA" and twice in "HONGOS", so a single key press raises Aciertos by 3.
  driver.type("O");
  EXPECT_EQ(cells(), "_O__ __ _O__O_");
  EXPECT_EQ(board.Aciertos, 3);
  EXPECT_EQ(game.v.SonidoPendiente, 6);
  EXPECT_EQ(strikes(), "");
  EXPECT_EQ(board.txtAlfa.caption(), "O");
  EXPECT_FALSE(board.cmd(16).visible());  // its key leaves the keyboard
  expectFlash(kGreen);
  driver.advance(400);
  expectFlash(kBlue);
  EXPECT_FALSE(board.tmrStrike.isRunning());
}

TEST_F(Letters, ARepeatedLetterOnlyFlashesYellowFor400Ms) {
  driver.type("OX");
  driver.advance(400);
  // The first "O" and "X" left a sound request behind. Clearing it lets the later check for 0
  // prove that a repeat asks for none.
  game.v.SonidoPendiente = 0;
  driver.type("OX");
  EXPECT_EQ(board.txtAlfa.caption(), "OX");
  EXPECT_EQ(strikes(), "X");
  EXPECT_EQ(board.Aciertos, 3);
  EXPECT_EQ(game.v.SonidoPendiente, 0);
  EXPECT_FALSE(board.LetraRepetida);
  expectFlash(kYellow);
  EXPECT_EQ(board.lblPlayer1.foreColor(), kBlack);
  EXPECT_EQ(board.lblStrike1.foreColor(), kBlack);
  // 399 ms and then 1 ms more pin the end of the flash to exactly 400 ms after the last letter.
  driver.advance(399);
  expectFlash(kYellow);
  driver.advance(1);
  expectFlash(kBlue);
  EXPECT_EQ(board.lblPlayer1.foreColor(), kWhite);
  EXPECT_EQ(board.lblStrike8.foreColor(), kWhite);
}

TEST_F(Letters, StrikesFillTheBoxesAndGrowTheFigureUntilTheEighthHangs) {
  // What one wrong letter must leave behind. A step with flash set turns red and returns to blue;
  // the eighth has it unset because its red stays.
  struct Step {
    char letter;
    int sound;
    bool flash;
    std::vector<std::string> parts;
  };
  // None of these letters is in the phrase, so step i brings Errores to i + 1. The seventh adds
  // three lines at once and changes the sound; the eighth hides those lines and prt8 again.
  const std::vector<Step> steps = {
      {'B', 4, true, {"prt1", "prt7", "LnSoga2", "prt8"}},
      {'C', 4, true, {"prt1", "prt7", "LnSoga2", "prt2", "prt8"}},
      {'F', 4, true, {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt8"}},
      {'I', 4, true, {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt4", "prt8"}},
      {'J', 4, true, {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt4", "prt5", "prt8"}},
      {'K', 4, true, {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt4", "prt5", "prt6", "prt8"}},
      {'L',
       1,
       true,
       {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt4", "prt5", "prt6", "Line4", "Line5",
        "Line6", "prt8"}},
      {'M', 3, false, {"prt1", "prt7", "LnSoga2", "prt2", "prt3", "prt4", "prt5", "prt6"}},
  };
  std::string missed;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(s.letter);
    missed += s.letter;
    driver.type(std::string(1, s.letter).c_str());
    EXPECT_EQ(board.Errores, static_cast<int>(i) + 1);
    EXPECT_EQ(strikes(), missed);
    EXPECT_EQ(game.v.SonidoPendiente, s.sound);
    EXPECT_EQ(shownParts(), s.parts);
    // The face in prt7 changes twice: "o o" at the seventh strike (i = 6) and "x x" at the eighth.
    EXPECT_EQ(board.prt7.caption(), i == 6 ? "o o" : i == 7 ? "x x" : "- -");
    if (s.flash) {
      expectFlash(kRed);
      driver.advance(400);
      expectFlash(kBlue);
    }
  }
  // The death: red for good, the answer shown, the cells left hidden.
  EXPECT_TRUE(game.v.JuegoTerminado.isTrue());
  EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_EQ(board.lblGame.foreColor(), kRed);
  EXPECT_TRUE(board.lblRe1.visible());
  EXPECT_TRUE(board.lblRe2.visible());
  EXPECT_EQ(cells(), "____ __ ______");
  EXPECT_EQ(board.shpTheme.backColor(), rgb(230, 40, 40));
  EXPECT_EQ(board.lblScore.backColor(), rgb(230, 40, 40));
  EXPECT_TRUE(board.cmdGame.hasFocus());
  // Well past the 400 ms of a flash, so a timer still running would have turned the labels blue by
  // now.
  driver.advance(1000);
  expectFlash(kRed);

  // No more letters once the round is over.
  driver.type("S");
  EXPECT_EQ(board.txtAlfa.caption(), "BCFIJKLM");
}

TEST_F(Letters, TheFigureSinksAtDeathAndStandsAgainAfterANewGame) {
  driver.type("BCFIJKLM");
  struct LinePlace {
    const forms::Line& line;
    int x1, y1, x2, y2;
  };
  // LinePlace holds a reference to the line, so each call compares the line's current place, both
  // after the death and after the new game.
  auto expectLines = [](const std::vector<LinePlace>& places) {
    for (const LinePlace& p : places) {
      SCOPED_TRACE(p.line.name());
      EXPECT_EQ(p.line.x1(), p.x1);
      EXPECT_EQ(p.line.y1(), p.y1);
      EXPECT_EQ(p.line.x2(), p.x2);
      EXPECT_EQ(p.line.y2(), p.y2);
    }
  };
  // Compared with the standing places further down, the body lines are 120 lower, for example prt2
  // from 2040 to 2160. The lower ends of prt3 and prt4 also move 120 inward, from 1560 to 1680 and
  // from 2040 to 1920.
  expectLines({{board.LnSoga2, 1740, 2160, 1860, 2160},
               {board.prt2, 1800, 2160, 1800, 3000},
               {board.prt3, 1800, 2160, 1680, 3120},
               {board.prt4, 1800, 2160, 1920, 3120},
               {board.prt5, 1800, 2880, 1680, 4080},
               {board.prt6, 1800, 2880, 1920, 4080},
               {board.LnSoga1, 1800, 840, 1800, 1680}});
  EXPECT_EQ(board.prt1.top(), 1560);
  // prt7 drops 180, from 1560 to 1740, while prt1 drops 120, from 1440 to 1560.
  EXPECT_EQ(board.prt7.top(), 1740);
  EXPECT_FALSE(board.prt8.visible());

  driver.click(board.cmdGame);  // "NUEVO JUEGO"
  expectLines({{board.LnSoga2, 1740, 2040, 1860, 2040},
               {board.prt2, 1800, 2040, 1800, 2880},
               {board.prt3, 1800, 2040, 1560, 3000},
               {board.prt4, 1800, 2040, 2040, 3000},
               {board.prt5, 1800, 2760, 1680, 3960},
               {board.prt6, 1800, 2760, 1920, 3960}});
  EXPECT_EQ(board.prt1.top(), 1440);
  EXPECT_EQ(board.prt7.top(), 1560);
  EXPECT_EQ(board.prt7.caption(), "- -");
  EXPECT_EQ(shownParts(), std::vector<std::string>{"prt8"});
}

TEST_F(Letters, CompletingThePhraseSavesThePlayerInGreenForGood) {
  // Eight of the nine different letters plus one strike, "X"; just "G" is left to find.
  driver.type("SOPAXDEHN");
  // Cleared so that the 5 checked below can only come from the winning letter.
  game.v.SonidoPendiente = 0;
  driver.type("G");
  EXPECT_EQ(cells(), "SOPA DE HONGOS");
  EXPECT_EQ(board.lblGame.caption(), "¡SALVADO!");
  EXPECT_EQ(board.lblGame.foreColor(), kGreen);
  EXPECT_TRUE(game.v.JuegoTerminado.isTrue());
  EXPECT_EQ(game.v.SonidoPendiente, 5);
  EXPECT_EQ(board.prt7.caption(), "- -");
  EXPECT_TRUE(board.prt1.visible());  // the one strike's part stays
  EXPECT_EQ(board.lblTheme.backColor(), kGreen);
  EXPECT_FALSE(board.lblRe2.visible());
  EXPECT_TRUE(board.cmdGame.hasFocus());
  driver.advance(1000);
  expectFlash(kGreen);
}

TEST_F(Letters, DigitsPlayLikeLettersAndHiddenCellsNeverMatch) {
  driver.clickMenu(board, "mnuMenuNew");
  // A leftover caption beyond the new phrase must not count.
  startRound("7 UP");
  // "O" occurs in the previous phrase but not in "7 UP", so it has to count as a strike.
  driver.type("7O");
  EXPECT_EQ(cells(), "7 __");
  EXPECT_EQ(strikes(), "O");
  // The gap between the words is no cell to guess: a space changes nothing and Aciertos stays at
  // 1.
  driver.type(" ");
  EXPECT_EQ(cells(), "7 __");
  EXPECT_EQ(board.Aciertos, 1);
}
