/*
 * Drives the players dialog through the board and checks what it shows, stores and saves. Names
 * travel from `game.v` into the boxes when the dialog opens, and back to `game.v`, the board's
 * label and the configuration file when it is accepted with "GUARDAR" or with Enter on the last
 * shown row. A test seeds the variables and the file through openBoard, which has to run before
 * openDialog because the dialog opens from the board's menu. The variables outlive the dialog, so
 * a test can open it several times and see what an earlier opening left behind.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/frmTvkZf.h"
#include "setup/frmNames.h"

using forms::rgb;
using forms::Text;
using trelvok::frmNames;
using trelvok::frmTvkZf;

namespace {

// Box colours, as text on background: a placeholder at rest is grey on white, the focused box
// white on blue, and the box under the pointer white on green. Blue is also the background of
// cmdOk under the pointer.
constexpr forms::Color kGrey = rgb(192, 192, 192);
constexpr forms::Color kBlue = rgb(0, 80, 230);
constexpr forms::Color kGreen = rgb(20, 180, 30);
constexpr forms::Color kWhite = forms::colors::white;

// Gives "JUGADOR 3" for row 3. A box holding this default name empties on focus, where a real name
// such as "BETO" stays.
Text placeholder(int row) {
  return Text(("JUGADOR " + std::to_string(row)).c_str());
}

// A board on screen for one player alone or friends taking turns, with the
// names the splash gives; the players dialog opens from its menu.
class NamesTest : public GameTest {
 protected:
  // Sets the variables before the board is shown, since showing it loads the configuration and
  // fills its labels. All nine names are filled even for a smaller round, so that a test can check
  // that the rows beyond it stay untouched.
  void openBoard(int players, const char* soloName = "JUGADOR 1") {
    game.v.ModoAmigos = players > 1;
    game.v.NumJugadores = players;
    game.v.TotalJugadores = players;
    game.v.JugadoresSinAutor = players - 1;
    game.v.JugadorActual = 1;
    for (int i = 1; i <= 9; ++i)
      game.v.Jugadores[static_cast<std::size_t>(i)] = placeholder(i);
    // A saved configuration, so that the load does not switch the sounds on.
    std::filesystem::create_directories(game.configFile.parent_path());
    std::ofstream(game.configFile, std::ios::binary) << "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                                     << "\r\n\r\n\r\n\r\n"
                                                     << soloName << "\r\n\r\n";
    driver.run([&] { board.show(); });
  }
  void openDialog() { driver.clickMenu(board, "mnuNames"); }
  void enter() { driver.typeCode(forms::key::enter); }
  void setName(int row, const char* name) {
    game.v.Jugadores[static_cast<std::size_t>(row)] = Text(name);
  }
  std::string name(int row) {
    return game.v.Jugadores[static_cast<std::size_t>(row)].text().toUtf8();
  }
  std::string box(int row) { return dialog.txtPlayer(row).text().toUtf8(); }
  // Drops one line per pass, so `line` counts from 0 and the file must hold at least that many
  // line ends. The bytes are decoded from code page 1252, which lets accented names be compared as
  // UTF-8.
  std::string savedLine(int line) {
    std::ifstream in(game.configFile, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string bytes = all.str();
    for (int i = 0; i < line; ++i)
      bytes = bytes.substr(bytes.find("\r\n") + 2);
    return Text::fromCp1252(bytes.substr(0, bytes.find("\r\n"))).toUtf8();
  }
  // The dialog closed and handed the board back, ready for input.
  void expectBoardBack() {
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(board.enabled());
    EXPECT_TRUE(board.isActive());
  }

  // Both references name the same form objects for the whole test: closing the dialog unloads it,
  // and the next opening loads that object again.
  frmTvkZf& board = game.form<frmTvkZf>();
  frmNames& dialog = game.form<frmNames>();
};

}  // namespace

TEST_F(NamesTest, TheDialogShowsOneRowAloneOrOneRowPerPlayerOfTheRound) {
  struct Case {
    bool friends;
    int players;  // in the round
    // Each further row moves the buttons down by 600, so their top is 720 + 600 * (players - 1),
    // which gives 5520 for nine. The height is 1215 more: 5520 + 1215 = 6735.
    int buttonsTop;
    int height;
  } cases[] = {
      {false, 1, 720, 1935},
      {true, 2, 1320, 2535},
      {true, 9, 5520, 6735},
      {true, 1, 720, 1935},  // two players while the phrase-giver sits out
  };
  openBoard(2);
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.players) + (c.friends ? " friends" : " alone");
    // Changing the variables between openings is enough, because the dialog lays out its rows from
    // them on each load.
    game.v.ModoAmigos = c.friends;
    game.v.NumJugadores = c.players;
    openDialog();
    ASSERT_TRUE(dialog.visible()) << label;
    EXPECT_FALSE(board.enabled()) << label;
    EXPECT_EQ(dialog.caption().toUtf8(), "JUGADORES:");
    EXPECT_EQ(dialog.clientWidth(), 4695);
    for (int row = 1; row <= 9; ++row) {
      EXPECT_EQ(dialog.Frame(row).visible(), row <= c.players) << label << " row " << row;
    }
    EXPECT_EQ(dialog.cmdOk.top(), c.buttonsTop) << label;
    EXPECT_EQ(dialog.cmdChange.top(), c.buttonsTop) << label;
    EXPECT_EQ(dialog.height(), c.height) << label;
    // The board stays disabled while the dialog is up, so the dialog has to close before the next
    // pass can use the menu.
    driver.closeBox(dialog);
    expectBoardBack();
  }
}

TEST_F(NamesTest, EveryWayOfTheBoardOpensTheDialogOverTheDisabledBoard) {
  struct Way {
    const char* name;
    std::function<void()> open;
  } ways[] = {
      {"menu", [this] { openDialog(); }},
      {"pop-up", [this] { driver.clickMenu(board, "Pop8"); }},
      {"Ctrl+J", [this] { driver.press(forms::key::letter('J'), forms::shift::ctrl); }},
      {"double click", [this] { driver.doubleClick(board.lblPlayer1); }},
  };
  openBoard(3);
  for (const Way& way : ways) {
    way.open();
    EXPECT_TRUE(dialog.visible()) << way.name;
    EXPECT_TRUE(dialog.isActive()) << way.name;
    EXPECT_FALSE(board.enabled()) << way.name;
    driver.closeBox(dialog);
    expectBoardBack();
  }
  // The first click of the double click passed the turn.
  EXPECT_EQ(game.v.JugadorActual, 2);
}

TEST_F(NamesTest, TheSoloBoxHasTheFocusAtOnceAndEmptiesOnlyThePlaceholder) {
  openBoard(1, "ANA");
  // The first friend gets another name than the solo player, so that the text in the box tells
  // which of the two was read.
  setName(1, "BETO");
  openDialog();
  EXPECT_TRUE(dialog.txtPlayer(1).hasFocus());
  EXPECT_EQ(box(1), "ANA");  // the solo name, not the first friend
  EXPECT_EQ(dialog.txtPlayer(1).foreColor(), kWhite);
  EXPECT_EQ(dialog.txtPlayer(1).backColor(), kBlue);
  driver.closeBox(dialog);

  // Written straight to the variable while the dialog is closed; the next opening takes it from
  // there.
  game.v.NombreSolo = Text("JUGADOR 1");
  openDialog();
  EXPECT_EQ(box(1), "");
  enter();  // Enter in the one box saves at once
  expectBoardBack();
  EXPECT_EQ(game.v.NombreSolo, Text("JUGADOR 1"));
  EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), "JUGADOR 1");
}

TEST_F(NamesTest, TabGoesFromTheFirstNameToTheButtonsAndThenDownTheRows) {
  openBoard(3);
  openDialog();
  std::vector<std::string> order{dialog.activeControl()->name()};
  for (int i = 0; i < 7; ++i) {
    driver.press(forms::key::tab);
    const forms::Control* c = dialog.activeControl();
    // Row controls share one name and differ by index, so the index is appended when it is above
    // 0: the tick of row 1 reads "Check1", while a button keeps its plain name. The first entry is
    // stored without its index, hence the bare "txtPlayer".
    order.push_back(c->name() + (c->index() > 0 ? std::to_string(c->index()) : ""));
  }
  EXPECT_THAT(order, testing::ElementsAre("txtPlayer", "cmdOk", "Check1", "cmdChange", "txtPlayer2",
                                          "Check2", "txtPlayer3", "Check3"));
}

TEST_F(NamesTest, APlaceholderEmptiesOnFocusAndComesBackWhenTheBoxIsLeftEmpty) {
  openBoard(3);
  setName(2, "BETO");
  openDialog();
  EXPECT_EQ(box(1), "");
  driver.click(dialog.txtPlayer(2));
  EXPECT_EQ(box(1), "JUGADOR 1");
  EXPECT_EQ(dialog.txtPlayer(1).foreColor(), kGrey);
  EXPECT_EQ(dialog.txtPlayer(1).backColor(), kWhite);
  EXPECT_EQ(box(2), "BETO");  // a real name stays when focused
  driver.click(dialog.txtPlayer(3));
  EXPECT_EQ(box(3), "");
  // One character typed and erased leaves the box edited but empty. The placeholder still comes
  // back, so what counts is the content on leaving, not whether the box was touched.
  driver.type("C");
  driver.typeCode(forms::key::backspace);
  driver.click(dialog.txtPlayer(1));
  EXPECT_EQ(box(3), "JUGADOR 3");
  EXPECT_EQ(box(1), "");
  driver.type("ANA");
  driver.click(dialog.txtPlayer(2));
  EXPECT_EQ(box(1), "ANA");
  EXPECT_EQ(name(1), "JUGADOR 1");  // nothing is stored before "GUARDAR"
}

TEST_F(NamesTest, EnterWalksDownTheShownRowsAndSavesOnTheLast) {
  openBoard(3, "SOLO");
  // Moves the turn off player 1, so that the label check after saving proves that the current
  // player's name is shown and not just the first one.
  driver.click(board.lblPlayer1);  // player 2's turn
  openDialog();
  driver.type("ANA");
  enter();
  EXPECT_TRUE(dialog.txtPlayer(2).hasFocus());
  driver.type("BETO");
  enter();
  EXPECT_TRUE(dialog.txtPlayer(3).hasFocus());
  EXPECT_EQ(box(3), "");
  // Saved while the emptied placeholder still has the focus: the player
  // keeps the placeholder rather than an empty name.
  enter();
  expectBoardBack();
  EXPECT_EQ(name(1), "ANA");
  EXPECT_EQ(name(2), "BETO");
  EXPECT_EQ(name(3), "JUGADOR 3");
  // Rows 4 to 9 were hidden, and saving must not overwrite their stored names.
  for (int row = 4; row <= 9; ++row)
    EXPECT_EQ(name(row), placeholder(row).toUtf8());
  EXPECT_EQ(game.v.NombreSolo, Text("SOLO"));
  EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), "BETO");
  EXPECT_EQ(board.lblPlayer1.toolTip().toUtf8(), " 3 Jugadores están jugando ");
}

TEST_F(NamesTest, AtMostTwoTicksAndTheSwapExchangesTheirNames) {
  openBoard(4);
  setName(1, "ANA");
  setName(3, "CARLA");
  openDialog();
  driver.click(dialog.Check(1));
  driver.click(dialog.cmdChange);  // one tick: nothing to exchange
  EXPECT_EQ(box(1), "ANA");
  driver.click(dialog.Check(3));
  driver.click(dialog.Check(2));  // a third tick is taken back at once
  EXPECT_EQ(dialog.Check(1).value(), 1);
  EXPECT_EQ(dialog.Check(2).value(), 0);
  EXPECT_EQ(dialog.Check(3).value(), 1);

  driver.click(dialog.cmdChange);
  EXPECT_EQ(box(1), "CARLA");
  EXPECT_EQ(box(3), "ANA");
  EXPECT_EQ(dialog.Check(1).value(), 1);  // the ticks stay
  // With the same two ticks, a second press swaps the names back. The third press below leaves the
  // boxes exchanged, so the stored "ANA" then differs from box 1, which holds "CARLA".
  driver.click(dialog.cmdChange);
  EXPECT_EQ(box(1), "ANA");
  driver.click(dialog.cmdChange);
  EXPECT_EQ(name(1), "ANA");  // not stored yet

  driver.closeBox(dialog);  // the close box stores nothing
  expectBoardBack();
  EXPECT_EQ(name(1), "ANA");
  EXPECT_EQ(name(3), "CARLA");

  openDialog();
  // The ticks start cleared on a new opening. Had 1 and 3 stayed ticked, these clicks would clear
  // them and the swap would find nothing to exchange.
  driver.click(dialog.Check(1));
  driver.click(dialog.Check(3));
  driver.click(dialog.cmdChange);
  driver.click(dialog.cmdOk);
  EXPECT_EQ(name(1), "CARLA");
  EXPECT_EQ(name(3), "ANA");
  EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), "CARLA");
}

TEST_F(NamesTest, GuardarStoresTheSoloNameShowsItAndSavesIt) {
  openBoard(1);
  openDialog();
  // The limit counts characters, not UTF-8 bytes: "ÑANDÚ" is 5, the space 1, "¡Olé!" 5 and the
  // next space 1, which makes 12 and leaves room for the digits 1 to 6.
  driver.type("ÑANDÚ ¡Olé! 12345678901234");  // any character, at most 18
  driver.click(dialog.cmdOk);
  expectBoardBack();
  EXPECT_EQ(game.v.NombreSolo.text().toUtf8(), "ÑANDÚ ¡Olé! 123456");
  EXPECT_EQ(name(1), "JUGADOR 1");  // the friends' first name is not touched
  EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), "ÑANDÚ ¡Olé! 123456");
  EXPECT_EQ(savedLine(14), "ÑANDÚ ¡Olé! 123456");
}

TEST_F(NamesTest, AFailingSaveIsReportedAndTheNamesAreKeptAllTheSame) {
  openBoard(2);
  namespace fs = std::filesystem;
  // Puts a plain file where the folder was, so the configuration file cannot be created below it.
  // This comes after openBoard, which needs the real folder for its own file.
  const fs::path folder = game.configFile.parent_path();
  fs::remove_all(folder);
  std::ofstream(folder) << "not a folder";
  openDialog();
  driver.type("ANA");
  driver.click(dialog.cmdOk);
  // Stops the test here when no message came, as the next line reads element 0.
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].text, Text("No se pudo guardar, intente más tarde."));
  expectBoardBack();
  EXPECT_EQ(name(1), "ANA");
  EXPECT_EQ(board.lblPlayer1.caption().toUtf8(), "ANA");
}

TEST_F(NamesTest, TheNameUnderThePointerTurnsGreenAndGuardarBlue) {
  openBoard(3);
  openDialog();
  // Pairs the text colour with the background colour, in that order.
  auto colours = [&](int row) {
    return std::pair{dialog.txtPlayer(row).foreColor(), dialog.txtPlayer(row).backColor()};
  };
  driver.hover(dialog.cmdOk);
  EXPECT_EQ(dialog.cmdOk.backColor(), kBlue);
  driver.hover(dialog.txtPlayer(2));
  EXPECT_EQ(dialog.cmdOk.backColor(), kWhite);
  EXPECT_EQ(colours(2), std::pair(kWhite, kGreen));
  driver.hover(dialog.txtPlayer(1));  // the focused box keeps its blue
  EXPECT_EQ(colours(1), std::pair(kWhite, kBlue));
  driver.hover(dialog.cmdOk);
  EXPECT_EQ(colours(2), std::pair(kGrey, kWhite));
  EXPECT_EQ(colours(1), std::pair(kWhite, kBlue));
  driver.hover(dialog.txtPlayer(3));
  // The earlier changes came from the pointer entering another control; here it enters none, and
  // the highlight has to go all the same.
  driver.moveTo(dialog, 60, 60);  // the background around the rows
  EXPECT_EQ(colours(3), std::pair(kGrey, kWhite));
  EXPECT_EQ(dialog.cmdOk.backColor(), kWhite);
}
