/*
 * Tests answering the whole phrase at once, from opening the answer box to the verdict. Typed text
 * passes a key filter, OK upper-cases it and refuses signs and accents, and a Yes to the warning
 * has it judged against the phrase. Most of the steps go through the driver's clicks and keys, and
 * the results are read from the board's controls and the shared game state. A reply to a message
 * has to be set before the click that raises it, since the message is answered while that click is
 * handled.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

namespace {

constexpr const char* kRefused =
    "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
constexpr const char* kQuestion = "¿Está seguro?, morirá si se equivoca.";

// A solo round on "AÑO 2024" (seven letter cells) with the keyboard open.
struct Answer : BoardTest {
  void SetUp() override {
    openBoard();
    startRound("AÑO 2024");
    openKeyboard();
  }
  void openBox() { driver.click(board.cmd(39)); }  // "Escribir"
  // The answer typed into the box and confirmed with OK and Yes.
  void answer(const char* typed) {
    openBox();
    driver.type(typed);
    driver.messages().answer(MsgAnswer::Yes);
    driver.click(board.cmdOk);
  }
  // The menu entry by itself leaves no round running; startRound then begins one with the given
  // phrase.
  void newRound(const char* phrase = "AÑO 2024") {
    driver.clickMenu(board, "mnuMenuNew");
    startRound(phrase);
  }
  std::string boxText() { return board.txtWord.text().toUtf8(); }
  // Texts of all messages logged since the last clearLog, oldest first, so back() is the latest.
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const forms::MessageRequest& m : driver.messages().shown())
      texts.push_back(m.text.toUtf8());
    return texts;
  }
};

}  // namespace

TEST_F(Answer, EscribirAndExclamationOpenTheBoxOnlyDuringARound) {
  driver.type("!");
  EXPECT_TRUE(board.frmeAnswer.visible());
  EXPECT_TRUE(board.txtWord.hasFocus());
  driver.type("A");  // into the box, not played
  EXPECT_EQ(boxText(), "A");
  // An empty caption shows that the "A" did not also reach the board as a played letter.
  EXPECT_EQ(board.txtAlfa.caption(), "");

  // "X" closes and empties it; "Escribir" opens it again, empty.
  driver.click(board.cmdCancel);
  EXPECT_FALSE(board.frmeAnswer.visible());
  EXPECT_EQ(boxText(), "");
  openBox();
  EXPECT_TRUE(board.frmeAnswer.visible());
  EXPECT_TRUE(board.txtWord.hasFocus());
  driver.click(board.cmdCancel);

  driver.clickMenu(board, "mnuMenuNew");
  // With no round running, neither the button nor the key may open the box.
  openBox();
  driver.type("!");
  EXPECT_FALSE(board.frmeAnswer.visible());
}

TEST_F(Answer, TheKeyFilterTakesLettersDigitsAndSpacesAfterTheFirstCharacter) {
  // A blank is refused only while the box is empty, so "  a" gives "a" but "a  b " stays whole.
  // The backspace in "ab\bc" removes the b. Tab and the control character 0x16 leave nothing, and
  // of the 45 digits in the last case 42 fit.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {" ", ""},
      {"  a", "a"},
      {"a  b ", "a  b "},
      {"ñÑ09zZ", "ñÑ09zZ"},
      {"áéüÁ?-.,!¿", ""},
      {"ab\bc", "ac"},
      {"a\tb\x16", "ab"},
      {"123456789012345678901234567890123456789012345",
       "123456789012345678901234567890123456789012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    openBox();
    driver.type(c.typed);
    EXPECT_EQ(boxText(), c.shown);
    // Cancelling empties the box, so the next case starts from its first character again.
    driver.click(board.cmdCancel);
  }
  EXPECT_EQ(board.txtAlfa.caption(), "");
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(Answer, SignsAndAccentsAreRefusedOnOkAndTheBoxStaysOpen) {
  struct Case {
    const char* text;  // as pasted, past the key filter
    const char* upper;
  } cases[] = {{"árbol", "ÁRBOL"},
               {"año-2024", "AÑO-2024"},
               {"AÑO 2024?", "AÑO 2024?"},
               {"pingüino", "PINGÜINO"},
               {"\t", "\t"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Empties the log, so that the comparison below sees this case's message alone.
    driver.messages().clearLog();
    openBox();
    driver.run([&] { board.txtWord.setText(c.text); });
    driver.click(board.cmdOk);

    ASSERT_EQ(messages(), std::vector<std::string>{kRefused});
    const forms::MessageRequest& box = driver.messages().shown()[0];
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.caption, "Trelvok Zafrine");
    EXPECT_TRUE(board.frmeAnswer.visible());
    // The text is upper-cased even when it is refused. Ñ is no accented letter here: "año-2024"
    // fails for its hyphen, while "año 2024" is accepted in other tests.
    EXPECT_EQ(boxText(), c.upper);
    EXPECT_EQ(board.lblGame.caption(), "JUGANDO...");
    driver.click(board.cmdCancel);
  }
}

TEST_F(Answer, NoToTheQuestionKeepsTheRoundAndTheUpperCasedAnswer) {
  openBox();
  driver.type("año 2024");
  driver.messages().answer(MsgAnswer::No);
  driver.click(board.cmdOk);

  ASSERT_EQ(messages(), std::vector<std::string>{kQuestion});
  const forms::MessageRequest& box = driver.messages().shown()[0];
  EXPECT_EQ(box.icon, MsgIcon::Question);
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.caption, "Trelvok Zafrine");
  EXPECT_TRUE(board.frmeAnswer.visible());
  // Upper-casing comes before the question, so answering No does not bring the typed form back.
  EXPECT_EQ(boxText(), "AÑO 2024");
  EXPECT_EQ(cells(), "___ ____");
  EXPECT_TRUE(board.RondaEnCurso());
}

// Upper-casing makes a lower-case answer right; anything else, even one
// blank more or an empty box, hangs the player at once over any misses.
TEST_F(Answer, AJudgedAnswerSavesOrHangsAndClosesTheBox) {
  struct Case {
    const char* typed;
    bool saved;
  } cases[] = {{"año 2024", true},   {"AÑO 2024", true},  {"AÑO 2024 ", false},
               {"AÑO  2024", false}, {"ANO 2024", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case ends its round, so the next needs a new one.
    newRound();
    // None of these letters is in the phrase. Five misses leave prt6 hidden, which tells the
    // outcomes apart: a right answer keeps Errores at 5, a wrong one takes it to 8 and shows prt6.
    driver.type("XQZKJ");  // five misses
    // Cleared after the misses, so that the number checked below can only come from the judgement.
    game.v.SonidoPendiente = 0;
    answer(c.typed);

    // The log is not cleared between cases and keeps growing, so only its last entry belongs to
    // this one.
    EXPECT_EQ(messages().back(), kQuestion);
    EXPECT_FALSE(board.frmeAnswer.visible());
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(game.v.JuegoTerminado.isTrue());
    if (c.saved) {
      EXPECT_EQ(board.lblGame.caption(), "¡SALVADO!");
      EXPECT_EQ(cells(), "AÑO 2024");
      // Three letters and four digits; the blank between them is not counted.
      EXPECT_EQ(board.Aciertos, 7);
      EXPECT_EQ(board.Errores, 5);
      EXPECT_EQ(strikes(), "XQZKJ");
      EXPECT_FALSE(board.prt6.visible());
      EXPECT_EQ(game.v.SonidoPendiente, 5);
    } else {
      EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
      EXPECT_EQ(strikes(), "¡MUERTO!");
      EXPECT_EQ(board.Errores, 8);
      EXPECT_TRUE(board.prt6.visible());
      EXPECT_EQ(board.prt7.caption(), "x x");
      EXPECT_FALSE(board.Line4.visible());
      EXPECT_TRUE(board.lblRe2.visible());
      EXPECT_EQ(cells(), "___ ____");  // the answer line shows the phrase instead
      EXPECT_EQ(game.v.SonidoPendiente, 3);
    }
    EXPECT_TRUE(board.cmdGame.hasFocus());
  }
}

TEST_F(Answer, EnterConfirmsAndDoubleClickEmptiesTheBox) {
  openBox();
  driver.type("COMIDA");
  // Without this the next text would be added to "COMIDA" and the answer would be wrong.
  driver.doubleClick(board.txtWord);
  EXPECT_EQ(boxText(), "");
  driver.messages().answer(MsgAnswer::Yes);
  // The carriage return stands for Enter and does what a click on OK does, so the reply is already
  // queued.
  driver.type("AÑO 2024\r");
  EXPECT_EQ(messages(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(board.lblGame.caption(), "¡SALVADO!");
}

TEST_F(Answer, ARightAnswerScoresWithTheStrikesMadeSoFar) {
  game.v.SistemaPuntos = true;
  game.v.Puntos = 1000;
  driver.type("XQZ");
  answer("AÑO 2024");
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE (+175)");  // 700 / (3 + 1)
  EXPECT_EQ(game.v.Puntos, 1175);
  // The drawing stops at the third part: a right answer adds no strike, and prt7 keeps "- -"
  // instead of the "x x" of a hanged player.
  EXPECT_TRUE(board.prt3.visible());
  EXPECT_FALSE(board.prt4.visible());
  EXPECT_EQ(board.prt7.caption(), "- -");
}

// Only "X" or a judged answer closes the box; meanwhile OK judges nothing,
// and once a new round runs it judges that one.
TEST_F(Answer, TheBoxOutlivesItsRoundAndJudgesTheNextOne) {
  openBox();
  driver.type("año");
  // The keys are clicked because typed letters would go into the open box.
  for (int key : {2, 3, 4, 6, 7, 8, 10, 11})  // eight misses from the keys
    driver.click(board.cmd(key));
  ASSERT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_TRUE(board.frmeAnswer.visible());
  driver.click(board.cmdOk);
  // Still in lower case: without a running round OK does not even reach the upper-casing.
  EXPECT_EQ(boxText(), "año");

  driver.clickMenu(board, "mnuMenuNew");
  EXPECT_TRUE(board.frmeAnswer.visible());
  driver.click(board.cmdOk);
  EXPECT_EQ(boxText(), "año");
  EXPECT_TRUE(driver.messages().shown().empty());

  // The text left in the box, "año", becomes the right answer to this new phrase once it is
  // upper-cased.
  startRound("AÑO");
  driver.messages().answer(MsgAnswer::Yes);
  driver.click(board.cmdOk);
  EXPECT_EQ(board.lblGame.caption(), "¡SALVADO!");
  EXPECT_FALSE(board.frmeAnswer.visible());
}

TEST_F(Answer, ACountdownEndingDuringTheQuestionLeavesTheAnswerUnjudged) {
  game.v.Contratiempo = 1;
  newRound("NO");  // 20 seconds
  openKeyboard();
  openBox();
  driver.type("NO");
  // The callback runs while the question is open. It lets the 20 seconds pass, so the round is
  // already lost when Yes comes back.
  driver.messages().answerWith([&](const forms::MessageRequest&) {
    driver.advance(20'000);
    return MsgAnswer::Yes;
  });
  driver.click(board.cmdOk);
  // "NO" was right and confirmed, yet the loss stands: the cells stay blank, and the box stays
  // open with its text.
  EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_EQ(cells(), "__");
  EXPECT_TRUE(board.frmeAnswer.visible());
  EXPECT_EQ(boxText(), "NO");
}
