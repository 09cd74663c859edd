// The start of a round: the phrase into the board's cells, the start sound,
// the keyboard opening and, alone against the clock, the countdown.
#include <algorithm>

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok::basExecute {

void FraseLoad(Game& game) {
  basVariables& v = game.v;
  frmTvkZf& board = game.form<frmTvkZf>();
  const forms::Text frase = v.Frase.text();

  // The answer that a death shows.
  board.lblRe2.setCaption(frase);

  // One character per cell in reading order, 14 to a row, with no regard to
  // word ends; a space gets no underline. The cells stay hidden. A phrase
  // never has more characters than the board has cells.
  std::size_t cells = std::min<std::size_t>(frase.length(), 42);
  for (std::size_t pos = 0; pos < cells; ++pos) {
    int i = static_cast<int>(pos) + 1;
    board.lblLetter(i).setCaption(frase.at(pos));
    board.lnLetter(i).setVisible(frase.at(pos) != " ");
  }

  v.SonidoPendiente = 2;  // SonidoInicio
  v.AltoRonda = static_cast<std::int16_t>(board.height());

  // With sounds on, the start sound's tick opens the keyboard once the
  // sound has ended.
  if (v.Sonidos.isTrue()) {
    board.tmrSound.setEnabled(true);
  } else {
    board.tmrOpen.setEnabled(true);
  }

  // One budget of seconds for the whole phrase, not renewed per letter.
  if (v.ModoAmigos.isFalse() && (v.Contratiempo == 1 || v.Contratiempo == 2)) {
    double perCell = v.Contratiempo == 1 ? 10 : 5;
    board.lblTime.setCaption(forms::numberText(perCell * v.NumLetras.number()));
    board.lblTime.setVisible(true);
    board.tmrOver.setEnabled(true);
  }
}

}  // namespace trelvok::basExecute
