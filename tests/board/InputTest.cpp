/*
 * Plays characters through the physical keyboard and the on-screen keys and checks what the board
 * makes of them. The fixture opens the board, starts a round on "AÑO 2024" and opens the keyboard,
 * in that order. The tests then read txtAlfa, which collects the tried characters in order, and
 * look at which keys in cmd are still visible.
 */
#include "BoardFixture.h"

namespace {

struct Input : BoardTest {
  void SetUp() override {
    openBoard();
    startRound("AÑO 2024");
    openKeyboard();
  }
};

}  // namespace

TEST_F(Input, TypedCharactersPlayInUpperCaseAndOthersAreConsumed) {
  struct Case {
    const char* typed;
    const char* tried;
  } cases[] = {
      {"a", "A"}, {"A", "A"}, {"ñ", "Ñ"}, {"Ñ", "Ñ"}, {"2", "2"},
      {"á", ""},  {" ", ""},  {"é", ""},  {"ü", ""},  {"?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting a new game between cases empties txtAlfa, so it holds just this case's character.
    driver.clickMenu(board, "mnuMenuNew");
    startRound("AÑO 2024");
    driver.type(c.typed);
    EXPECT_EQ(board.txtAlfa.caption(), c.tried);
    // Consumed: a space or Enter never reaches the focused "NUEVO JUEGO".
    EXPECT_EQ(board.cmdGame.caption(), "NUEVO JUEGO");
  }
}

TEST_F(Input, OutsideARoundKeysReachTheButton) {
  driver.type("AÑO20");
  // The phrase has six different characters; this is the last of them, so it ends the round and
  // leaves the focus on cmdGame.
  driver.type("4");
  EXPECT_EQ(board.lblGame.caption(), "¡SALVADO!");
  EXPECT_TRUE(board.cmdGame.hasFocus());
  driver.type(" ");  // presses "NUEVO JUEGO"
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
  EXPECT_EQ(board.txtAlfa.caption(), "");
}

TEST_F(Input, OnScreenKeysPlayTheirCaptionAndLeaveTheKeyboard) {
  driver.click(board.cmd(15));  // "Ñ"
  EXPECT_EQ(board.txtAlfa.caption(), "Ñ");
  EXPECT_FALSE(board.cmd(15).visible());
  EXPECT_EQ(cells(), "_Ñ_ ____");
}

TEST_F(Input, TheDigitRowCoversTheSecondRowFromQ) {
  driver.click(board.cmd(38));  // "123"
  EXPECT_TRUE(board.frmeNumbers.visible());
  struct Case {
    int letterKey;
    const char* tried;
  } cases[] = {{18, "1"}, {27, "0"}, {14, "N"}, {15, "Ñ"}, {16, "O"}, {17, "P"}};
  std::string tried;
  for (const Case& c : cases) {
    const forms::Label& under = board.cmd(c.letterKey);
    // A click at a place on the board goes to whatever lies on top there: key 18 yields "1" under
    // the digit row, while key 14 still yields "N".
    driver.clickAt(board, under.formLeft() + 300, under.formTop() + 200);
    tried += c.tried;
    EXPECT_EQ(board.txtAlfa.caption().toUtf8(), tried) << c.letterKey;
  }
  // "x" lies exactly over "123".
  const forms::Label& key123 = board.cmd(38);
  driver.clickAt(board, key123.formLeft() + 300, key123.formTop() + 200);
  EXPECT_FALSE(board.frmeNumbers.visible());
}

TEST_F(Input, ATriedDigitStaysHiddenWhenTheRowOpens) {
  driver.type("7");
  // Digit keys start at index 28 for "1", so "7" is 28 + 6 = 34 and the untried "8" is 35.
  EXPECT_FALSE(board.cmd(34).visible());
  driver.click(board.cmd(38));
  EXPECT_FALSE(board.cmd(34).visible());
  EXPECT_TRUE(board.cmd(35).visible());
}

TEST_F(Input, KeysDoNothingButLoseTheirBorderOutsideARound) {
  driver.clickMenu(board, "mnuMenuNew");
  // Set by hand, so the key has a border for the click to remove.
  board.cmd(38).setBorderStyle(forms::BorderStyle::FixedSingle);
  driver.click(board.cmd(38));
  EXPECT_FALSE(board.frmeNumbers.visible());
  EXPECT_EQ(board.cmd(38).borderStyle(), forms::BorderStyle::None);
  driver.click(board.cmd(1));
  EXPECT_EQ(board.txtAlfa.caption(), "");
}
