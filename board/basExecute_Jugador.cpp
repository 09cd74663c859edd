// The player whose turn it is, and the phrase-giver's place in the turn order.
#include <utility>

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok::basExecute {

void JugadorLoad(Game& game) {
  basVariables& v = game.v;
  frmTvkZf& board = game.form<frmTvkZf>();

  // An empty solo name becomes the default one, which the next save keeps.
  if (v.NombreSolo == Text("")) v.NombreSolo = Text("JUGADOR 1");

  // Slot 1 is the solo player alone, the first friend otherwise; a slot
  // outside 1..9 leaves the label as it is.
  if (v.JugadorActual == 1) {
    board.lblPlayer1.setCaption(v.ModoAmigos.isTrue() ? v.Jugadores[1].text()
                                                      : v.NombreSolo.text());
  } else if (v.JugadorActual >= 2 && v.JugadorActual <= 9) {
    board.lblPlayer1.setCaption(
        v.Jugadores[static_cast<std::size_t>(v.JugadorActual.whole())].text());
  }

  Text tip = v.NumJugadores == 1
                 ? Text(" Jugando solo ")
                 : Text(" ") + v.NumJugadores.text() + Text(" Jugadores están jugando ");
  board.lblPlayer1.setToolTip(tip);
  board.lblPlayer2.setToolTip(tip);
}

void AutorAlFinal(Game& game) {
  basVariables& v = game.v;
  auto j = v.JugadorActual.whole();
  auto n = v.NumJugadores.whole();
  // Only ever called with a giver among two to nine players.
  if (j < 1 || j > 9 || n < 1 || n > 9) return;

  // The giver goes behind the others; whoever followed takes the giver's slot.
  Variant giver = v.Jugadores[static_cast<std::size_t>(j)];
  for (auto k = j + 1; k <= n; ++k) {
    v.Jugadores[static_cast<std::size_t>(k - 1)] = v.Jugadores[static_cast<std::size_t>(k)];
  }
  v.Jugadores[static_cast<std::size_t>(n)] = std::move(giver);
}

}  // namespace trelvok::basExecute
