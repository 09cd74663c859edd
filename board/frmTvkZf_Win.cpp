// The turn passing from player to player, and the win test after every
// applied character.
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::PasarTurno() {
  v.JugadorActual = Variant(v.JugadorActual.whole() + 1);
  if (v.JugadorActual > v.NumJugadores) v.JugadorActual = 1;
  basExecute::JugadorLoad(game_);
}

void frmTvkZf::lblPlayer1_Click() {
  PasarTurno();
}

void frmTvkZf::lblPlayer2_Click() {
  PasarTurno();
}

void frmTvkZf::BotonWin() {
  // Hit or miss, even right after a death, the turn passes first.
  PasarTurno();
  if (!(Variant(Aciertos) == v.NumLetras)) return;

  lblGame.setCaption("¡SALVADO!");
  v.JuegoTerminado = true;
  v.SonidoPendiente = 5;  // SonidoSalvado
  if (v.Sonidos.isTrue()) tmrSound.setEnabled(true);
  tmrOver.setEnabled(false);
  lblTime.setVisible(false);
  lblGame.setForeColor(rgb(0, 192, 0));

  // The face relaxes; the figure keeps its parts.
  prt7.setCaption("- -");
  Line4.setVisible(false);
  Line5.setVisible(false);
  Line6.setVisible(false);

  // Green for good: no flash ends it.
  tmrStrike.setEnabled(false);
  LuzVerde();
  PintarBarraTema(rgb(0, 192, 0));

  // Another window may have disabled the board; then the focus stays put.
  if (cmdGame.canTakeFocus()) cmdGame.setFocus();

  if (JuegoDePuntos()) PuntosWin();
}

}  // namespace trelvok
