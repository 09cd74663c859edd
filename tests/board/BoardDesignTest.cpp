/*
 * Checks the board as it stands once shown and before a round starts: window, sound picture, keys,
 * menus and timers. SetUp calls openBoard with one player, which puts an empty settings file in
 * place if there is none, so the load leaves the sounds off. The tests then read properties
 * without changing them.
 */
#include "BoardFixture.h"

namespace {

struct BoardDesign : BoardTest {
  void SetUp() override { openBoard(); }
};

}  // namespace

TEST_F(BoardDesign, TheWindowIsAFixedCentredBoardWithoutMaximise) {
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE");
  EXPECT_EQ(board.width(), 11535);
  EXPECT_EQ(board.height(), 5655);  // raised by the load from 4935
  EXPECT_EQ(board.AltoCompleto, 5655);
  EXPECT_EQ(board.borderStyle(), forms::FormBorder::FixedSingle);
  EXPECT_TRUE(board.minButton());
  EXPECT_FALSE(board.maxButton());
  EXPECT_EQ(board.left(), (driver.app().screenWidth() - 11535) / 2);
  EXPECT_FALSE(board.icon().empty());
  EXPECT_TRUE(board.cmdGame.hasFocus());
}

TEST_F(BoardDesign, TheSoundIconStartsWithTheSoundsOffPicture) {
  EXPECT_EQ(board.cmdVoz.picture(), board.imgOFF.picture());
  EXPECT_NE(board.imgON.picture(), board.imgOFF.picture());
  // The pictures' own size is counted in pixels, so it cannot be compared directly with the
  // control's width of 375 below.
  for (const forms::Image* img : {&board.imgON, &board.imgOFF}) {
    EXPECT_EQ(img->picture().widthPixels(), 20);
    EXPECT_EQ(img->picture().heightPixels(), 16);
  }
  EXPECT_EQ(board.cmdVoz.width(), 375);  // stretched into its box
  EXPECT_EQ(board.cmdVoz.toolTip(), " Mostrar Sonidos ");
}

TEST_F(BoardDesign, EachKeyLiesInItsFrameUnderABorderOfItsOwnSize) {
  // Neighbouring keys overlap by 15 so that their borders share an edge: N runs from 0 to 735 and
  // Ñ starts at 720, M ends at 9375 and Escribir starts at 9360.
  struct Case {
    int index;
    const char* caption;
    const forms::Frame& frame;
    int left, top, width;
  } cases[] = {
      {1, "A", board.Frame1, 0, 0, 735},
      {13, "M", board.Frame1, 8640, 0, 735},
      {39, "Escribir", board.Frame1, 9360, 0, 1935},
      {14, "N", board.Frame1, 0, 480, 735},
      {15, "Ñ", board.Frame1, 720, 480, 735},
      {27, "Z", board.Frame1, 9360, 480, 735},
      {38, "123", board.Frame1, 10080, 480, 1215},
      {28, "1", board.frmeNumbers, 0, 0, 735},
      {37, "0", board.frmeNumbers, 6480, 0, 735},
      {0, "x", board.frmeNumbers, 7200, 0, 1215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const forms::Label& key = board.cmd(c.index);
    EXPECT_EQ(key.caption(), c.caption);
    // Addresses are compared because position alone is ambiguous: keys 1 and 28 both sit at 0, 0,
    // one in Frame1 and one in frmeNumbers.
    EXPECT_EQ(&key.container(), &c.frame);
    EXPECT_EQ(key.left(), c.left);
    EXPECT_EQ(key.top(), c.top);
    EXPECT_EQ(key.width(), c.width);
    const forms::Shape& border = board.shpKey(c.index);
    EXPECT_EQ(&border.container(), &c.frame);
    EXPECT_EQ(border.left(), c.left);
    EXPECT_EQ(border.width(), c.width);
  }
}

TEST_F(BoardDesign, MenusCarryTheirShortcutsAndDesignState) {
  using forms::Shortcut;
  using forms::shift::ctrl;
  EXPECT_EQ(board.mnuMenuNew.shortcut(), (Shortcut{forms::key::f2, 0}));
  // No round has started yet; the fixture's startRound is what enables this entry.
  EXPECT_FALSE(board.mnuMenuNew.enabled());
  EXPECT_EQ(board.mnuReBoot.shortcut(), (Shortcut{forms::key::f3, 0}));
  EXPECT_EQ(board.mnuSounds.shortcut(), (Shortcut{'S', ctrl}));
  EXPECT_EQ(board.mnuMenuAuto.shortcut(), (Shortcut{'A', ctrl}));
  EXPECT_EQ(board.mnuNames.shortcut(), (Shortcut{'J', ctrl}));
  EXPECT_EQ(board.mnuHelpAyuda.shortcut(), (Shortcut{forms::key::f1, 0}));
  EXPECT_FALSE(board.mnuScore.visible());
  EXPECT_FALSE(board.mnuPop.visible());
  EXPECT_TRUE(board.menuBarShown());
  EXPECT_TRUE(board.tmrSusp.isRunning());
  // These timers belong to later events, so one found running here would fire on an idle board.
  for (const forms::Timer* t :
       {&board.tmrOver, &board.tmrOpen, &board.tmrScore, &board.tmrSound, &board.tmrStrike}) {
    EXPECT_FALSE(t->isRunning()) << t->name();
  }
}
