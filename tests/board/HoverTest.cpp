#include <string>

#include "BoardFixture.h"
#include "forms/Observer.h"

using forms::BorderStyle;
using forms::Color;
using forms::rgb;

namespace {

constexpr Color kBlue = rgb(0, 80, 230);
constexpr Color kGreen = rgb(20, 180, 30);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kVowelRest = rgb(224, 224, 224);
constexpr Color kDigitRest = rgb(192, 192, 192);

// A solo board in a round with the keyboard open.
struct Hover : BoardTest {
  void SetUp() override {
    openBoard();
    startRound("SOPA DE HONGOS");
    openKeyboard();
  }
  // The pointer over a part of the background that no control covers.
  void overBackground() { driver.moveTo(board, 2820, 3000); }
  void showDigits() { driver.click(board.cmd(38)); }
  // Everything the theme bar and the score box show.
  void expectThemeBar(Color c, const char* what) {
    EXPECT_EQ(board.txtTheme.backColor(), c) << what;
    EXPECT_EQ(board.lblTheme.backColor(), c) << what;
    EXPECT_EQ(board.shpTheme.backColor(), c) << what;
    EXPECT_EQ(board.lblScore.backColor(), c) << what;
  }
};

struct KeyColours {
  int index;
  Color rest;
  Color hover;
};
// One key of every group, with both ends of the letter and digit ranges.
const KeyColours kKeys[] = {
    {1, kVowelRest, rgb(230, 40, 40)},        // "A"
    {22, kVowelRest, rgb(230, 40, 40)},       // "U"
    {2, kWhite, kBlue},                       // "B"
    {15, kWhite, kBlue},                      // "Ñ"
    {27, kWhite, kBlue},                      // "Z"
    {38, kVowelRest, kBlue},                  // "123"
    {39, kVowelRest, kBlue},                  // "Escribir"
    {28, kDigitRest, kBlue},                  // "1"
    {37, kDigitRest, kBlue},                  // "0"
    {0, rgb(255, 192, 192), rgb(255, 0, 0)},  // "x"
};

}  // namespace

TEST_F(BoardTest, KeysKeepTheirDesignColoursUntilThePointerFirstMoves) {
  openBoard();
  for (int i = 0; i <= 39; ++i) {
    EXPECT_EQ(board.cmd(i).backColor(), i == 0 ? rgb(255, 192, 192) : kWhite) << i;
  }
  driver.moveTo(board, 2820, 3000);
  for (int i = 0; i <= 39; ++i) {
    EXPECT_EQ(board.cmd(i).backColor(), trelvok::frmTvkZf::ColorTeclaReposo(i)) << i;
  }
  for (const KeyColours& k : kKeys) {
    EXPECT_EQ(board.cmd(k.index).backColor(), k.rest) << k.index;
  }
}

TEST_F(Hover, EachKeyTakesItsHoverColourAndTheLastOneGoesBackToRest) {
  int last = -1;
  for (const KeyColours& k : kKeys) {
    if (k.index == 28) showDigits();  // the digit row lies over "Q" to "Z" and "123"
    driver.hover(board.cmd(k.index));
    EXPECT_EQ(board.cmd(k.index).backColor(), k.hover) << k.index;
    if (last >= 0) {
      EXPECT_EQ(board.cmd(last).backColor(), trelvok::frmTvkZf::ColorTeclaReposo(last)) << last;
    }
    last = k.index;
  }
  // Hidden keys are put back to rest as well.
  driver.click(board.cmd(0));
  EXPECT_FALSE(board.frmeNumbers.visible());
  overBackground();
  EXPECT_EQ(board.cmd(0).backColor(), rgb(255, 192, 192));
  EXPECT_EQ(board.cmd(37).backColor(), kDigitRest);
}

TEST_F(Hover, EveryMoveFirstPutsAllHoverColoursBack) {
  driver.run([&] { board.lblScore.setVisible(true); });

  driver.hover(board.cmd(1));
  driver.hover(board.cmdGame);
  EXPECT_EQ(board.cmdGame.backColor(), kBlue);
  EXPECT_EQ(board.cmd(1).backColor(), kVowelRest);

  driver.hover(board.lblPlayer2);
  EXPECT_EQ(board.cmdGame.backColor(), kWhite);
  EXPECT_EQ(board.lblPlayer1.backColor(), kGreen);
  EXPECT_EQ(board.lblPlayer2.backColor(), kGreen);

  driver.hover(board.lblTheme);
  EXPECT_EQ(board.lblPlayer1.backColor(), kBlue);
  EXPECT_EQ(board.lblPlayer2.backColor(), kBlue);
  expectThemeBar(kGreen, "over the theme");

  driver.hover(board.lblScore);
  expectThemeBar(kGreen, "over the score");

  // A control without hover behaviour leaves the last hover colour alone.
  driver.hover(board.lblGame);
  expectThemeBar(kGreen, "over the status text");

  // The gallows overlay and the strike boxes only put colours back.
  for (forms::Control* c : {static_cast<forms::Control*>(&board.lblMono),
                            static_cast<forms::Control*>(&board.lblStrike1),
                            static_cast<forms::Control*>(&board.lblStrike8)}) {
    driver.hover(board.cmdGame);
    driver.hover(board.lblTheme);
    driver.hover(*c);
    EXPECT_EQ(board.cmdGame.backColor(), kWhite) << c->name();
    expectThemeBar(kBlue, c->name().c_str());
  }
}

TEST_F(Hover, TheThemeBarLightsUpWholeAlsoWithTheScoreHidden) {
  ASSERT_FALSE(board.lblScore.visible());
  driver.hover(board.lblTheme);
  expectThemeBar(kGreen, "score hidden");
  overBackground();
  expectThemeBar(kBlue, "back over the background");
}

TEST_F(Hover, FlashAndEndOfRoundColoursAreNeitherHoveredNorPutBack) {
  driver.run([&] { board.lblScore.setVisible(true); });
  struct Case {
    const char* what;
    const char* typed;
    bool over;  // the round ended; a flash leaves the theme bar to the pointer
  };
  const Case cases[] = {{"yellow flash of a repeated letter", "SS", false},
                        {"saved", "SOPADEHNG", true},
                        {"dead", "BCFIJKLM", true}};
  for (const Case& c : cases) {
    startRound("SOPA DE HONGOS");
    driver.type(c.typed);
    const Color players = board.lblPlayer1.backColor();
    const Color bar = board.lblTheme.backColor();
    ASSERT_NE(players, kBlue) << c.what;
    for (forms::Control* over : {static_cast<forms::Control*>(&board.lblPlayer1),
                                 static_cast<forms::Control*>(&board.lblTheme),
                                 static_cast<forms::Control*>(&board.lblScore)}) {
      driver.hover(*over);
      EXPECT_EQ(board.lblPlayer1.backColor(), players) << c.what << " " << over->name();
      EXPECT_EQ(board.lblPlayer2.backColor(), players) << c.what << " " << over->name();
      if (c.over) expectThemeBar(bar, c.what);
      overBackground();
    }
    driver.advance(1000);         // the flash ends
    driver.click(board.cmdGame);  // "NUEVO JUEGO"
  }
}

TEST_F(Hover, APressedKeyShowsOneBorderUntilThePointerMovesOrItIsClicked) {
  showDigits();
  // Presses held one after the other: each takes the border from the keys
  // before it, except from "x".
  driver.mouseDown(board.cmd(0));
  driver.mouseDown(board.cmd(39));
  driver.mouseDown(board.cmd(28));
  EXPECT_EQ(board.cmd(28).borderStyle(), BorderStyle::FixedSingle);
  EXPECT_EQ(board.cmd(28).backColor(), kGreen);
  EXPECT_EQ(board.cmd(39).borderStyle(), BorderStyle::None);
  EXPECT_EQ(board.cmd(0).borderStyle(), BorderStyle::FixedSingle);

  // Releasing clicks the key, which takes its border away and plays it.
  driver.mouseUp(board.cmd(28));
  EXPECT_EQ(board.cmd(28).borderStyle(), BorderStyle::None);
  EXPECT_EQ(board.cmd(28).backColor(), kDigitRest);
  EXPECT_FALSE(board.cmd(28).visible());
  EXPECT_EQ(board.cmd(0).borderStyle(), BorderStyle::FixedSingle);
  driver.hover(board.cmd(0));
  EXPECT_EQ(board.cmd(0).borderStyle(), BorderStyle::None);
  EXPECT_EQ(board.cmd(0).backColor(), rgb(255, 0, 0));

  // Moving inside the held key replaces the press look by the hover look.
  driver.mouseDown(board.cmd(2));
  driver.hover(board.cmd(2));
  EXPECT_EQ(board.cmd(2).borderStyle(), BorderStyle::None);
  EXPECT_EQ(board.cmd(2).backColor(), kBlue);
  driver.mouseUp(board.cmd(2));
}

TEST_F(Hover, TheSoundIconShowsABorderWhileHeld) {
  driver.mouseDown(board.cmdVoz);
  EXPECT_EQ(board.cmdVoz.borderStyle(), BorderStyle::FixedSingle);
  driver.mouseUp(board.cmdVoz);
  EXPECT_EQ(board.cmdVoz.borderStyle(), BorderStyle::None);
}

TEST_F(BoardTest, HoverWorksBetweenRoundsAndFillsAnEmptyPlayerLabel) {
  openBoard();
  driver.run([&] { board.lblPlayer1.setCaption(""); });
  driver.hover(board.lblPlayer1);
  EXPECT_EQ(board.lblPlayer1.caption(), "JUGADOR 1");
  EXPECT_EQ(board.lblPlayer1.toolTip(), " Jugando solo ");
  EXPECT_EQ(board.lblPlayer1.backColor(), kGreen);

  driver.hover(board.cmdGame);
  EXPECT_EQ(board.cmdGame.backColor(), kBlue);
  driver.moveTo(board, 2820, 3000);
  EXPECT_EQ(board.cmdGame.backColor(), kWhite);
  EXPECT_EQ(board.lblPlayer1.backColor(), kBlue);
}

TEST_F(BoardTest, ThePopUpMenuShowsTheCurrentMarksAfterAMoveOverTheBackground) {
  openBoard();
  driver.run([&] {
    board.mnuSounds.setChecked(true);
    board.mnuMenuTime.setChecked(true);
  });
  driver.moveTo(board, 2820, 3000);
  EXPECT_TRUE(board.Pop5.checked());
  EXPECT_FALSE(board.Pop6.checked());
  EXPECT_TRUE(board.Pop7.checked());
}

// Once the round is over only the button and the keys are put back: a
// player bar lit by the pointer keeps its green until the next game.
TEST_F(Hover, AfterTheRoundOnlyTheButtonAndTheKeysArePutBack) {
  driver.type("SOPADEHNG");
  ASSERT_TRUE(game.v.JuegoTerminado.isTrue());
  driver.run([&] {  // the resting blue, as the end of a flash leaves it
    board.lblPlayer1.setBackColor(kBlue);
    board.lblPlayer2.setBackColor(kBlue);
  });
  driver.hover(board.lblPlayer1);
  driver.hover(board.cmd(1));
  EXPECT_EQ(board.lblPlayer1.backColor(), kGreen);
  EXPECT_EQ(board.lblPlayer2.backColor(), kGreen);
  overBackground();
  EXPECT_EQ(board.cmd(1).backColor(), kVowelRest);
  EXPECT_EQ(board.lblPlayer1.backColor(), kGreen);
  driver.click(board.cmdGame);
  EXPECT_EQ(board.lblPlayer1.backColor(), kBlue);
}

// The pop-up menu takes the release of the right press that opened it; once
// it is closed (nothing chosen), the controls under the pointer light up
// again.
TEST_F(Hover, ControlsLightUpAgainAfterThePopupMenu) {
  struct NothingChosen : forms::Observer {
    int opened = 0;
    forms::Menu* choosePopupItem(forms::Form&, forms::Menu&) override {
      ++opened;
      return nullptr;
    }
  } menu;
  driver.app().setObserver(&menu);
  driver.run([&] { board.mouseDown(2820, 3000, forms::mouse::right); });  // no release follows
  driver.app().setObserver(nullptr);
  ASSERT_EQ(menu.opened, 1);
  driver.hover(board.cmdGame);
  EXPECT_EQ(board.cmdGame.backColor(), kBlue);
  driver.hover(board.cmd(1));
  EXPECT_EQ(board.cmdGame.backColor(), kWhite);
  EXPECT_EQ(board.cmd(1).backColor(), rgb(230, 40, 40));
}
