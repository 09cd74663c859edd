/*
 * Drives the game's opening menu as a player would, by pointer, keys and clicks, and checks the
 * choice of the number of players, the looks of the tiles and the movement of the focus. A valid
 * choice unloads the menu, shows the board and fills the shared game variables, while a zero opens
 * the options and keeps the menu waiting. The box for typing a number is hidden behind a plus
 * tile, so tests must hover the plus before using it. The menu is shown in SetUp, and tests about
 * its first look unload and show it again.
 */
#include <functional>
#include <ostream>
#include <string>

#include "GameFixture.h"
#include "board/frmTvkZf.h"
#include "custom/frmOptions.h"
#include "setup/frmMenu.h"

using forms::rgb;
using forms::Text;
using forms::Variant;
using trelvok::frmMenu;

namespace {

// The two reds differ by 10 in the red channel, enough to tell a freshly loaded tile 1 from one
// that has returned to rest.
const forms::Color kRedAtLoad = rgb(230, 40, 40), kRed = rgb(240, 40, 40), kBlue = rgb(0, 80, 230),
                   kGreen = rgb(20, 180, 30);

// Some members are public because the functions in the table of choices are not members of the
// fixture and reach them through a reference.
class MenuTest : public GameTest {
 public:
  using GameTest::driver;
  using GameTest::game;

 protected:
  void SetUp() override {
    driver.run([&] { menu.show(); });
  }

 public:
  // A point of the window's own background.
  void overBackground() { driver.moveTo(menu, 100, 100); }
  // Gives the box the keyboard focus without clicking it (a click chooses).
  void focusBox() {
    // The plus gives way to the box, and Tab then brings the focus there with no click.
    driver.hover(menu.lblMask);
    driver.hover(menu.cmdOption3);
    driver.press(forms::key::tab);
    driver.hover(menu.cmdOption3);  // a further movement puts the caret after the digit
    ASSERT_TRUE(menu.cmdOption3.hasFocus());
  }
  // Refers to the game's own form, so it can still be asked isLoaded() after a choice has unloaded
  // the menu.
  frmMenu& menu = game.form<frmMenu>();
};

}  // namespace

// One way of choosing and what must follow from it. The first field also becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct Choice {
  const char* how;
  std::function<void(MenuTest&)> choose;
  int players;
  bool friends;
};

// GoogleTest calls this to describe a parameter, for example "Key5: 5 players, friends".
void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.how << ": " << c.players << (c.players == 1 ? " player" : " players")
      << (c.friends ? ", friends" : ", solo");
}

class MenuChoiceTest : public MenuTest, public testing::WithParamInterface<Choice> {};

TEST_P(MenuChoiceTest, CountsThePlayersAndSwapsTheMenuForTheBoard) {
  GetParam().choose(*this);
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_TRUE(game.form<trelvok::frmTvkZf>().visible());
  EXPECT_FALSE(driver.app().ended());
  EXPECT_EQ(game.v.NumJugadores, Variant(GetParam().players));
  EXPECT_EQ(game.v.TotalJugadores, Variant(GetParam().players));
  // One less than the players chosen: 4 for five players, 0 for one.
  EXPECT_EQ(game.v.JugadoresSinAutor, Variant(GetParam().players - 1));
  EXPECT_EQ(game.v.JugadorActual, Variant(1));
  EXPECT_EQ(game.v.ModoAmigos.isTrue(), GetParam().friends);
}

const Choice kChoices[] = {
    {"Key1", [](MenuTest& t) { t.driver.type("1"); }, 1, false},
    {"Key5", [](MenuTest& t) { t.driver.type("5"); }, 5, true},
    {"Tile1", [](MenuTest& t) { t.driver.click(t.menu.cmdOption1); }, 1, false},
    {"Tile2", [](MenuTest& t) { t.driver.click(t.menu.cmdOption2); }, 2, true},
    {"BoxOfferingThree",
     [](MenuTest& t) {
       // The box is hidden at first, so the plus must be hovered before the box can be clicked.
       t.driver.hover(t.menu.lblMask);
       t.driver.click(t.menu.cmdOption3);
     },
     3, true},
    {"BoxGivenOne",  // one player typed plays alone
     [](MenuTest& t) {
       // The typed 1 takes the place of the offered 3 without a Backspace, and the click then
       // chooses it.
       t.focusBox();
       t.driver.type("1");
       t.driver.click(t.menu.cmdOption3);
     },
     1, false},
};

// Gives the cases readable names in place of the default numbers.
std::string choiceName(const testing::TestParamInfo<Choice>& choice) {
  return choice.param.how;
}

INSTANTIATE_TEST_SUITE_P(EachWay, MenuChoiceTest, testing::ValuesIn(kChoices), choiceName);

TEST_F(MenuTest, ZeroOpensTheOptionsFromTheWindowAndFromTheBox) {
  auto& options = game.form<trelvok::frmOptions>();
  driver.type("0");
  EXPECT_TRUE(options.visible());
  EXPECT_TRUE(menu.visible());
  EXPECT_FALSE(menu.enabled());  // until the options close
  EXPECT_TRUE(driver.messages().shown().empty());
  // Closing the options is what gives the menu back its input.
  driver.closeBox(options);
  EXPECT_TRUE(menu.enabled());
  focusBox();
  driver.type("0");  // consumed: the box keeps its "3"
  EXPECT_EQ(menu.cmdOption3.text(), Text("3"));
  EXPECT_TRUE(options.visible());
  EXPECT_FALSE(menu.enabled());
  // Zero is not a number of players, so nothing has been chosen by either route.
  EXPECT_TRUE(game.v.NumJugadores.isEmpty());
}

// The options window opened from the box and closed again: the menu gets the
// focus back where it was, and once the box hides, keys reach the window.
TEST_F(MenuTest, KeysReachTheMenuAgainAfterTheOptionsWindowClosed) {
  auto& options = game.form<trelvok::frmOptions>();
  driver.hover(menu.lblMask);
  driver.mouseDown(menu.cmdOption3);
  // The press gives the box the focus, but a release outside it makes no click, which would have
  // started a game for three.
  driver.run([&] { menu.mouseUp(100, 100, forms::mouse::left); });  // released off the box
  ASSERT_TRUE(menu.cmdOption3.hasFocus());
  driver.type("0");
  ASSERT_TRUE(options.visible());
  driver.closeBox(options);
  ASSERT_EQ(driver.activeForm(), &menu);
  EXPECT_TRUE(menu.cmdOption3.hasFocus());
  // A hidden box cannot keep the keys, so the 5 typed next reaches the window and chooses at once.
  overBackground();  // hides the box
  driver.type("5");
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(game.v.NumJugadores, Variant(5));
}

TEST_F(MenuTest, ThePlusTileGivesWayToTheBoxOfferingThreeAndKeepsATypedDigit) {
  EXPECT_TRUE(menu.lblMask.visible());
  EXPECT_FALSE(menu.cmdOption3.visible());
  driver.hover(menu.lblMask);
  EXPECT_FALSE(menu.lblMask.visible());
  driver.hover(menu.cmdOption3);
  EXPECT_EQ(menu.cmdOption3.text(), Text("3"));
  EXPECT_EQ(menu.lblLeyend.caption(), Text("Juega con varios amigos."));

  // Moves the focus into the box without a click, so the digit is edited and not yet taken as the
  // choice.
  driver.press(forms::key::tab);
  driver.type("7");  // into the box: nothing is chosen yet
  EXPECT_EQ(menu.cmdOption3.text(), Text("7"));
  EXPECT_TRUE(menu.isLoaded());
  overBackground();
  EXPECT_TRUE(menu.lblMask.visible());
  EXPECT_FALSE(menu.cmdOption3.visible());
  // Brings the box back to show that hiding it did not reset the 7 to 3.
  driver.hover(menu.lblMask);
  driver.hover(menu.cmdOption3);
  EXPECT_EQ(menu.cmdOption3.text(), Text("7"));
  driver.click(menu.cmdOption3);
  EXPECT_EQ(game.v.NumJugadores, Variant(7));
}

TEST_F(MenuTest, ALetterInTheBoxIsIgnoredAndKeysGoBackToTheWindowOnceTheBoxIsHidden) {
  focusBox();
  // The letter needs the Backspace first: the box has room for one character and still holds the
  // 3.
  driver.type("\bx");  // Backspace, then a letter
  ASSERT_EQ(menu.cmdOption3.text(), Text("x"));
  // The click would choose a digit, but with a letter in the box the menu stays and no players are
  // counted.
  driver.click(menu.cmdOption3);
  EXPECT_TRUE(menu.isLoaded());
  EXPECT_TRUE(game.v.NumJugadores.isEmpty());
  driver.type("y");  // the box holds one character at most
  EXPECT_EQ(menu.cmdOption3.text(), Text("x"));

  overBackground();
  driver.type("a");  // the window ignores letters
  EXPECT_TRUE(menu.isLoaded());
  driver.type("4");
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(game.v.NumJugadores, Variant(4));
}

TEST_F(MenuTest, TileOneIsDarkerOnlyUntilItFirstReturnsToRest) {
  struct Case {
    std::string how;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"pointer on the background", [this] { overBackground(); }},
      {"pointer on the question", [this] { driver.hover(menu.lblMenu); }},
      {"pointer on tile 2", [this] { driver.hover(menu.cmdOption2); }},
      {"pointer on the plus", [this] { driver.hover(menu.lblMask); }},
      {"pointer on the gear", [this] { driver.hover(menu.cmdOption5); }},
      {"pointer through tile 1",
       [this] {
         driver.hover(menu.cmdOption1);
         overBackground();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Loading afresh restores the darker red, which the case before has already replaced.
    driver.run([&] {
      menu.unload();
      menu.show();
    });
    EXPECT_EQ(menu.cmdOption1.backColor(), kRedAtLoad);
    c.act();
    EXPECT_EQ(menu.cmdOption1.backColor(), kRed);
  }
}

TEST_F(MenuTest, EachTileTakesItsHoverLookAndPutsTheOthersBack) {
  // Set before loading so that the check below can see the load turn it to false.
  game.v.SalirSinPreguntar = true;
  driver.run([&] {
    menu.unload();
    menu.show();
  });
  EXPECT_TRUE(game.v.SalirSinPreguntar.isFalse());
  EXPECT_EQ(menu.lblLeyend.caption(), Text("BIENVENIDOS"));
  EXPECT_EQ(menu.lblLeyend.backColor(), rgb(0, 120, 250));
  EXPECT_EQ(menu.cmdOption3.backColor(), kGreen);

  // One movement and the whole look expected after it, including what it must leave as it was.
  struct Step {
    std::string over;
    std::function<void()> move;
    forms::Color tile1, tile2;
    bool gearLit;
    const char* legend;
    bool boxShown;
  };
  // The order matters, as some looks carry over. The plus and the legend do not change the
  // caption, so it still reads as tile 2 left it, and the legend keeps open the box that the plus
  // opened.
  const Step steps[] = {
      {"tile 1", [this] { driver.hover(menu.cmdOption1); }, kGreen, kBlue, false, "Juega Solo.",
       false},
      {"tile 2", [this] { driver.hover(menu.cmdOption2); }, kRed, kGreen, false,
       "Juega con 1 amigo.", false},
      {"the plus", [this] { driver.hover(menu.lblMask); }, kRed, kBlue, false, "Juega con 1 amigo.",
       true},
      {"the legend", [this] { driver.hover(menu.lblLeyend); }, kRed, kBlue, false,
       "Juega con 1 amigo.", true},
      {"the gear", [this] { driver.hover(menu.cmdOption5); }, kRed, kBlue, true, "Configuración.",
       false},
      {"the question", [this] { driver.hover(menu.lblMenu); }, kRed, kBlue, false, "BIENVENIDOS",
       false},
      {"the background", [this] { overBackground(); }, kRed, kBlue, false, "", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.over);
    s.move();
    EXPECT_EQ(menu.cmdOption1.backColor(), s.tile1);
    EXPECT_EQ(menu.cmdOption2.backColor(), s.tile2);
    EXPECT_EQ(menu.cmdOption5.picture(),
              s.gearLit ? menu.imgGear2.picture() : menu.imgGear1.picture());
    EXPECT_EQ(menu.lblLeyend.caption(), Text(s.legend));
    EXPECT_EQ(menu.cmdOption3.visible(), s.boxShown);
    // The plus and the box take turns: exactly one of them is visible after every step.
    EXPECT_NE(menu.lblMask.visible(), s.boxShown);
  }
  // It was green after loading, as checked before the steps.
  EXPECT_EQ(menu.cmdOption3.backColor(), kBlue);  // the gear put the box at rest
}

TEST_F(MenuTest, AHeldButtonGivesATileABorderAndTheHoverLook) {
  // Without this the box would be hidden and could not take the press tested below.
  driver.hover(menu.lblMask);  // shows the box
  struct Case {
    forms::Control& tile;
    std::function<forms::BorderStyle()> border;
    std::function<bool()> lit;
    std::function<bool()> atRest;
  };
  // The looks are read through functions, so they are taken anew after the press and after the
  // release. The gear shows its state by its picture, the other tiles by their back colour.
  const Case cases[] = {
      {menu.cmdOption1, [&] { return menu.cmdOption1.borderStyle(); },
       [&] { return menu.cmdOption1.backColor() == kGreen; },
       [&] { return menu.cmdOption1.backColor() == kRed; }},
      {menu.cmdOption2, [&] { return menu.cmdOption2.borderStyle(); },
       [&] { return menu.cmdOption2.backColor() == kGreen; },
       [&] { return menu.cmdOption2.backColor() == kBlue; }},
      {menu.cmdOption3, [&] { return menu.cmdOption3.borderStyle(); },
       [&] { return menu.cmdOption3.backColor() == kGreen; },
       [&] { return menu.cmdOption3.backColor() == kBlue; }},
      {menu.cmdOption5, [&] { return menu.cmdOption5.borderStyle(); },
       [&] { return menu.cmdOption5.picture() == menu.imgGear2.picture(); },
       [&] { return menu.cmdOption5.picture() == menu.imgGear1.picture(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile.name());
    driver.mouseDown(c.tile);
    EXPECT_EQ(c.border(), forms::BorderStyle::FixedSingle);
    EXPECT_TRUE(c.lit());
    // Releasing away from the tile takes off the border and the hover look and chooses nothing, so
    // the menu is still loaded for the next tile.
    driver.run([&] { menu.mouseUp(100, 100, forms::mouse::left); });  // released elsewhere
    EXPECT_EQ(c.border(), forms::BorderStyle::None);
    EXPECT_TRUE(c.atRest());
    EXPECT_TRUE(menu.isLoaded());
  }
}

TEST_F(MenuTest, TheCloseBoxEndsTheProgramWhenNoOtherWindowIsOpen) {
  driver.closeBox(menu);
  EXPECT_FALSE(menu.isLoaded());
  // After a choice the program goes on because the board is open; here no window is left.
  EXPECT_TRUE(driver.app().ended());
}
