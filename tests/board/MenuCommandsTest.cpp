#include <string>

#include "BoardFixture.h"
#include "board/ConfFile.h"
#include "forms/Observer.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"

namespace key = forms::key;
namespace shift = forms::shift;

namespace {

// A solo board with the points system and sounds off.
struct BoardMenus : BoardTest {
  void SetUp() override {
    trelvok::ConfLines lines;
    for (std::size_t i = 2; i < trelvok::conf_line::Count; ++i)
      lines[i] = "0";
    lines[11] = "1";
    ASSERT_TRUE(trelvok::writeConfLines(game.configFile, lines));
    openBoard();
  }
  std::string savedLine(std::size_t n) {
    return trelvok::confLine(trelvok::readConfFile(game.configFile).lines, n).toUtf8();
  }
  void focusButton() {
    driver.run([&] { board.cmdGame.setFocus(); });
  }
  void toggleBar() { driver.clickMenu(board, "Pop1"); }
  // A press of a mouse button on a part of the background no control covers.
  void pressBackground(int button) { driver.clickAt(board, 2820, 3000, button); }
};

// Answers each pop-up menu with one item, and counts the pop-ups.
struct PopupChooser : forms::Observer {
  forms::Menu* pick = nullptr;
  int opened = 0;
  forms::Menu* choosePopupItem(forms::Form&, forms::Menu&) override {
    ++opened;
    return pick;
  }
};

}  // namespace

TEST_F(BoardMenus, WithTheBarHiddenF2OnTheButtonClearsOnlyAStartedRound) {
  toggleBar();
  focusButton();
  driver.press(key::f2);
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
  EXPECT_FALSE(board.mnuMenuNew.enabled());

  startRound("SOPA DE HONGOS");
  openKeyboard();
  driver.type("SX");
  focusButton();
  driver.press(key::f2);
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
  EXPECT_EQ(cells(), "");
  EXPECT_EQ(strikes(), "");
}

// The sounds switch by Ctrl+S and "Frase automática" by Ctrl+A: with the bar
// shown the menu takes the key, with it hidden the button maps it, and only
// with Ctrl alone. Either way a key toggles once.
TEST_F(BoardMenus, CtrlShortcutsToggleOnceWithTheBarShownOrHidden) {
  struct Case {
    bool barHidden;
    int keyCode, shiftState;
    bool sounds, auto_;
  };
  const Case cases[] = {
      {false, 'S', shift::ctrl, true, false},
      {false, 'A', shift::ctrl, false, true},
      {false, 'S', shift::ctrl | shift::shiftKey, false, false},
      {true, 'S', shift::ctrl, true, false},
      {true, 'A', shift::ctrl, false, true},
      {true, 'S', shift::ctrl | shift::shiftKey, false, false},
      {true, 'S', shift::ctrl | shift::alt, false, false},
      {true, 'A', shift::none, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hidden " << c.barHidden << " key " << char(c.keyCode)
                                    << " shift " << c.shiftState);
    if (board.mnuMenu.visible() == c.barHidden) toggleBar();
    focusButton();
    bool sounds = game.v.Sonidos.isTrue(), autoPhrase = game.v.FraseAuto.isTrue();
    driver.press(c.keyCode, c.shiftState);
    EXPECT_EQ(game.v.Sonidos.isTrue(), sounds != c.sounds);
    EXPECT_EQ(game.v.FraseAuto.isTrue(), autoPhrase != c.auto_);
    EXPECT_EQ(board.Pop5.checked(), board.mnuSounds.checked());
    EXPECT_EQ(board.Pop6.checked(), board.mnuMenuAuto.checked());
    EXPECT_EQ(board.mnuMenuAuto.checked(), game.v.FraseAuto.isTrue());
    EXPECT_EQ(savedLine(8), game.v.FraseAuto.isTrue() ? "1" : "0");
  }
}

// The window loses or regains the bar's 300 twips, on top of the keyboard
// area once that is open; its client area stays, and each change is saved.
TEST_F(BoardMenus, HidingTheBarKeepsTheClientAreaAlsoWithTheKeyboardOpen) {
  const int client = board.clientHeight();
  toggleBar();
  EXPECT_EQ(board.height(), 5655 - 300);
  EXPECT_EQ(board.clientHeight(), client);
  EXPECT_EQ(board.Pop1.caption(), "Mostrar barra de menús");
  EXPECT_FALSE(board.mnuMenu.visible() || board.mnuOptions.visible() || board.mnuHelp.visible());
  EXPECT_TRUE(game.v.OcultarMenus);
  EXPECT_EQ(savedLine(15), "1");
  toggleBar();
  EXPECT_EQ(board.height(), 5655);

  startRound("SOPA DE HONGOS");
  openKeyboard();
  ASSERT_EQ(board.height(), 5655 + 1080);
  toggleBar();
  EXPECT_EQ(board.height(), 5655 + 780);
  EXPECT_EQ(board.clientHeight(), client + 1080);
  toggleBar();
  EXPECT_EQ(board.height(), 5655 + 1080);
  EXPECT_EQ(board.Pop1.caption(), "Ocultar barra de menús");
  EXPECT_TRUE(board.mnuMenu.visible() && board.mnuOptions.visible() && board.mnuHelp.visible());
  EXPECT_FALSE(game.v.OcultarMenus);
  EXPECT_EQ(savedLine(15), "0");
}

TEST_F(BoardMenus, ThePopUpOpensOnTheRightButtonAndItsNewGameWaitsForTheCount) {
  PopupChooser chooser;
  chooser.pick = &board.Pop2;
  driver.app().setObserver(&chooser);
  pressBackground(forms::mouse::left);
  EXPECT_EQ(chooser.opened, 0);

  startRound("ABC");
  openKeyboard();
  driver.type("ABC");  // saved: +300, counted one point per tick
  driver.advance(1);
  pressBackground(forms::mouse::right);
  EXPECT_EQ(chooser.opened, 1);
  EXPECT_EQ(board.cmdGame.caption(), "NUEVO JUEGO");
  EXPECT_EQ(cells(), "ABC");

  driver.advance(400);  // the count has ended
  pressBackground(forms::mouse::right);
  EXPECT_EQ(board.cmdGame.caption(), "JUGAR");
  EXPECT_EQ(cells(), "");
  driver.app().setObserver(nullptr);
}

TEST_F(BoardMenus, TheStatusTextStepsWhileAnimatedAndSettlesWhenNot) {
  auto tick = [&] {
    driver.advance(500);
    return board.lblGame.caption().toUtf8();
  };
  EXPECT_EQ(tick(), "NUEVO JUEGO >>>");
  driver.clickMenu(board, "mnuMenuTime");
  EXPECT_TRUE(game.v.Animacion.isTrue());
  EXPECT_TRUE(board.Pop7.checked());
  EXPECT_EQ(savedLine(9), "1");
  EXPECT_EQ(tick(), "NUEVO JUEGO");
  EXPECT_EQ(tick(), "NUEVO JUEGO >");
  driver.clickMenu(board, "Pop7");
  EXPECT_FALSE(board.mnuMenuTime.checked());
  EXPECT_EQ(savedLine(9), "0");
  EXPECT_EQ(tick(), "NUEVO JUEGO >>>");

  driver.clickMenu(board, "Pop7");
  startRound("ABC");
  EXPECT_EQ(tick(), "JUGANDO");
  EXPECT_EQ(tick(), "JUGANDO.");
  EXPECT_EQ(tick(), "JUGANDO..");
  EXPECT_EQ(tick(), "JUGANDO...");
  EXPECT_EQ(tick(), "JUGANDO");
  driver.type("DEFGHIJK");
  EXPECT_EQ(tick(), "¡MUERTO!");
  EXPECT_EQ(tick(), "¡MUERTO!");
}

// "Reiniciar" and "Volver al menú" close the board without the exit
// question, by menu, pop-up and (with the bar hidden) F3 on the button.
TEST_F(BoardMenus, LeavingTheBoardNeverAsksAndShowsTheSplashOrTheMenu) {
  struct Case {
    const char* how;
    bool splash;
  };
  auto& splash = game.form<trelvok::frmInicio>();
  auto& menu = game.form<trelvok::frmMenu>();
  for (const Case& c : {Case{"mnuReBoot", true}, Case{"Pop3", true}, Case{"F3", true},
                        Case{"mnuMenuBack", false}, Case{"Pop4", false}}) {
    SCOPED_TRACE(c.how);
    if (std::string(c.how) == "F3") {
      if (board.mnuMenu.visible()) toggleBar();
      focusButton();
      driver.press(key::f3);
    } else {
      driver.clickMenu(board, c.how);
    }
    EXPECT_FALSE(board.isLoaded());
    EXPECT_TRUE(driver.messages().shown().empty());
    EXPECT_EQ(splash.isLoaded(), c.splash);
    EXPECT_EQ(menu.isLoaded(), !c.splash);
    if (c.splash) driver.advance(2000);  // the splash hands over to the menu
    ASSERT_TRUE(menu.isLoaded());
    EXPECT_FALSE(splash.isLoaded());
    EXPECT_TRUE(game.v.SalirSinPreguntar.isFalse());  // the board asks again next time
    driver.type("1");
    ASSERT_TRUE(board.isLoaded());
  }
}

TEST_F(BoardMenus, SalirEndsTheProgramAtOnceWithoutAskingOrSaving) {
  auto saved = trelvok::readConfFile(game.configFile).lines;
  driver.clickMenu(board, "mnuMenuExit");
  EXPECT_TRUE(driver.app().ended());
  EXPECT_FALSE(board.isLoaded());
  EXPECT_TRUE(driver.messages().shown().empty());
  EXPECT_EQ(trelvok::readConfFile(game.configFile).lines, saved);
}
