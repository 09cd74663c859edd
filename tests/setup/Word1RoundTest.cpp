/*
 * Plays whole friends rounds from "JUGAR" through the phrase dialog and back to the board. A round
 * takes a typed or a bank phrase, then seats the players: a giver who sits out moves to the last
 * place and the round counts one player less. The rest covers automatic phrases, which two bank
 * rounds under one theme switch on and which let the dialog's timer accept the phrase by itself. A
 * new game has to follow a finished round before the dialog can be opened again.
 */
#include "Word1Fixture.h"

using forms::Text;
using forms::Variant;

namespace {

using Names = std::vector<std::string>;

class Word1RoundTest : public Word1Test {
 protected:
  // One round from the dialog: a typed phrase, or a bank phrase of a theme
  // (0: "????"), accepted with OK.
  static constexpr int kTyped = -1;
  void round(int theme, bool participate = false) {
    // kTyped is not a theme, so a typed round opens the dialog under theme 1 and then changes the
    // option.
    play(theme < 0 ? 1 : theme);
    if (theme == kTyped) {
      driver.click(dialog.Option1);
      driver.click(dialog.txtWord);
      driver.type("HOLA");
    } else {
      driver.click(dialog.Option2);
      // A click flips the tick, and the dialog remembers it from the last opening, so it is
      // clicked only when it differs from what the case wants.
      if (participate != (dialog.Check2.value() == 1)) driver.click(dialog.Check2);
    }
    // cmdOk follows the phrase box on a timer, so time has to pass before the click can count.
    poll();
    driver.click(dialog.cmdOk);
  }
};

}  // namespace

TEST_F(Word1RoundTest, TheGiverSitsOutUnlessParticipating) {
  struct Case {
    Names names;
    int giver;
    int theme;
    bool participate;
    // Expected seating afterwards. With giver 2 of ANA, BETO, CARLA, the guessers keep their order
    // and BETO goes last: ANA, CARLA, BETO, of whom the first two are in the round.
    Names order;
    int inRound;
    const char* label;  // "--": the label is not touched
    const char* tip;
  };
  const Case cases[] = {
      {{"ANA", "BETO", "CARLA"},
       1,
       kTyped,
       false,
       {"BETO", "CARLA", "ANA"},
       2,
       "BETO",
       " 2 Jugadores están jugando "},
      {{"ANA", "BETO", "CARLA"},
       2,
       kTyped,
       false,
       {"ANA", "CARLA", "BETO"},
       2,
       "CARLA",
       " 2 Jugadores están jugando "},
      // The last giver stays named until the turn wraps to place 1.
      {{"ANA", "BETO", "CARLA"},
       3,
       kTyped,
       false,
       {"ANA", "BETO", "CARLA"},
       2,
       "CARLA",
       " 2 Jugadores están jugando "},
      {{"ANA", "BETO"}, 1, kTyped, false, {"BETO", "ANA"}, 1, "BETO", " Jugando solo "},
      {{"ANA", "BETO", "CARLA"},
       1,
       1,
       false,
       {"BETO", "CARLA", "ANA"},
       2,
       "BETO",
       " 2 Jugadores están jugando "},
      {{"ANA", "BETO", "CARLA"}, 2, 1, true, {"ANA", "BETO", "CARLA"}, 3, "--", "--"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> names;
    for (const std::string& n : c.names)
      names.push_back(n.c_str());
    setPlayers(names);
    game.v.JugadorActual = c.giver;
    game.v.Participar = false;
    game.v.TemaFrase = Variant();  // else the box keeps the last "Frase de ..."
    driver.run([&] {
      // Marker texts that no round writes; finding them afterwards proves that the label and its
      // tip were left alone.
      board.lblPlayer1.setCaption("--");
      board.lblPlayer1.setToolTip("--");
    });
    round(c.theme, c.participate);
    const std::string what = c.names[static_cast<std::size_t>(c.giver - 1)] +
                             (c.participate ? " participating" : " sitting out");
    ASSERT_FALSE(dialog.isLoaded()) << what;
    EXPECT_EQ(players(), c.order) << what;
    EXPECT_EQ(game.v.NumJugadores, c.inRound) << what;
    // The turn keeps its number although the seats moved, so after giver 2 sits out, place 2
    // belongs to CARLA.
    EXPECT_EQ(game.v.JugadorActual, c.giver) << what;
    EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), c.label) << what;
    EXPECT_EQ(board.lblPlayer1.toolTip().toUtf8(), c.tip) << what;
    if (c.theme == kTyped) {
      EXPECT_EQ(board.lblTheme.caption().toUtf8(),
                "Frase de " + c.names[static_cast<std::size_t>(c.giver - 1)])
          << what;
    }
    // Ends the round, which brings the giver back into the count, 3 again for three names.
    newGame();
    EXPECT_EQ(game.v.NumJugadores, static_cast<int>(c.names.size()));
  }
}

TEST_F(Word1RoundTest, TwoBankPhrasesInARowUnderOneThemeSwitchAutomaticPhrasesOn) {
  struct Case {
    std::vector<int> rounds;
    bool switchedOn;
  };
  const Case cases[] = {
      {{1, 1}, true},
      {{0, 0}, true},
      {{1, kTyped, 1}, true},
      {{1, 2}, false},
      {{kTyped, kTyped}, false},
      {{1, kTyped, 2}, false},
  };
  for (const Case& c : cases) {
    game.v.FraseAuto = false;
    // Forgets the theme of the previous case. The third case ends on theme 1 and the fourth begins
    // with it, so without this the first round of the fourth would already count as the second in
    // a row.
    game.v.TemaAnterior = Variant();
    driver.run([&] { board.mnuMenuAuto.setChecked(false); });
    for (int theme : c.rounds) {
      round(theme);
      ASSERT_FALSE(dialog.isLoaded()) << testing::PrintToString(c.rounds);
      newGame();
    }
    EXPECT_EQ(game.v.FraseAuto.isTrue(), c.switchedOn) << testing::PrintToString(c.rounds);
    EXPECT_EQ(board.mnuMenuAuto.checked(), c.switchedOn) << testing::PrintToString(c.rounds);
  }
}

TEST_F(Word1RoundTest, AHiddenThemeShowsAsQuestionMarksOnTheBoard) {
  round(0);
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "????");
  EXPECT_EQ(game.v.TemaActual.text().toUtf8(), "????");
  // The draw of 0.05 serves both choices: 0.05 * 23 = 1.15 gives theme 1, and 0.05 * 20 + 1 gives
  // phrase 2.
  EXPECT_EQ(game.v.Frase.text().toUtf8(), "CHILES EN NOGADA");  // theme 1, phrase 2
}

TEST_F(Word1RoundTest, WithAutomaticPhrasesADrawnPhraseIsAcceptedAtTheFirstTick) {
  game.v.FraseAuto = true;
  game.v.Participar = true;  // remembered from the last opening
  play(1);
  EXPECT_TRUE(dialog.Option2.value());
  EXPECT_EQ(dialog.Check2.value(), 1);
  // The automatic accept comes on a 300 ms tick, so 299 must leave the dialog open and one more
  // closes it.
  driver.advance(299);
  ASSERT_TRUE(dialog.isLoaded());
  driver.advance(1);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(game.v.Frase.text().toUtf8(), "CHILES EN NOGADA");
  EXPECT_EQ(game.v.NumJugadores, 3);  // the giver guesses too
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "NUEVO JUEGO");
  EXPECT_TRUE(board.isActive());
}

TEST_F(Word1RoundTest, WithAutomaticPhrasesATypedPhraseIsAcceptedOnceTheBoxHoldsOne) {
  game.v.FraseAuto = true;
  play(1);
  driver.click(dialog.Option1);
  // Three ticks pass over the empty box without an accept or a message.
  driver.advance(900);
  ASSERT_TRUE(dialog.isLoaded());  // nothing while the box is empty
  driver.click(dialog.txtWord);
  driver.type("LUNA");
  driver.advance(300);
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(game.v.Frase.text().toUtf8(), "LUNA");
  EXPECT_EQ(board.lblTheme.caption().toUtf8(), "Frase de ANA");
  EXPECT_EQ(game.v.NumJugadores, 2);
}

TEST_F(Word1RoundTest, ARefusedAutomaticOkIsNotRepeatedWhileItsMessageIsOpen) {
  game.v.FraseAuto = true;
  play(1);
  driver.click(dialog.Option1);
  driver.run([&] { dialog.txtWord.setText("CAFÉ"); });  // pasted past the key filter
  driver.messages().answerWith([&](const forms::MessageRequest&) {
    // Runs while the message is still open: 1500 ms is five more ticks, and a repeated accept
    // would add a second message to the count below.
    driver.advance(1500);
    return forms::MsgAnswer::Ok;
  });
  driver.advance(300);
  EXPECT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_TRUE(dialog.isLoaded());
  // "JUGAR" instead of "NUEVO JUEGO" shows that no round was started.
  EXPECT_EQ(board.cmdGame.caption().toUtf8(), "JUGAR");
}
