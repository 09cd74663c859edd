/*
 * Drives the design window over the board and checks that a style, its two switches and the
 * picture setting reach the game's flags, the preview and the board. A test writes a configuration
 * and opens the window with openDesign(), picks a style or clicks a switch, then reads the
 * controls back. Flags and switches change at once, but colours are painted by the style timer, so
 * tick() has to come before a colour check. Tests that loop over cases close the window at the end
 * of a round, so the next one opens afresh.
 */
#include <array>
#include <string>

#include "DesignFixture.h"

using forms::BackStyle;
using forms::rgb;

namespace {

constexpr forms::Color kWhite = rgb(255, 255, 255), kBlack = rgb(0, 0, 0),
                       kLightBlue = rgb(110, 160, 255);

}  // namespace

TEST_F(DesignTest, PickingAStyleSetsAndLocksItsSwitches) {
  struct Case {
    const char* from;  // saved style
    const char* opaque;
    const char* white;
    int to;
    int opacoTick;
    bool opacoFree;
    int letterTick;
    bool letterFree;
  };
  const Case cases[] = {
      // From "Negro" to "Libre": white letters off, shading stays, both free.
      {"3", "1", "1", 0, 1, true, 0, true},
      {"2", "1", "0", 0, 1, true, 0, true},
      // From "Libre" with both on to "Normal": both off and locked.
      {"0", "1", "1", 1, 0, false, 0, false},
      {"0", "0", "1", 2, 1, false, 0, false},
      {"1", "0", "0", 3, 1, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + std::to_string(c.to));
    // Clears both flags so that a value left by the case before cannot pass for the result of this
    // one. In the fourth case the file has shading off and white letters on, and picking style 2
    // must turn shading on, turn white letters off and lock both.
    game.v.LetraOpaca = false;
    game.v.LetraBlanca = false;
    openDesign({{2, c.from}, {3, c.opaque}, {4, c.white}});
    pickStyle(c.to);
    EXPECT_EQ(game.v.EstiloDiseno, c.to);
    EXPECT_EQ(design.cmdOpaco.value(), c.opacoTick);
    EXPECT_EQ(design.cmdOpaco.enabled(), c.opacoFree);
    EXPECT_EQ(design.cmdLetter.value(), c.letterTick);
    EXPECT_EQ(design.cmdLetter.enabled(), c.letterFree);
    // Each switch mirrors its flag.
    EXPECT_EQ(game.v.LetraOpaca.isTrue(), c.opacoTick == 1);
    EXPECT_EQ(game.v.LetraBlanca.isTrue(), c.letterTick == 1);
    driver.closeBox(design);
  }
}

TEST_F(DesignTest, ThePreviewShowsTheStyle) {
  // The last colour repeats the first, which is why the timer test below expects red in the
  // board's sixth cell.
  const std::array<forms::Color, 6> colores = {rgb(255, 0, 0), rgb(255, 128, 0), rgb(255, 255, 0),
                                               rgb(0, 255, 0), rgb(0, 0, 255),   rgb(255, 0, 0)};
  openDesign();
  pickStyle(2);
  tick();
  for (std::size_t i = 0; i < 6; ++i) {
    forms::Label& cell = *design.Muestras()[i];
    EXPECT_EQ(cell.backColor(), colores[i]) << i;
    EXPECT_EQ(cell.backStyle(), BackStyle::Opaque);
    EXPECT_EQ(cell.foreColor(), kBlack);
  }
  pickStyle(3);
  tick();
  EXPECT_EQ(design.Label5.backColor(), kBlack);
  EXPECT_EQ(design.Label5.foreColor(), kWhite);
  // "Normal" leaves the window's background showing behind the letters.
  pickStyle(1);
  tick();
  EXPECT_EQ(design.Label1.backColor(), kWhite);
  EXPECT_EQ(design.Label1.backStyle(), BackStyle::Transparent);
  EXPECT_EQ(design.Label1.foreColor(), kBlack);
}

// The timer brings the board, the window and the preview in step within
// one tick of the switches, in every style.
TEST_F(DesignTest, TheTimerAppliesTheSwitchesLive) {
  struct Case {
    int style;
    bool opaque, letters, lines;  // switches clicked after the style
    forms::Color board;
  };
  // The board turns light blue when white lines are on, whatever the style, or when white letters
  // are on in style 0. Style 3 also has white letters, on black cells, yet leaves the board white.
  const Case cases[] = {
      {0, false, false, false, kWhite},    {0, false, false, true, kLightBlue},
      {0, false, true, false, kLightBlue}, {0, true, true, false, kLightBlue},
      {1, false, false, true, kLightBlue}, {2, false, false, true, kLightBlue},
      {3, false, false, false, kWhite},    {3, false, false, true, kLightBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // With the three flags off at the start, a click on a switch turns it on instead of off.
    game.v.LetraOpaca = game.v.LetraBlanca = game.v.LineaBlanca = false;
    openDesign();
    pickStyle(c.style);
    if (c.opaque) driver.click(design.cmdOpaco);
    if (c.letters) driver.click(design.cmdLetter);
    if (c.lines) driver.click(design.cmdWhite);
    tick();
    EXPECT_EQ(board.backColor(), c.board);
    EXPECT_EQ(design.backColor(), c.board);
    const forms::Color line = c.lines ? kWhite : kBlack;
    EXPECT_EQ(design.Line6.borderColor(), line);
    EXPECT_EQ(board.lnLetter(42).borderColor(), line);
    // Styles 1 to 3 set the letter flags themselves, so the expected look comes from the flags and
    // not from the case: style 3 gives white, opaque letters with no switch clicked.
    const bool whiteLetters = game.v.LetraBlanca.isTrue();
    EXPECT_EQ(design.Label1.foreColor(), whiteLetters ? kWhite : kBlack);
    EXPECT_EQ(design.Label1.backStyle(),
              game.v.LetraOpaca.isTrue() ? BackStyle::Opaque : BackStyle::Transparent);
    // The board's cells carry the style: the sixth cell of "Colores" is red.
    EXPECT_EQ(board.lblLetter(6).backColor(), c.style == 2   ? rgb(255, 0, 0)
                                              : c.style == 3 ? kBlack
                                                             : kWhite);
    driver.closeBox(design);
  }
}

TEST_F(DesignTest, FromLibreWithShadingToNormalTheBoardTurnsWhiteOnTheNextTick) {
  openDesign({{2, "0"}, {3, "1"}, {4, "1"}});
  tick();
  // The test stops here if the board does not start light blue and shaded, because the change to
  // white would then prove nothing.
  ASSERT_EQ(board.backColor(), kLightBlue);
  ASSERT_EQ(board.lblLetter(1).backStyle(), BackStyle::Opaque);
  pickStyle(1);
  EXPECT_EQ(board.backColor(), kLightBlue);  // nothing until the tick
  tick();
  EXPECT_EQ(board.backColor(), kWhite);
  EXPECT_EQ(board.lblLetter(1).backStyle(), BackStyle::Transparent);
  EXPECT_EQ(board.lblLetter(1).foreColor(), kBlack);
}

TEST_F(DesignTest, RealSizeShowsThePictureAtItsOwnSizeOrStretchesIt) {
  openDesign({{1, picturesFolder()}});
  // With no picture only the setting and the stretch change.
  const int width = board.imgFondo.width(), height = board.imgFondo.height();
  driver.click(design.cmdSize);
  EXPECT_TRUE(game.v.TamanoReal.isTrue());
  EXPECT_FALSE(board.imgFondo.stretch());
  EXPECT_EQ(board.imgFondo.width(), width);
  EXPECT_EQ(board.imgFondo.height(), height);
  // A picture chosen afterwards keeps its own size.
  clickFile("b.jpg");
  // The picture is 233 by 217 pixels and a pixel counts 15 units, so the expected size is 3495 by
  // 3255.
  EXPECT_EQ(board.imgFondo.width(), 233 * 15);
  EXPECT_EQ(board.imgFondo.height(), 217 * 15);

  // Makes the board taller between the two clicks, so the stretched size is checked on a window
  // that no longer has its opening height.
  driver.run([&] { board.setHeight(board.height() + 1080); });
  driver.click(design.cmdSize);
  EXPECT_FALSE(game.v.TamanoReal.isTrue());
  EXPECT_TRUE(board.imgFondo.stretch());
  EXPECT_EQ(board.imgFondo.width(), board.width());
  EXPECT_EQ(board.imgFondo.height(), 6885);
}
