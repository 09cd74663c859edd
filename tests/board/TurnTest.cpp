/*
 * Checks whose turn it is and what the player labels show. Typed characters and clicks on the
 * labels move the turn on, wrapping after the last player, while solo play shows a single name.
 * AutorAlFinal and JugadorLoad are also called directly, on values set in game.v.
 */
#include <array>
#include <vector>

#include "BoardFixture.h"

namespace {

struct Turn : BoardTest {};

// Slots count from 1, so player i is in Jugadores[i].
std::vector<std::string> names(const trelvok::basVariables& v, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i)
    out.push_back(v.Jugadores[static_cast<std::size_t>(i)].text().toUtf8());
  return out;
}

}  // namespace

TEST_F(Turn, EveryAppliedCharacterPassesTheTurnOverThreePlayers) {
  openBoard(3);
  startRound("SOPA DE HONGOS");
  struct Step {
    const char* typed;
    // The name shown after the key, hits and misses alike: S by player 1 brings up player 2.
    const char* player;
  } steps[] = {
      {"S", "JUGADOR 2"}, {"X", "JUGADOR 3"},
      {"O", "JUGADOR 1"}, {"S", "JUGADOR 1"},  // a repeat keeps the turn
      {"Q", "JUGADOR 2"},
  };
  for (const Step& s : steps) {
    driver.type(s.typed);
    EXPECT_EQ(board.lblPlayer1.caption(), s.player) << s.typed;
  }
  EXPECT_EQ(board.lblPlayer1.toolTip(), " 3 Jugadores están jugando ");
  EXPECT_EQ(board.lblPlayer2.toolTip(), " 3 Jugadores están jugando ");
  // Clicking either player label passes the turn too, also between rounds.
  driver.clickMenu(board, "mnuMenuNew");
  // The steps ended on player 2, so two clicks give 3 and then wrap to 1.
  driver.click(board.lblPlayer2);
  EXPECT_EQ(board.lblPlayer1.caption(), "JUGADOR 3");
  driver.click(board.lblPlayer1);
  EXPECT_EQ(board.lblPlayer1.caption(), "JUGADOR 1");
}

TEST_F(Turn, TheEighthStrikeStillPassesTheTurn) {
  openBoard(3);
  startRound("SOPA");
  // None of these letters is in SOPA. Eight turns among three players are two full laps and two
  // steps, from 1 to 3, and the last step counts although the round is lost.
  driver.type("BCDEFGHI");  // eight misses by players 1, 2, 3, 1, 2, 3, 1, 2
  EXPECT_EQ(board.lblGame.caption(), "¡MUERTO!");
  EXPECT_EQ(game.v.JugadorActual, 3);
}

TEST_F(Turn, SoloPlayWithAnEmptyNameShowsTheDefaultName) {
  openBoard(1);
  // In solo play the click passes no turn but shows the name again; an empty one is replaced in
  // NombreSolo too, not just on the label.
  driver.click(board.lblPlayer1);
  EXPECT_EQ(board.lblPlayer1.caption(), "JUGADOR 1");
  EXPECT_EQ(game.v.NombreSolo, "JUGADOR 1");
  EXPECT_EQ(board.lblPlayer1.toolTip(), " Jugando solo ");

  game.v.NombreSolo = forms::Text("ANA");
  driver.click(board.lblPlayer1);
  EXPECT_EQ(board.lblPlayer1.caption(), "ANA");
}

// The giver goes to slot NumJugadores and those behind move up one place: with five players and
// giver 2, B leaves slot 2 and C, D, E fill slots 2 to 4.
TEST_F(Turn, AutorAlFinalMovesTheGiverBehindTheOthers) {
  struct Case {
    int players, giver;
    std::vector<std::string> before, after;
  } cases[] = {
      {5, 2, {"A", "B", "C", "D", "E"}, {"A", "C", "D", "E", "B"}},
      {9,
       4,
       {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"},
       {"P1", "P2", "P3", "P5", "P6", "P7", "P8", "P9", "P4"}},
      {2, 1, {"A", "B"}, {"B", "A"}},
      {3, 3, {"A", "B", "C"}, {"A", "B", "C"}},
      {3, 1, {"A", "B", "C", "D"}, {"B", "C", "A", "D"}},  // slots above the round untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " " << c.giver);
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      game.v.Jugadores[i + 1] = forms::Text(c.before[i].c_str());
    }
    game.v.NumJugadores = c.players;
    game.v.JugadorActual = c.giver;
    trelvok::basExecute::AutorAlFinal(game);
    // Reads as many slots as the case lists, not NumJugadores, so the D beyond a round of three is
    // checked too.
    EXPECT_EQ(names(game.v, static_cast<int>(c.after.size())), c.after);
    // The number stays while the names move: with giver 2 of 5 it now points at C, the player who
    // followed the giver.
    EXPECT_EQ(game.v.JugadorActual, c.giver);
  }
}

TEST_F(Turn, OnePlayerInTheRoundIsPlayingAlone) {
  openBoard(2);
  game.v.NumJugadores = 1;  // two players, the giver sitting out
  trelvok::basExecute::JugadorLoad(game);
  // The text follows NumJugadores, not the two players the board was opened for.
  EXPECT_EQ(board.lblPlayer1.toolTip(), " Jugando solo ");
}
