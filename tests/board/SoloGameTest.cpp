#include <string>

#include "LoadFixture.h"
#include "setup/frmWord2.h"

using forms::rgb;
using forms::Text;
using forms::Variant;

namespace {

struct SoloGame : LoadTest {
  trelvok::frmWord2& dialog = game.form<trelvok::frmWord2>();

  // "JUGAR", then the dialog's OK (or its own, once automatic phrases are
  // on): the round starts on a drawn phrase.
  void startDrawnRound() {
    ASSERT_EQ(board.cmdGame.caption(), "JUGAR");
    driver.click(board.cmdGame);
    ASSERT_TRUE(dialog.visible());
    ASSERT_FALSE(board.enabled());
    driver.advance(300);
    if (dialog.isLoaded()) driver.click(dialog.cmdOk);
    ASSERT_FALSE(dialog.isLoaded());
    ASSERT_TRUE(board.enabled());
    ASSERT_EQ(board.cmdGame.caption(), "NUEVO JUEGO");
    driver.advance(300);  // start sound, then the keyboard opening
  }

  // Types characters one by one until the round ends; each one's sound
  // plays before the next.
  void typeUntilTheEnd(const std::string& characters) {
    for (std::size_t i = 0; i < characters.size() && board.RondaEnCurso(); ++i) {
      driver.type(Text(characters.substr(i, 1).c_str()));
      driver.advance(60);
    }
  }

  // The phrase's characters once each, then the letters it lacks.
  std::string hitsOf(const Text& phrase) {
    std::string hits;
    for (std::size_t i = 0; i < phrase.length(); ++i) {
      std::string c = phrase.at(i).toUtf8();
      if (c != " " && hits.find(c) == std::string::npos) hits += c;
    }
    return hits;
  }
  std::string missesOf(const Text& phrase) {
    std::string misses;
    for (char c = 'A'; c <= 'Z'; ++c) {
      if (phrase.find(Text(std::string(1, c).c_str())) == Text::npos) misses += c;
    }
    return misses;
  }
};

}  // namespace

TEST_F(SoloGame, RoundsFollowOneAnotherAndTheSettingsSurviveAReload) {
  writeConf(confWith({{2, "2"}, {7, "1"}, {10, "5"}, {11, "1"}, {14, "ANA"}}));
  driver.random().script({0.05, 0.37, 0.61, 0.93, 0.22, 0.48, 0.74});
  loadBoard();
  ASSERT_EQ(board.lblStatus.backColor(), rgb(0, 0, 255));
  EXPECT_EQ(board.lblPlayer1.caption(), "ANA");

  std::vector<Text> phrases;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE(round);
    startDrawnRound();
    const Text phrase = game.v.Frase.text();
    phrases.push_back(phrase);
    EXPECT_EQ(board.lblTheme.caption(), game.v.TemaFrase.text());
    const bool win = round % 2 == 1;
    typeUntilTheEnd(win ? hitsOf(phrase) : missesOf(phrase));
    EXPECT_EQ(board.lblGame.caption(), win ? "¡SALVADO!" : "¡MUERTO!");
    EXPECT_EQ(board.Errores, win ? 0 : 8);
    driver.sound().clear();
    driver.advance(3000);  // the score counts to its new value
    EXPECT_TRUE(board.cmdGame.enabled());
    EXPECT_GE(game.v.Puntos, 0);
    driver.click(board.cmdGame);  // "NUEVO JUEGO"
  }
  // Two phrases in a row under the same theme switched automatic phrases
  // on; later dialogs pressed their own OK.
  EXPECT_TRUE(game.v.FraseAuto.isTrue());
  EXPECT_TRUE(board.mnuMenuAuto.checked());
  EXPECT_NE(phrases.front(), phrases.back());

  // Forget the settings in memory: the reload must bring them back from
  // the file.
  const Variant points = game.v.Puntos;
  game.v.EstiloDiseno = Variant();
  game.v.Sonidos = false;
  game.v.FraseAuto = false;
  game.v.SistemaPuntos = false;
  game.v.NombreSolo = Variant();
  game.v.NumTema = Variant();
  loadBoard();
  EXPECT_EQ(board.lblStatus.backColor(), rgb(0, 0, 255));
  EXPECT_EQ(game.v.EstiloDiseno, 2);
  EXPECT_EQ(board.lblLetter(15).backColor(), rgb(0, 0, 255));
  EXPECT_TRUE(board.mnuSounds.checked());
  EXPECT_EQ(board.cmdVoz.picture(), board.imgON.picture());
  EXPECT_TRUE(board.Pop6.checked());
  EXPECT_EQ(game.v.NumTema, 5);
  EXPECT_EQ(board.lblPlayer1.caption(), "ANA");
  EXPECT_TRUE(board.lblScore.visible());
  EXPECT_EQ(game.v.Puntos, points);
  EXPECT_EQ(board.lblScore.caption(), points.text());
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
}
