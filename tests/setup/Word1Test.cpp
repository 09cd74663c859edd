/*
 * Plays the phrase dialog through simulated keys, clicks and polls, then checks the dialog, the
 * board and the shared game variables against each other. A test opens the dialog with play(); the
 * phrase is then typed, set directly or drawn, and OK either lays it on the board or leaves the
 * dialog loaded. The counter and the OK button follow the phrase box on a poll, not at the
 * keystroke, so a test polls before it reads them. The fixture's board and dialog objects outlive
 * a round, which lets one test open the dialog twice.
 */
#include "Word1Fixture.h"

using forms::rgb;
using forms::Text;

namespace {

// Both messages are compared whole and as UTF-8, so a change of wording or accents in the program
// has to be made here too.
const char* const kRefusal =
    "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
const char* const kSeen =
    "No puede participar en el juego una vez que ya vio la palabra seleccionada.";

}  // namespace

TEST_F(Word1Test, JugarOpensTheDialogInLibreWithTheFocusInThePhraseBox) {
  play();
  ASSERT_TRUE(dialog.visible());
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(dialog.clientWidth(), 9135);
  EXPECT_EQ(dialog.clientHeight(), 2175);
  EXPECT_TRUE(dialog.Option1.value());
  EXPECT_TRUE(dialog.txtWord.hasFocus());
  EXPECT_EQ(dialog.txtTheme.text().toUtf8(), "(Ninguno)");
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: (Ninguno)");
  EXPECT_FALSE(dialog.Check1.visible());
  EXPECT_FALSE(dialog.cmdOther.visible());
  EXPECT_TRUE(dialog.lblLettersLimit.visible());
  EXPECT_EQ(dialog.cmdOk.backColor(), rgb(230, 40, 40));
  EXPECT_EQ(dialog.txtWord.displayText(), Text(""));
  // The caption and the state of OK are read after this poll; an empty box then gives 0/42 and a
  // disabled button.
  poll();
  EXPECT_EQ(dialog.lblLettersLimit.caption().toUtf8(), "CARACTERES: 0/42");
  EXPECT_FALSE(dialog.cmdOk.enabled());
}

TEST_F(Word1Test, ThePhraseBoxTakesLettersDigitsAndInnerSpacesOnly) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // The filter works key by key: "café-ok!" loses é, the hyphen and the exclamation mark and ends
  // as "cafok". A space is refused while the box is empty, but two in a row between words pass.
  const Case cases[] = {
      {" ", ""},  // no space into the empty box
      {"  HOLA  MAR", "HOLA  MAR"},
      {"año 2024", "año 2024"},  // ñ passes and stays lower case while typing
      {"café-ok!", "cafok"},     // accents and signs are dropped
      {"Ñu.,?¿", "Ñu"},
  };
  play();
  for (const Case& c : cases) {
    // Without this the text of the previous case would stay in front, and the leading-space cases
    // would no longer meet an empty box.
    driver.doubleClick(dialog.txtWord);  // empties the box
    driver.type(c.typed);
    EXPECT_EQ(dialog.txtWord.text().toUtf8(), c.shown) << c.typed;
  }
  // The last case left "Ñu", so one character goes. Backspace arrives as a key code like the
  // letters do, and the filter has to let it through.
  driver.typeCode(8);  // Backspace
  EXPECT_EQ(dialog.txtWord.text().toUtf8(), "Ñ");
}

TEST_F(Word1Test, TheCounterFollowsTheBoxUpToFortyTwo) {
  play();
  // Three keys more than fit: the box stops at 42, and a full box still counts as a valid phrase
  // for OK.
  driver.type(std::string(45, 'A').c_str());
  poll();
  EXPECT_EQ(dialog.txtWord.text().length(), 42u);
  EXPECT_EQ(dialog.lblLettersLimit.caption().toUtf8(), "CARACTERES: 42/42");
  EXPECT_TRUE(dialog.cmdOk.enabled());
}

TEST_F(Word1Test, OkUpperCasesTheTypedPhraseAndLaysItOnTheBoard) {
  play();
  typeAndOk("peña azul");
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(game.v.Frase.text().toUtf8(), "PEÑA AZUL");
  // The blank is not counted: "PEÑA AZUL" has 9 characters, 4 + 4 of them letters.
  EXPECT_EQ(game.v.NumLetras, 8);
  // Cells are numbered from 1, so PEÑA takes 1 to 4 and the blank falls on 5.
  EXPECT_TRUE(board.lnLetter(4).visible());
  EXPECT_FALSE(board.lnLetter(5).visible());  // the blank between the words
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "NUEVO JUEGO");
  EXPECT_EQ(board.lblGame.caption().toUtf8(), "JUGANDO...");
  EXPECT_TRUE(board.mnuMenuNew.enabled());
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "Frase de ANA");
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.isActive());
}

TEST_F(Word1Test, APhraseWithAnAccentOrSignIsRefusedAndTheDialogStays) {
  const char* const pasted[] = {"café", "HOLA!", "A_B"};
  play();
  for (const char* text : pasted) {
    // The log gathers messages over the whole test; cleared here, the size of 1 below counts this
    // case alone.
    driver.messages().clearLog();
    driver.run([&] { dialog.txtWord.setText(text); });  // pasted: no key filter
    // OK has to catch up with the new text before it is clicked.
    poll();
    driver.click(dialog.cmdOk);
    ASSERT_EQ(driver.messages().shown().size(), 1u) << text;
    const auto& box = driver.messages().shown()[0];
    EXPECT_EQ(box.text.toUtf8(), kRefusal);
    EXPECT_EQ(box.icon, forms::MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, forms::MsgButtons::Ok);
    EXPECT_EQ(box.caption.toUtf8(), "Trelvok Zafrine");
    EXPECT_TRUE(dialog.isLoaded()) << text;
    // Upper-casing comes even when the phrase is refused: "café" stays in the box as "CAFÉ".
    EXPECT_EQ(dialog.txtWord.text(), Text(text).upper());
  }
  EXPECT_EQ(dialog.txtWord.text().toUtf8(), "A_B");
  // Three refusals must leave no trace of a round: no letters counted, the button unchanged and
  // the players in their order.
  EXPECT_EQ(game.v.NumLetras, 0);
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
  EXPECT_EQ(players(), (std::vector<std::string>{"ANA", "BETO", "CARLA"}));
}

TEST_F(Word1Test, AnEmptyBoxOrALeadingSpaceStartsNoRound) {
  play();
  driver.typeCode(13);  // Enter before the button has caught up with the box
  EXPECT_TRUE(dialog.isLoaded());
  // The key filter drops a leading space, so this text can only come in by setting it. The box is
  // not empty now, yet OK must stay disabled.
  driver.run([&] { dialog.txtWord.setText(" HOLA"); });
  poll();
  EXPECT_FALSE(dialog.cmdOk.enabled());
  driver.typeCode(13);
  EXPECT_TRUE(dialog.isLoaded());
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
}

TEST_F(Word1Test, TheThemeBoxNamesThePhraseOrFallsBackToTheGiver) {
  play();
  driver.click(dialog.txtTheme);  // the focus empties "(Ninguno)"
  EXPECT_EQ(dialog.txtTheme.text(), Text(""));
  driver.type("ANIMALES");
  // The caption follows the theme box at each key; no poll is needed here.
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: ANIMALES");
  driver.click(dialog.txtWord);
  typeAndOk("GATO");
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "ANIMALES");

  // The next opening shows that theme again and keeps it unless changed.
  newGame();
  play();
  EXPECT_EQ(dialog.txtTheme.text().toUtf8(), "ANIMALES");
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: ANIMALES");
  driver.click(dialog.txtTheme);
  // The double click empties the box, and the caption falls back to "(Ninguno)" at once, while the
  // box gets that word back only when it loses the focus.
  driver.doubleClick(dialog.txtTheme);
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: (Ninguno)");
  driver.click(dialog.txtWord);  // leaving the empty box puts "(Ninguno)" back
  EXPECT_EQ(dialog.txtTheme.text().toUtf8(), "(Ninguno)");
  typeAndOk("PERRO");
  // BETO followed ANA, who gave the last phrase.
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "Frase de BETO");
}

TEST_F(Word1Test, AlAzarShowsTheThemeRowAndAHiddenDrawnPhrase) {
  play(1);
  driver.click(dialog.Option2);
  EXPECT_EQ(dialog.txtWord.text().toUtf8(), "CHILES EN NOGADA");
  // text() holds the real phrase while displayText() masks it, blanks included: 6 + 1 + 2 + 1 + 6
  // = 16 marks.
  EXPECT_EQ(dialog.txtWord.displayText().toUtf8(), std::string(16, '?'));
  EXPECT_FALSE(dialog.txtWord.enabled());
  EXPECT_TRUE(dialog.Check1.visible());
  EXPECT_TRUE(dialog.Check2.visible());
  EXPECT_TRUE(dialog.lblTheme.visible());
  EXPECT_FALSE(dialog.txtTheme.visible());
  EXPECT_FALSE(dialog.lblLettersLimit.visible());
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: COMIDA MEXICANA");

  // Back to "LIBRE": the typed phrase is kept apart from the drawn one.
  driver.click(dialog.Option1);
  EXPECT_EQ(dialog.txtWord.text(), Text(""));
  EXPECT_EQ(dialog.txtTheme.text().toUtf8(), "(Ninguno)");
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: (Ninguno)");
  driver.click(dialog.txtWord);
  // "SOL" has to survive the trip to the drawn phrase and back.
  driver.type("SOL");
  driver.click(dialog.Option2);
  driver.click(dialog.Option1);
  EXPECT_EQ(dialog.txtWord.text().toUtf8(), "SOL");
}

// Check1 shows the phrase and Check2 lets the giver take part; while one is ticked the other is
// disabled. Hiding the phrase again enables Check2, but a click on it is still refused, because
// what counts is that the phrase was seen.
TEST_F(Word1Test, AGiverWhoSawTheDrawnPhraseCannotParticipate) {
  play(1);
  driver.click(dialog.Option2);
  driver.click(dialog.Check1);  // VISIBLE: the phrase in clear
  EXPECT_EQ(dialog.txtWord.displayText().toUtf8(), "CHILES EN NOGADA");
  EXPECT_FALSE(dialog.Check2.enabled());
  driver.click(dialog.Check1);
  EXPECT_TRUE(dialog.Check2.enabled());
  driver.click(dialog.Check2);
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].text.toUtf8(), kSeen);
  EXPECT_EQ(driver.messages().shown()[0].icon, forms::MsgIcon::Exclamation);
  EXPECT_EQ(dialog.Check2.value(), 0);

  // A redraw keeps the tick and shows the new phrase in clear; once it is
  // hidden again, the giver may participate.
  driver.click(dialog.Check1);
  // Scripted before the click that draws, so that the redraw gives a phrase other than the one
  // already seen.
  driver.random().script({0.0});
  driver.click(dialog.cmdOther);
  EXPECT_EQ(dialog.Check1.value(), 1);
  EXPECT_EQ(dialog.txtWord.displayText().toUtf8(), "CHALUPAS");
  driver.click(dialog.Check1);
  driver.click(dialog.Check2);
  EXPECT_EQ(dialog.Check2.value(), 1);
  EXPECT_EQ(dialog.Check1.value(), 0);
  EXPECT_FALSE(dialog.Check1.enabled());
  // The log was not cleared, so a size of 1 means that the second try brought no new message.
  EXPECT_EQ(driver.messages().shown().size(), 1u);

  // A new switch to "AL AZAR" hides the phrase again.
  driver.click(dialog.Check2);
  driver.click(dialog.Check1);
  driver.click(dialog.Option1);
  driver.click(dialog.Option2);
  EXPECT_EQ(dialog.Check1.value(), 0);
  // The mask is measured against the current text, so the check holds whichever phrase is in the
  // box.
  EXPECT_EQ(dialog.txtWord.displayText().toUtf8(),
            std::string(dialog.txtWord.text().length(), '?'));
}

TEST_F(Word1Test, TheCloseBoxLeavesJugarOnAnEnabledFocusedBoard) {
  play(3);
  driver.click(dialog.Option2);
  driver.closeBox(dialog);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.isActive());
  EXPECT_EQ(game.v.NumLetras, 0);
  // This 3 is the number of players, ANA, BETO and CARLA, not the theme passed to play().
  EXPECT_EQ(game.v.NumJugadores, 3);
  EXPECT_TRUE(game.v.FraseAzar.isTrue());  // the draw's traces stay
  EXPECT_EQ(game.v.TemaFrase.text().toUtf8(), "ESCUELA U OBJETO DE S/CLASES");
}

TEST_F(Word1Test, OkTurnsGreenUnderThePointerAndRedOverTheWindow) {
  play();
  driver.hover(dialog.cmdOk);
  EXPECT_EQ(dialog.cmdOk.backColor(), rgb(20, 180, 30));
  // The point must lie inside the client area, 9135 by 2175, and on no control, or the window
  // itself gets no move.
  driver.moveTo(dialog, 60, 1300);  // the black panel: the window's surface
  EXPECT_EQ(dialog.cmdOk.backColor(), rgb(230, 40, 40));
}
