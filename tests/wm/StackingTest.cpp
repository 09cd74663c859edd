// Windows shown over a window that they disable stay in front of it under a
// real window manager: a real click on the disabled window leaves the
// dialog on top and active. The design window, beside an enabled board,
// stays an ordinary window that the board may cover.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "X11Probe.h"
#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "custom/frmOptions.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Renderer.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"
#include "tests/boardqt/QtGame.h"
#include "tests/support/FreshTempFolder.h"

namespace {

using namespace std::chrono_literals;

enum class Opener { Board, Menu };

struct StackCase {
  const char* name;
  Opener opener;
  bool friends;
  // Runs the command that opens the window; returns that window.
  std::function<forms::Form&(trelvok::Game&)> open;
  bool owned;  // disables its opener and must stay in front of it
};

void PrintTo(const StackCase& c, std::ostream* os) {
  *os << c.name;
}

std::filesystem::path freshConfigFile() {
  return freshTempFolder("trelvok-wm") / "Trelvok4.txt";
}

struct Stacking : testing::TestWithParam<StackCase>, QtGame {
  std::filesystem::path config = freshConfigFile();
  trelvok::Game game{app, config};

  void SetUp() override { platform.attach(app); }
  void TearDown() override {
    app.dispatch([&] { app.end(); });
    std::error_code ec;
    std::filesystem::remove_all(config.parent_path(), ec);
  }

  trelvok::qt::FormWindow* windowOf(const forms::Form& f) const {
    return platform.renderer()->windowOf(f);
  }
  unsigned long idOf(const forms::Form& f) const {
    return static_cast<unsigned long>(windowOf(f)->winId());
  }
  // Both windows are managed, in the window manager's stacking.
  bool managed(const forms::Form& a, const forms::Form& b) const {
    auto order = x11probe::stacking();
    auto has = [&](unsigned long id) { return std::count(order.begin(), order.end(), id) == 1; };
    return has(idOf(a)) && has(idOf(b));
  }
  bool above(const forms::Form& top, const forms::Form& below) const {
    auto order = x11probe::stacking();
    auto t = std::find(order.begin(), order.end(), idOf(top));
    auto b = std::find(order.begin(), order.end(), idOf(below));
    return t != order.end() && b != order.end() && t > b;
  }
  // An owned window stays in front of its opener and active; an ordinary
  // one goes behind the opener clicked.
  bool inOrder(const StackCase& c, const forms::Form& opener, const forms::Form& shown) const {
    if (c.owned) {
      return above(shown, opener) && x11probe::activeWindow() == idOf(shown) &&
             app.activeForm() == &shown;
    }
    return above(opener, shown) && x11probe::activeWindow() == idOf(opener);
  }
  void expectOrder(const StackCase& c, const forms::Form& opener, const forms::Form& shown);

  // A screen point of the window's title bar, away from its buttons and
  // not covered by the other window.
  QPoint titlePoint(const forms::Form& f, const forms::Form& other) const {
    QRect frame = windowOf(f)->frameGeometry();
    int y = (frame.top() + windowOf(f)->geometry().top()) / 2;
    QRect covered = windowOf(other)->frameGeometry();
    for (int x = frame.left() + 40; x < frame.right() - 80; x += 10) {
      if (!covered.contains(QPoint(x, y))) return {x, y};
    }
    ADD_FAILURE() << "the title bar is covered";
    return {};
  }
  // A screen point of the window's client area that the other window does
  // not cover.
  QPoint uncoveredPoint(const forms::Form& f, const forms::Form& other) const {
    QWidget* client = windowOf(f)->client();
    QRect covered = windowOf(other)->frameGeometry();
    for (int y = 10; y < client->height(); y += 20) {
      for (int x = 10; x < client->width(); x += 20) {
        QPoint at = client->mapToGlobal(QPoint(x, y));
        if (!covered.contains(at)) return at;
      }
    }
    ADD_FAILURE() << "the window is covered all over";
    return {};
  }
};

forms::Form& openerOf(trelvok::Game& game, Opener o) {
  if (o == Opener::Menu) return game.form<trelvok::frmMenu>();
  return game.form<trelvok::frmTvkZf>();
}

TEST_P(Stacking, AClickOnTheOpenerKeepsAnOwnedWindowInFront) {
  const StackCase& c = GetParam();
  game.v.ModoAmigos = c.friends;
  game.v.NumJugadores = c.friends ? 2 : 1;
  game.v.TotalJugadores = game.v.NumJugadores;
  game.v.JugadorActual = 1;
  game.v.NombreSolo = forms::Text("ANA");
  forms::Form& opener = openerOf(game, c.opener);
  app.dispatch([&] { opener.show(); });
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return x11probe::activeWindow() == idOf(opener) && windowOf(opener)->isActiveWindow();
      },
      5000));

  forms::Form* shown = nullptr;
  app.dispatch([&] { shown = &c.open(game); });
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->visible());
  ASSERT_EQ(!opener.enabled(), c.owned);
  // Active for the window manager and, once its focus has come, for Qt.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return managed(opener, *shown) && x11probe::activeWindow() == idOf(*shown) &&
               windowOf(*shown)->isActiveWindow();
      },
      5000));
  EXPECT_EQ(x11probe::transientFor(idOf(*shown)), c.owned ? idOf(opener) : 0ul);

  // The window manager raises a window clicked on its title; a click
  // inside reaches the program.
  for (QPoint at : {titlePoint(opener, *shown), uncoveredPoint(opener, *shown)}) {
    SCOPED_TRACE(at.y() < windowOf(opener)->client()->mapToGlobal(QPoint()).y() ? "title"
                                                                                : "inside");
    x11probe::click(at.x(), at.y());
    // The window manager and the program act on the click in their own
    // time, more slowly on a loaded machine; the order must then hold.
    (void)QTest::qWaitFor([&] { return inOrder(c, opener, *shown); }, 5000);  // judged below
    QTest::qWait(250);
    expectOrder(c, opener, *shown);
  }
}

void Stacking::expectOrder(const StackCase& c, const forms::Form& opener,
                           const forms::Form& shown) {
  if (c.owned) {
    EXPECT_TRUE(above(shown, opener)) << "the dialog went behind the window it disabled";
    EXPECT_EQ(x11probe::activeWindow(), idOf(shown));
    EXPECT_EQ(app.activeForm(), &shown);
  } else {
    EXPECT_TRUE(above(opener, shown)) << "an ordinary window does not stay in front";
    EXPECT_EQ(x11probe::activeWindow(), idOf(opener));
  }
}

template <typename Window>
forms::Form& showBy(trelvok::Game& game, forms::Control& control) {
  control.onClick();
  return game.form<Window>();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Stacking,
    testing::Values(StackCase{"SoloPhraseDialog", Opener::Board, false,
                              [](trelvok::Game& g) -> forms::Form& {
                                return showBy<trelvok::frmWord2>(
                                    g, g.form<trelvok::frmTvkZf>().cmdGame);
                              },
                              true},
                    StackCase{"FriendsPhraseDialog", Opener::Board, true,
                              [](trelvok::Game& g) -> forms::Form& {
                                return showBy<trelvok::frmWord1>(
                                    g, g.form<trelvok::frmTvkZf>().cmdGame);
                              },
                              true},
                    StackCase{"PlayersDialog", Opener::Board, true,
                              [](trelvok::Game& g) -> forms::Form& {
                                g.form<trelvok::frmTvkZf>().mnuNames.onClick();
                                return g.form<trelvok::frmNames>();
                              },
                              true},
                    StackCase{"OptionsOverTheMenu", Opener::Menu, false,
                              [](trelvok::Game& g) -> forms::Form& {
                                return showBy<trelvok::frmOptions>(
                                    g, g.form<trelvok::frmMenu>().cmdOption5);
                              },
                              true},
                    StackCase{"DesignWindowBesideTheBoard", Opener::Board, false,
                              [](trelvok::Game& g) -> forms::Form& {
                                g.form<trelvok::frmTvkZf>().mnuMenuColors.onClick();
                                return g.form<trelvok::frmDiseño>();
                              },
                              false}),
    [](const testing::TestParamInfo<StackCase>& c) { return std::string(c.param.name); });

}  // namespace
