/*
 * Follows a sound from the game event that queues it to the moment it plays. An event puts a code
 * in SonidoPendiente and starts tmrSound; the tick 50 ms later plays the matching sound, empties
 * the slot and stops the timer. The slot holds one code, so a later event replaces an earlier one.
 * With sounds off no tick comes and the code stays in the slot.
 */
#include <vector>

#include "LoadFixture.h"

namespace {

// These are the ids that playedSounds() reports, not the codes held in SonidoPendiente: the start
// sound is code 2 there and 102 here.
constexpr int kAviso = 101, kInicio = 102, kMuerte = 103, kFallo = 104, kSalvado = 105,
              kAcierto = 106;

struct Sounds : LoadTest {
  void SetUp() override {
    writeConf(confWith({{7, "1"}}));
    loadBoard();
  }
  // One character, then the 50 ms until the pending sound's tick.
  void play(const char* character) {
    driver.type(character);
    driver.advance(50);
  }
};

}  // namespace

// A letter that ends the round plays the ending's sound in place of its own: A completes "SOPA"
// and gives kSalvado, not kAcierto. The seventh miss gives the warning and the eighth the death.
TEST_F(Sounds, EachEventPlaysItsSoundOnce) {
  struct Step {
    const char* character;
    int sound;
  };
  // A won round, then a lost one.
  const Step won[] = {
      {"S", kAcierto}, {"X", kFallo}, {"O", kAcierto}, {"P", kAcierto}, {"A", kSalvado}};
  const Step lost[] = {{"B", kFallo}, {"C", kFallo}, {"D", kFallo}, {"E", kFallo},
                       {"F", kFallo}, {"G", kFallo}, {"H", kAviso}, {"I", kMuerte}};
  for (const auto& round : {std::vector<Step>(std::begin(won), std::end(won)),
                            std::vector<Step>(std::begin(lost), std::end(lost))}) {
    // The first pass finds "JUGAR" and skips this; the second must first clear the round that was
    // just won.
    if (board.cmdGame.caption() == "NUEVO JUEGO") driver.click(board.cmdGame);
    startRound("SOPA");
    driver.advance(50);
    driver.advance(200);  // the keyboard opens after the start sound
    std::vector<int> expected = {kInicio};
    for (const Step& step : round) {
      SCOPED_TRACE(step.character);
      play(step.character);
      expected.push_back(step.sound);
      EXPECT_EQ(playedSounds(), expected);
      EXPECT_EQ(game.v.SonidoPendiente, 0);
      EXPECT_FALSE(board.tmrSound.isRunning());
    }
    // The expected list starts again with kInicio in each round, so the record has to be emptied
    // too.
    driver.sound().clear();
  }
}

TEST_F(Sounds, TheKeyboardOpensOnlyAfterTheStartSound) {
  struct AtPlay {
    bool opening;
    int height;
  };
  std::vector<AtPlay> seen;
  // Runs inside the play call, so it records the board's state at the moment the sound starts.
  driver.sound().onPlay([&](std::span<const std::uint8_t>) {
    seen.push_back({board.tmrOpen.isRunning(), board.height()});
    driver.skip(1100);  // the player holds the thread until the sound ends
  });
  startRound("SOPA");
  EXPECT_TRUE(board.tmrSound.isRunning());
  EXPECT_FALSE(board.tmrOpen.isRunning());

  driver.advance(50);
  ASSERT_EQ(playedSounds(), std::vector<int>{kInicio});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].opening);  // switched on before the sound
  EXPECT_EQ(seen[0].height, 5655);
  // 50 ms until the sound's tick plus the 1100 ms the sound holds the thread.
  EXPECT_EQ(driver.clock().nowMs(), 1150);
  EXPECT_EQ(board.height(), 5655);  // no tick ran while the sound played

  // The 1100 ms would have had room for 110 opening ticks, but the missed ones are not made up:
  // the board grows by a single step of 60.
  driver.advance(0);  // the opening's first tick, overdue once the sound ended
  EXPECT_EQ(board.height(), 5655 + 60);
  driver.advance(200);
  EXPECT_TRUE(board.Frame1.visible());
}

TEST_F(Sounds, OnlyTheLaterOfTwoCodesWithinATickPlays) {
  startRound("SOPA");
  driver.advance(250);
  driver.sound().clear();
  driver.type("X");  // a miss
  driver.advance(20);
  driver.type("S");  // a hit, before the miss's sound
  driver.advance(50);
  EXPECT_EQ(playedSounds(), std::vector<int>{kAcierto});
  // The extra wait shows that the miss's sound was dropped, not merely delayed.
  driver.advance(500);
  EXPECT_EQ(playedSounds().size(), 1u);
}

TEST_F(Sounds, ATickWithoutAKnownCodePlaysNothingAndEmptiesTheSlot) {
  for (int code : {0, 7, -1}) {
    game.v.SonidoPendiente = code;
    // The timer is switched on by hand, so the tick meets exactly the code set above.
    driver.run([&] { board.tmrSound.setEnabled(true); });
    driver.advance(50);
    EXPECT_TRUE(driver.sound().played().empty()) << code;
    EXPECT_EQ(game.v.SonidoPendiente, 0);
    EXPECT_FALSE(board.tmrSound.isRunning());
  }
}

TEST_F(LoadTest, WithSoundsOffTheRoundStartsSilentlyAndTheCodeStaysPending) {
  writeConf("");
  loadBoard();
  startRound("SOPA");
  // The opening needs 18 ticks of 10 ms, 180 ms in all, and does not wait for a sound here.
  driver.advance(200);
  EXPECT_TRUE(board.Frame1.visible());
  EXPECT_TRUE(driver.sound().played().empty());
  EXPECT_EQ(game.v.SonidoPendiente, 2);
}

TEST_F(LoadTest, EachWayOfSwitchingTurnsSoundsOnAndOffAndSavesEachTime) {
  writeConf("");
  loadBoard();
  const std::function<void()> ways[] = {
      [&] { driver.click(board.cmdVoz); },
      [&] { driver.clickMenu(board, "mnuSounds"); },
      [&] { driver.clickMenu(board, "Pop5"); },
  };
  for (const auto& toggle : ways) {
    game.v.SonidoPendiente = 4;  // the switch neither plays nor clears it
    toggle();
    EXPECT_TRUE(game.v.Sonidos.isTrue());
    EXPECT_EQ(board.cmdVoz.picture(), board.imgON.picture());
    EXPECT_EQ(board.cmdVoz.toolTip(), " Ocultar Sonidos ");
    EXPECT_TRUE(board.mnuSounds.checked());
    EXPECT_TRUE(board.Pop5.checked());
    EXPECT_EQ(confBytes(), confWith({{2, "0"}, {7, "1"}, {10, "0"}, {14, "JUGADOR 1"}}));

    toggle();
    EXPECT_FALSE(game.v.Sonidos.isTrue());
    EXPECT_EQ(board.cmdVoz.picture(), board.imgOFF.picture());
    EXPECT_EQ(board.cmdVoz.toolTip(), " Mostrar Sonidos ");
    EXPECT_FALSE(board.mnuSounds.checked());
    EXPECT_FALSE(board.Pop5.checked());
    EXPECT_EQ(confBytes(), confWith({{2, "0"}, {10, "0"}, {14, "JUGADOR 1"}}));

    EXPECT_EQ(game.v.SonidoPendiente, 4);
    EXPECT_FALSE(board.tmrSound.isRunning());
  }
  EXPECT_TRUE(driver.sound().played().empty());
}
