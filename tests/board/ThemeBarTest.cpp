/*
 * Checks how a round's theme is edited on the board. A click on the theme label opens a text box,
 * typing in it changes TemaFrase at once, and the label takes the new text only when the box is
 * left, by Enter or by losing the focus.
 */
#include "BoardFixture.h"

namespace {

// Friends taking turns on a typed phrase.
struct ThemeBar : BoardTest {
  void SetUp() override {
    openBoard(3);
    game.v.FraseAzar = false;
    startRound("AÑO 2024", "FECHAS");
    openKeyboard();
  }
  std::string bar() { return board.lblTheme.caption().toUtf8(); }
  std::string edited() { return board.txtTheme.text().toUtf8(); }
};

}  // namespace

TEST_F(ThemeBar, OnlyATypedPhrasesThemeCanBeEdited) {
  struct Case {
    const char* name;
    // A Variant, so that a value never set can be tried: it counts as a typed phrase.
    forms::Variant fraseAzar;
    bool editable;
  } cases[] = {
      {"never chosen", forms::Variant(), true}, {"typed", false, true}, {"drawn", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.v.FraseAzar = c.fraseAzar;
    driver.click(board.lblTheme);
    EXPECT_EQ(board.txtTheme.visible(), c.editable);
    EXPECT_EQ(board.txtTheme.hasFocus(), c.editable);
    if (c.editable) {
      EXPECT_EQ(edited(), "FECHAS");
      // Enter closes the box, so the next case starts with it hidden.
      driver.type("\r");
    }
    EXPECT_FALSE(board.txtTheme.visible());
    EXPECT_EQ(bar(), "FECHAS");
  }
}

TEST_F(ThemeBar, TheThemeFollowsTheEditorAndEnterPutsItIntoTheBar) {
  driver.click(board.lblTheme);
  // The double click empties the box and, with it, the theme, before a key is typed.
  driver.doubleClick(board.txtTheme);
  EXPECT_EQ(edited(), "");
  EXPECT_EQ(game.v.TemaFrase, "");
  driver.type("AÑOS");
  EXPECT_EQ(game.v.TemaFrase, "AÑOS");
  EXPECT_EQ(bar(), "FECHAS");  // the bar changes only when the editor is left
  driver.type("\r");
  EXPECT_EQ(bar(), "AÑOS");
  EXPECT_FALSE(board.txtTheme.visible());
  EXPECT_FALSE(board.txtTheme.hasFocus());

  // Emptied and confirmed: an empty bar and an empty theme.
  driver.click(board.lblTheme);
  EXPECT_EQ(edited(), "AÑOS");
  driver.doubleClick(board.txtTheme);
  driver.type("\r");
  EXPECT_EQ(bar(), "");
  EXPECT_EQ(game.v.TemaFrase, "");
}

TEST_F(ThemeBar, MovingTheFocusToNuevoJuegoKeepsTheEditInTheBar) {
  driver.click(board.lblTheme);
  driver.doubleClick(board.txtTheme);
  driver.type("HISTORIA");
  // This one click both takes the focus from the box and clears the board, so the edit has to
  // reach the bar without Enter and outlast the clearing.
  driver.click(board.cmdGame);  // "NUEVO JUEGO"
  EXPECT_TRUE(board.cmdGame.hasFocus());
  EXPECT_FALSE(board.txtTheme.visible());
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");  // the board was cleared
  EXPECT_EQ(bar(), "HISTORIA");
  EXPECT_EQ(game.v.TemaFrase, "HISTORIA");
}
