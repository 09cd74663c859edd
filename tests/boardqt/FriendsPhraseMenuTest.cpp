// With automatic phrases on, the friends phrase dialog presses its own OK
// once its box holds a typed phrase: the box's edit menu, open at that
// moment, goes with the dialog.
#include <QClipboard>

#include "BoardQtFixture.h"
#include "setup/frmWord1.h"
#include "tests/support/PopupPick.h"

namespace {

struct FriendsPhraseMenu : BoardQt {
  trelvok::frmWord1& dialog = game.form<trelvok::frmWord1>();

  void choosePlayers() override {
    game.v.ModoAmigos = true;
    game.v.NumJugadores = 2;
    game.v.TotalJugadores = 2;
    game.v.JugadoresSinAutor = 1;
    game.v.JugadorActual = 1;
    game.v.Jugadores[1] = forms::Text("ANA");
    game.v.Jugadores[2] = forms::Text("BETO");
    game.v.NumTema = 1;
    game.v.FraseAuto = true;
  }
};

}  // namespace

TEST_F(FriendsPhraseMenu, TheAutomaticOkClosesThePhraseBoxEditMenu) {
  QGuiApplication::clipboard()->setText("ZZ");
  // No event loop runs between these real events, so the first automatic
  // OK (300 ms after the dialog opened) finds "LIBRE" chosen and a letter in
  // the box; it comes while the box's edit menu is open.
  click(board.cmdGame);
  ASSERT_TRUE(dialog.visible());
  click(dialog.Option1);
  click(dialog.txtWord);
  QTest::keyClick(platform.renderer()->windowOf(dialog)->widgetFor(dialog.txtWord), 'A');
  ASSERT_EQ(dialog.txtWord.text(), "A");

  PopupOutcome menu = openUntilGone([&] { click(dialog.txtWord, Qt::RightButton); },
                                    [&] { return !dialog.isLoaded(); }, "Pegar");
  EXPECT_TRUE(menu.opened);
  EXPECT_FALSE(menu.leftOpen) << "the edit menu stayed open over the board";
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(dialog.txtWord.text(), "A");  // nothing pasted into the closed dialog
  EXPECT_EQ(game.v.Frase.text(), "A");
  EXPECT_EQ(board.lblGame.caption(), "JUGANDO...");
  EXPECT_TRUE(board.enabled());
}
