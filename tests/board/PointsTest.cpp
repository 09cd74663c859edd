#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "BoardFixture.h"
#include "board/ConfFile.h"

using forms::rgb;

namespace {

constexpr forms::Color kWhite = rgb(255, 255, 255), kDanger = rgb(192, 0, 0);

// A solo board with sounds off, the points system and survival as asked.
struct Points : BoardTest {
  void openPointsBoard(bool survival = false, bool points = true) {
    trelvok::ConfLines lines;
    for (std::size_t i = 2; i < trelvok::conf_line::Count; ++i)
      lines[i] = "0";
    lines[11] = points ? "1" : "0";
    lines[12] = survival ? "1" : "0";
    ASSERT_TRUE(trelvok::writeConfLines(game.configFile, lines));
    openBoard();
  }
  // A round of the phrase, played with these typed characters.
  void play(const char* phrase, const char* typed) {
    startRound(phrase);
    openKeyboard();
    driver.type(typed);
  }
  bool counting() { return board.tmrScore.isRunning(); }
  std::string score() { return board.lblScore.caption().toUtf8(); }
};

struct RoundCase {
  const char* phrase;
  const char* typed;
  const char* caption;
  int change;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << '"' << c.phrase << "\" typed \"" << c.typed << "\" gives " << c.caption;
}

std::string roundCaseName(const testing::TestParamInfo<RoundCase>& c) {
  return (c.param.change > 0 ? "Gain" : "Loss") + std::to_string(std::abs(c.param.change));
}

class PointsOfARound : public Points, public testing::WithParamInterface<RoundCase> {};

}  // namespace

// A win adds 100 x cells / (strikes + 1), a death takes 1000 - found x 1000
// / cells, both rounded with halves to the even neighbour; the label then
// counts one point per tick to the new score.
TEST_P(PointsOfARound, ChangeTheScoreAndCountToIt) {
  const RoundCase& c = GetParam();
  openPointsBoard();
  game.v.Puntos = 5000;
  play(c.phrase, c.typed);

  EXPECT_EQ(board.caption(), c.caption);
  EXPECT_EQ(game.v.Puntos, 5000 + c.change);
  driver.advance(1);
  EXPECT_EQ(score(), c.change > 0 ? "5001" : "4999");
  EXPECT_FALSE(board.cmdGame.enabled());
  EXPECT_FALSE(board.mnuMenuNew.enabled());

  driver.advance(std::abs(c.change) - 1);
  EXPECT_EQ(score(), std::to_string(5000 + c.change));
  EXPECT_TRUE(counting());
  driver.advance(1);  // the next tick finds the two equal and ends the count
  EXPECT_FALSE(counting());
  EXPECT_TRUE(board.cmdGame.enabled());
  EXPECT_TRUE(board.mnuMenuNew.enabled());
  EXPECT_TRUE(board.cmdGame.hasFocus());
  EXPECT_EQ(board.Errores, 0);
  EXPECT_EQ(board.caption(), c.caption);  // the banner stays until the next new game
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PointsOfARound,
    testing::Values(RoundCase{"SOPA DE HONGOS", "SOPADEHNG", "TRELVOK ZAFRINE (+1200)", 1200},
                    RoundCase{"SOPA DE HONGOS", "XYZSOPADEHNG", "TRELVOK ZAFRINE (+300)", 300},
                    RoundCase{"ABCDE", "FGHIJKLABCDE", "TRELVOK ZAFRINE (+62)", 62},
                    RoundCase{"ABC", "DEFGHIJABC", "TRELVOK ZAFRINE (+38)", 38},
                    RoundCase{"ABCDEFGHIJKLMNOP", "AQRSTUVWX", "TRELVOK ZAFRINE (-938)", -938},
                    RoundCase{"ABCDEFGHIJKLMNOP", "ABCQRSTUVWX", "TRELVOK ZAFRINE (-812)", -812},
                    RoundCase{"ABCDEFGHIJKLMNOP", "QRSTUVWX", "TRELVOK ZAFRINE (-1000)", -1000}),
    roundCaseName);

TEST_F(Points, ALossLargerThanTheScoreStopsAtZeroAndShowsTheWholeLoss) {
  openPointsBoard();
  game.v.Puntos = 200;
  play("ABCDEFGHIJKLMNOP", "ABCDQRSTUVWX");  // 4 of 16 found: 750

  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE (-750)");
  EXPECT_EQ(game.v.Puntos, 0);
  driver.advance(1);
  EXPECT_EQ(score(), "199");
  driver.advance(199);
  EXPECT_EQ(score(), "0");
  driver.advance(1);
  EXPECT_FALSE(counting());
  EXPECT_EQ(score(), "0");
}

TEST_F(Points, SurvivalStartsAt1000TurnsRedAt500AndRefusesToPlayAtZero) {
  openPointsBoard(true);
  EXPECT_EQ(game.v.Puntos, 1000);
  EXPECT_EQ(score(), "1000");
  EXPECT_TRUE(board.lblScore.visible());
  EXPECT_FALSE(board.mnuScore.visible());  // no "Borrar puntos" in survival

  play("ABCDEFGHIJKLMNOP", "QRSTUVWX");
  driver.advance(499);
  EXPECT_EQ(score(), "501");
  EXPECT_EQ(board.lblScore.foreColor(), kWhite);
  driver.advance(1);
  EXPECT_EQ(score(), "500");
  EXPECT_EQ(board.lblScore.foreColor(), kDanger);
  driver.advance(501);
  EXPECT_FALSE(counting());
  EXPECT_EQ(score(), "0");

  driver.click(board.cmdGame);  // "NUEVO JUEGO"
  driver.click(board.cmdGame);  // "JUGAR"
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].caption, "No puedes jugar sin puntos");
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
}

TEST_F(Points, ClearingThePointsDuringACountEndsItAtTheNextTick) {
  openPointsBoard();
  ASSERT_TRUE(board.mnuScore.visible());
  game.v.Puntos = 0;
  play("SOPA DE HONGOS", "SOPADEHNG");
  driver.advance(5);
  EXPECT_EQ(score(), "5");

  driver.clickMenu(board, "mnuScore");
  EXPECT_EQ(score(), "0");
  EXPECT_EQ(game.v.Puntos, 0);
  EXPECT_EQ(game.v.PuntosMostrados, 0);
  driver.advance(1);
  EXPECT_FALSE(counting());
  EXPECT_EQ(score(), "0");
  EXPECT_TRUE(board.cmdGame.enabled());
}

// A points step that cannot be computed or stored gives a gift instead,
// and the count shows it like any gain, also after a death.
TEST_F(Points, AFailedDeathStepGivesTheGiftOf1500AndCountsItUp) {
  openPointsBoard();
  game.v.Puntos = 100;
  driver.run([&] {
    game.v.NumLetras = 0;  // nothing to divide by
    board.Aciertos = 0;
    board.Errores = 8;
    board.PuntosMuerte();
  });

  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].text,
            "Hubo un problema en el cálculo de puntos, como disculpa recibe 1500 puntos de "
            "regalo. Disculpa las molestias.");
  EXPECT_EQ(driver.messages().shown()[0].icon, forms::MsgIcon::Information);
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE (+1500 de regalo)");
  EXPECT_EQ(game.v.Puntos, 1600);
  driver.advance(1);
  EXPECT_EQ(score(), "101");
  driver.advance(1500);
  EXPECT_EQ(score(), "1600");
  driver.advance(1);
  EXPECT_FALSE(counting());
}

TEST_F(Points, AGainBeyondTheLargestScoreGivesTheGiftOf3000WithinRange) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  openPointsBoard();
  game.v.Puntos = kMax - 10;
  play("SOPA DE HONGOS", "SOPADEHNG");

  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].text,
            "Hubo un problema en el cálculo de puntos, como disculpa recibe 3000 puntos de "
            "regalo. Disculpa las molestias.");
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE (+3000 de regalo)");
  EXPECT_EQ(game.v.Puntos, kMax);
  driver.advance(11);
  EXPECT_EQ(score(), std::to_string(kMax));
  EXPECT_FALSE(counting());
}

TEST_F(Points, WithoutThePointsSystemARoundChangesNothing) {
  openPointsBoard(false, false);
  play("SOPA DE HONGOS", "SOPADEHNG");
  EXPECT_EQ(board.caption(), "TRELVOK ZAFRINE");
  EXPECT_EQ(game.v.Puntos, 100);
  EXPECT_FALSE(counting());
  EXPECT_FALSE(board.lblScore.visible());
}

// The grant comes once after each splash: "Reiniciar" runs the splash again,
// "Volver al menú" does not.
TEST_F(Points, SurvivalGrantsItsPointsAgainOnlyAfterASplash) {
  openPointsBoard(true);
  game.v.Puntos = 300;

  driver.clickMenu(board, "mnuMenuBack");
  driver.type("1");
  ASSERT_TRUE(board.isLoaded());
  EXPECT_EQ(game.v.Puntos, 300);
  EXPECT_EQ(score(), "300");

  driver.clickMenu(board, "mnuReBoot");
  driver.advance(2000);  // the splash hands over to the start menu
  driver.type("1");
  ASSERT_TRUE(board.isLoaded());
  EXPECT_EQ(game.v.Puntos, 1000);
  EXPECT_EQ(score(), "1000");
}
