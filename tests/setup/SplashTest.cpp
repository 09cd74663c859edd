/*
 * Plays the splash on the driver's clock and checks its state at exact ticks: the title fades, two
 * bars grow until they cross, and after a pause the menu replaces the splash. The fixture shows
 * the splash before each test, so time 0 is the moment of showing and the advances in a test add
 * up from there. The last test loads the splash a second time to separate the variables it resets
 * from those it leaves alone.
 */
#include "GameFixture.h"
#include "forms/Observer.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"

using forms::rgb;
using forms::Text;
using forms::Variant;
using trelvok::frmInicio;
using trelvok::frmMenu;

namespace {

// Milliseconds between two ticks of the animations.
constexpr int kTick = 30;

class SplashTest : public GameTest {
 protected:
  void SetUp() override {
    driver.run([&] { splash.show(); });
  }
  frmInicio& splash = game.form<frmInicio>();
};

struct ShowCounter : forms::Observer {
  void formShown(forms::Form& f) override {
    if (f.name() == "frmMenu") ++menuShown;
  }
  int menuShown = 0;
};

}  // namespace

TEST_F(SplashTest, TheTitleFadesFromWhiteToBlackInTwentyFiveTicksAndStaysBlack) {
  EXPECT_EQ(splash.lblWord.foreColor(), forms::colors::white);
  EXPECT_EQ(splash.Image1.picture().widthPixels(), 233);  // the emblem, stretched
  EXPECT_EQ(splash.Image1.width(), 1815);
  driver.advance(24 * kTick);
  EXPECT_EQ(splash.lblWord.foreColor(), rgb(10, 10, 10));
  driver.advance(kTick);
  EXPECT_EQ(splash.lblWord.foreColor(), forms::colors::black);
  // Two further ticks prove that the fade stops at 0 instead of running past it.
  driver.advance(2 * kTick);
  EXPECT_EQ(splash.lblWord.foreColor(), forms::colors::black);
  EXPECT_FALSE(splash.Timer1.enabled());
}

TEST_F(SplashTest, TheBarsGrowEachTickAndTurnBlueWhereTheyCross) {
  const forms::Color green = rgb(0, 255, 0), red = rgb(255, 0, 0), blue = rgb(0, 80, 230);
  for (int n = 1; n <= 40; ++n) {
    driver.advance(kTick);
    ASSERT_EQ(splash.Shape2.height(), 15 + 120 * n) << "tick " << n;
    ASSERT_EQ(splash.Shape1.left(), 7800 - 200 * n) << "tick " << n;
    ASSERT_EQ(splash.Shape1.width(), 15 + 200 * n) << "tick " << n;
    ASSERT_EQ(splash.Shape1.left() + splash.Shape1.width(), 7815);
    // The square spans 480 to 975 across. After 34 ticks the horizontal bar's left edge is at 7800
    // - 6800 = 1000, still short of it; after 35 it is at 800, so the bars overlap.
    bool met = n >= 35;
    EXPECT_EQ(splash.Shape3.visible(), met) << "tick " << n;
    for (const forms::Shape* bar : {&splash.Shape2, &splash.Shape1}) {
      forms::Color expected = met ? blue : (bar == &splash.Shape2 ? green : red);
      EXPECT_EQ(bar->backColor(), expected) << bar->name() << " tick " << n;
      EXPECT_EQ(bar->borderColor(), expected) << bar->name() << " tick " << n;
    }
  }
  // The square covers exactly the crossing of the two bars.
  EXPECT_EQ(splash.Shape3.left(), 480);
  EXPECT_EQ(splash.Shape3.width(), 495);
  EXPECT_EQ(splash.Shape3.top(), 3240);
  EXPECT_EQ(splash.Shape3.height(), 495);
}

TEST_F(SplashTest, TheMenuIsShownOnceHalfASecondAfterTheBarsEnd) {
  ShowCounter counter;
  driver.app().setObserver(&counter);
  // The 41st tick of the bars (at 1230 ms) finds them complete.
  driver.advance(41 * kTick + 499);
  EXPECT_FALSE(game.form<frmMenu>().isLoaded());
  EXPECT_TRUE(splash.isLoaded());
  driver.advance(1);
  EXPECT_TRUE(game.form<frmMenu>().visible());
  EXPECT_FALSE(splash.isLoaded());
  // A long wait, so that a timer left running would show the menu a second time and raise the
  // count.
  driver.advance(5000);
  EXPECT_EQ(counter.menuShown, 1);
  EXPECT_FALSE(driver.app().ended());
  // The counter is local to this test while the application belongs to the fixture, so it is
  // detached before it goes out of scope.
  driver.app().setObserver(nullptr);
}

TEST_F(SplashTest, EachLoadResetsNamesOptionsPageAndGrantAndRestartsTheFade) {
  trelvok::basVariables& v = game.v;
  // Lets the fade end and the bars cross first; otherwise the white title and the hidden square
  // checked below would prove no restart.
  driver.advance(40 * kTick);
  v.Jugadores[3] = "ANA";
  v.Jugadores[9] = "";
  v.PuntosInicialesDados = true;
  v.PaginaOpciones = 0;
  v.NombreSolo = "PEPE";
  v.Puntos = 500;
  driver.run([&] {
    splash.unload();  // as the board's restart does before it shows the splash again
    splash.show();
  });
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(v.Jugadores[i], Variant(Text("JUGADOR ") + Variant(i).text())) << i;
  }
  EXPECT_TRUE(v.PuntosInicialesDados.isFalse());
  EXPECT_EQ(v.PaginaOpciones, 2);
  EXPECT_EQ(v.NombreSolo, Variant("PEPE"));
  EXPECT_EQ(v.Puntos, Variant(500));
  EXPECT_EQ(splash.lblWord.foreColor(), forms::colors::white);
  EXPECT_FALSE(splash.Shape3.visible());
  driver.advance(25 * kTick);
  EXPECT_EQ(splash.lblWord.foreColor(), forms::colors::black);
}
