/*
 * Opens the board over different states of its configuration file and checks what the load leaves
 * in the controls and in game.v. A test first writes the file, or leaves it out, and sets the
 * variables it needs, then calls loadBoard, which closes a board that is already open before
 * showing it again. Settings go by line number, counted from 0 in confWith. Since game.v outlives
 * a reload, values from one load are still there at the next unless the test resets them.
 */
#include <fstream>

#include "LoadFixture.h"
#include "board/basExecute_Estilo.h"
#include "forms/Picture.h"

using forms::MsgAnswer;
using forms::rgb;

namespace {

constexpr forms::Color kWhite = rgb(255, 255, 255);

// A picture file the board can load: the embedded emblem, written out.
std::filesystem::path writePicture(const std::filesystem::path& folder, forms::App& app) {
  auto bytes = app.resource("PICTURE", 204);
  std::filesystem::path file = folder / "fondo.png";
  // Binary mode keeps the image bytes unchanged. The temporary stream closes at the end of this
  // statement, so the file is complete before its path is returned.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return file;
}

}  // namespace

TEST_F(LoadTest, TheStatusLightTellsHowFarTheLoadGot) {
  // prepare runs after the folder has been removed, so each case builds its file state from
  // nothing.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    forms::Color light;
    const char* tip;
  };
  // White covers two outcomes, a missing picture and a missing file, so only the tip tells them
  // apart.
  const Case cases[] = {
      {"every step done", [&] { writeConf(""); }, rgb(0, 0, 255),
       " La personalización se cargó correctamente. "},
      {"the file fails while being read",
       [&] { std::filesystem::create_directories(game.configFile); }, rgb(255, 0, 0),
       " La personalización se cargó incorrectamente. "},
      {"the picture is missing",
       [&] {
         writeConf(confWith({{0, "/no/such/picture.jpg"}}));
       },
       kWhite, "La personalización se cargó sin imágen. "},
      {"no file", [] {}, kWhite, " No existe archivo de guardado. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(game.configFile.parent_path());
    // Without fresh variables, settings read in one case would carry over into the next. The reset
    // has to come before Sonidos is set, or it would wipe that too.
    game.v = trelvok::basVariables{};
    game.v.Sonidos = true;  // so that no file is created by the load
    c.prepare();
    loadBoard();
    EXPECT_EQ(board.lblStatus.backColor(), c.light);
    EXPECT_EQ(board.lblStatus.toolTip(), c.tip);
  }
}

TEST_F(LoadTest, AFailedReadKeepsTheDesignOfEveryLaterStep) {
  std::filesystem::create_directories(game.configFile);  // opens, but cannot be read
  game.v.LineaBlanca = true;
  // Points are switched on in memory, yet the score box stays hidden and Puntos empty, because the
  // steps that use the setting come after the failed read.
  game.v.SistemaPuntos = true;
  loadBoard();
  EXPECT_EQ(board.backColor(), kWhite);
  EXPECT_EQ(board.lblTheme.width(), 6135);
  EXPECT_FALSE(board.lblScore.visible());
  EXPECT_TRUE(game.v.Puntos.isEmpty());
  EXPECT_EQ(board.lblPlayer1.caption(), "");
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(LoadTest, AMissingPictureStillAppliesEverySetting) {
  writeConf(confWith({{0, "/no/such/picture.jpg"}, {5, "1"}, {7, "1"}}));
  loadBoard();
  EXPECT_EQ(board.backColor(), trelvok::kTableroAzul);
  EXPECT_TRUE(board.mnuSounds.checked());
  EXPECT_TRUE(board.Pop5.checked());
  EXPECT_EQ(board.lblTheme.width(), 8295);
  EXPECT_TRUE(board.imgFondo.picture().empty());
}

TEST_F(LoadTest, TheBackgroundPictureIsStretchedUnlessShownAtItsRealSize) {
  // Written once before the loop; each pass rewrites just the configuration that points to it.
  std::filesystem::path picture = writePicture(configDir(), driver.app());
  const forms::Text path = forms::fromPath(picture);
  for (bool realSize : {false, true}) {
    SCOPED_TRACE(realSize);
    writeConf(confWith({{0, path.toUtf8()}, {6, realSize ? "1" : "0"}}));
    loadBoard();
    EXPECT_EQ(board.lblStatus.backColor(), rgb(0, 0, 255));
    EXPECT_EQ(board.imgFondo.picture().widthPixels(), 233);
    EXPECT_EQ(board.imgFondo.stretch(), !realSize);
  }
}

TEST_F(LoadTest, TheFirstStartSwitchesSoundsOnAndCreatesTheFile) {
  loadBoard();
  EXPECT_EQ(confBytes(),
            "\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n");
  EXPECT_TRUE(game.v.Sonidos.isTrue());
  EXPECT_TRUE(board.mnuSounds.checked());
  EXPECT_TRUE(board.Pop5.checked());
  EXPECT_EQ(board.cmdVoz.picture(), board.imgON.picture());
  EXPECT_EQ(board.cmdVoz.toolTip(), " Ocultar Sonidos ");
  EXPECT_EQ(board.lblStatus.toolTip(), " No existe archivo de guardado. ");
  EXPECT_EQ(board.lblPlayer1.caption(), "");  // the name comes only from a read file
  EXPECT_EQ(board.lblTheme.width(), 6135);
}

TEST_F(LoadTest, NoFileWithSoundsAlreadyOnSavesNothing) {
  // The first-start step goes by this flag: as it is already on, nothing is switched on and no
  // file is written.
  game.v.Sonidos = true;  // the file was deleted while the program ran
  loadBoard();
  EXPECT_FALSE(std::filesystem::exists(game.configFile));
  EXPECT_FALSE(board.mnuSounds.checked());  // the marks keep their design
  EXPECT_EQ(board.cmdVoz.picture(), board.imgOFF.picture());
  EXPECT_EQ(board.lblStatus.backColor(), kWhite);
  EXPECT_EQ(board.lblStatus.toolTip(), " No existe archivo de guardado. ");
}

TEST_F(LoadTest, AnEmptyFileAppliesTheDefaults) {
  // A file without a single line still counts as read, so the light turns blue and each missing
  // setting falls back to its default.
  writeConf("");
  loadBoard();
  EXPECT_EQ(game.v.EstiloDiseno, 0);
  for (int i = 1; i <= 42; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(board.lblLetter(i).backColor(), kWhite);
    EXPECT_EQ(board.lblLetter(i).backStyle(), forms::BackStyle::Transparent);
    EXPECT_EQ(board.lblLetter(i).foreColor(), rgb(0, 0, 0));
    EXPECT_EQ(board.lnLetter(i).borderColor(), rgb(0, 0, 0));
  }
  EXPECT_EQ(board.backColor(), kWhite);
  EXPECT_EQ(board.lblStatus.backColor(), rgb(0, 0, 255));
  EXPECT_EQ(board.lblPlayer1.caption(), "JUGADOR 1");
  EXPECT_EQ(game.v.Puntos, 100);
  // 8295 is the theme's full width without the score box; a load that never gets to this step
  // leaves the design width of 6135.
  EXPECT_EQ(board.lblTheme.width(), 8295);
  EXPECT_EQ(board.txtTheme.width(), 8295);
  EXPECT_TRUE(board.menuBarShown());
  EXPECT_EQ(board.height(), 5655);
}

TEST_F(LoadTest, TheScoreBoxShowsOnlyInASoloPointsGame) {
  struct Case {
    bool friends;
    bool survival;
    bool scoreShown;
    bool clearItemShown;
    int themeWidth;
  };
  const Case cases[] = {
      {true, false, false, false, 8295},
      {true, true, false, false, 8295},
      {false, false, true, true, 6135},
      {false, true, true, false, 6135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "friends " << c.friends << " survival " << c.survival);
    // A value other than 100, so that the reset in a game with friends can be seen.
    game.v.Puntos = 250;
    writeConf(confWith({{11, "1"}, {12, c.survival ? "1" : "0"}}));
    game.v.Supervivencia = c.survival;  // a line only ever switches it on
    loadBoard(c.friends ? 2 : 1);
    EXPECT_EQ(board.lblScore.visible(), c.scoreShown);
    EXPECT_EQ(board.shpScore.visible(), c.scoreShown);
    EXPECT_EQ(board.mnuScore.visible(), c.clearItemShown);
    EXPECT_EQ(board.lblTheme.width(), c.themeWidth);
    EXPECT_EQ(board.txtTheme.width(), c.themeWidth);
    if (c.friends) {
      EXPECT_EQ(game.v.Puntos, 100);
    }
  }
}

// PuntosInicialesDados remembers that the 1000 points were granted. While it is set, a reload
// keeps the current score, be it 340 or 0; once it is cleared, the next load grants 1000 again.
TEST_F(LoadTest, SurvivalGrantsItsPointsOnceAfterEachSplash) {
  writeConf(confWith({{11, "1"}, {12, "1"}}));
  loadBoard();
  EXPECT_EQ(game.v.Puntos, 1000);
  EXPECT_EQ(board.lblScore.caption(), "1000");
  EXPECT_TRUE(game.v.PuntosInicialesDados.isTrue());

  game.v.Puntos = 340;
  loadBoard();
  EXPECT_EQ(game.v.Puntos, 340);
  EXPECT_EQ(board.lblScore.caption(), "340");
  EXPECT_EQ(board.lblScore.foreColor(), kWhite);

  // Zero is a real score here and not a missing one: it is kept, and survival shows it in red.
  game.v.Puntos = 0;
  loadBoard();
  EXPECT_EQ(board.lblScore.caption(), "0");
  EXPECT_EQ(board.lblScore.foreColor(), rgb(192, 0, 0));

  game.v.PuntosInicialesDados = false;  // what the splash does
  loadBoard();
  EXPECT_EQ(game.v.Puntos, 1000);
}

// Unset points read as "0" as well, but the red is kept for survival.
TEST_F(LoadTest, ZeroPointsWithoutSurvivalIsNotRed) {
  writeConf(confWith({{11, "1"}}));
  loadBoard();  // Puntos unset
  EXPECT_EQ(board.lblScore.caption(), "0");
  EXPECT_EQ(board.lblScore.foreColor(), kWhite);
}

TEST_F(LoadTest, HiddenMenusOpenTheBoardShorterWithoutItsMenuBar) {
  writeConf(confWith({{15, "1"}}));
  loadBoard();
  // AltoCompleto keeps the full height although the window opens 300 shorter, at 5355.
  EXPECT_EQ(board.AltoCompleto, 5655);
  EXPECT_EQ(board.height(), 5655 - 300);
  EXPECT_FALSE(board.menuBarShown());
  EXPECT_FALSE(board.mnuMenu.visible());
  EXPECT_FALSE(board.mnuOptions.visible());
  EXPECT_FALSE(board.mnuHelp.visible());
  EXPECT_EQ(board.Pop1.caption(), "Mostrar barra de menús");
}

TEST_F(LoadTest, TheMenuMarksFollowTheSettings) {
  writeConf(confWith({{7, "1"}, {8, "1"}, {9, "1"}}));
  loadBoard();
  for (const forms::Menu* item : {&board.mnuSounds, &board.mnuMenuAuto, &board.mnuMenuTime,
                                  &board.Pop5, &board.Pop6, &board.Pop7}) {
    EXPECT_TRUE(item->checked()) << item->name();
  }
  EXPECT_EQ(board.cmdVoz.picture(), board.imgON.picture());
  EXPECT_EQ(board.cmdVoz.toolTip(), " Ocultar Sonidos ");
  // The lines the load read are still in the hidden list.
  EXPECT_EQ(board.List1.listCount(), 16);
  // List entries have the same numbers as the file's lines, so entry 7 is the sounds setting.
  EXPECT_EQ(board.List1.list(7), "1");
}

TEST_F(LoadTest, ClosingAsksBeforeTheWholeGameEnds) {
  writeConf("");
  loadBoard();
  startRound("SOPA");
  driver.type("S");
  // Taken before the first question, to show at the end that closing does not write the file.
  const std::string saved = confBytes();

  // The answer has to be in place before closeBox, since the question comes up during that call.
  driver.messages().answer(MsgAnswer::No);
  driver.closeBox(board);
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  const forms::MessageRequest& asked = driver.messages().shown()[0];
  EXPECT_EQ(asked.text, "Se cerrará todo el juego, ¿Está seguro?");
  EXPECT_EQ(asked.icon, forms::MsgIcon::Question);
  EXPECT_EQ(asked.buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(asked.caption, "Trelvok Zafrine");
  EXPECT_TRUE(board.isLoaded());
  EXPECT_TRUE(board.visible());
  // After "No" the round goes on where it was, with the "S" still uncovered.
  EXPECT_EQ(cells(), "S___");
  EXPECT_FALSE(driver.app().ended());

  driver.messages().answer(MsgAnswer::Yes);
  driver.closeBox(board);
  EXPECT_TRUE(driver.app().ended());
  EXPECT_FALSE(board.isLoaded());
  // The count includes the first question, so 2 means that the second close asked exactly once.
  EXPECT_EQ(driver.messages().shown().size(), 2u);
  EXPECT_EQ(confBytes(), saved);
}

TEST_F(LoadTest, TheProgramClosesTheBoardWithoutAsking) {
  writeConf("");
  loadBoard();
  // The flag has to be set before unload, which would otherwise bring up the question.
  game.v.SalirSinPreguntar = true;
  driver.run([&] { board.unload(); });
  EXPECT_FALSE(board.isLoaded());
  EXPECT_TRUE(driver.messages().shown().empty());
}
