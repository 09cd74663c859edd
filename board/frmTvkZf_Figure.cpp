// The gallows figure, one part per strike, and the death at the eighth.
#include <array>

#include "board/Game.h"
#include "board/Look.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::BotonTrelvok() {
  // Each part is tested on its own, so a jump to 8 shows them all at once.
  if (Errores >= 1) {
    prt1.setVisible(true);
    prt7.setVisible(true);
    LnSoga2.setVisible(true);
  }
  if (Errores >= 2) prt2.setVisible(true);
  if (Errores >= 3) prt3.setVisible(true);
  if (Errores >= 4) prt4.setVisible(true);
  if (Errores >= 5) prt5.setVisible(true);
  if (Errores >= 6) prt6.setVisible(true);
  if (Errores >= 7) {
    prt7.setCaption("o o");
    Line4.setVisible(true);
    Line5.setVisible(true);
    Line6.setVisible(true);
  }
  if (Errores < 8) return;

  // The death: the block drops away and the figure sinks.
  prt8.setVisible(false);
  tmrOver.setEnabled(false);
  lblTime.setVisible(false);
  lblGame.setCaption("¡MUERTO!");
  v.JuegoTerminado = true;

  ColocarFigura(true);
  Line4.setVisible(false);
  Line5.setVisible(false);
  Line6.setVisible(false);

  // Red for good: no flash ends it.
  tmrStrike.setEnabled(false);
  LuzRoja();
  PintarBarraTema(kWarningRed);
  lblGame.setForeColor(rgb(255, 0, 0));

  // The answer, above the cells it leaves hidden.
  lblRe1.setVisible(true);
  lblRe2.setVisible(true);

  // Another window may have disabled the board; then the focus stays put.
  if (cmdGame.canTakeFocus()) cmdGame.setFocus();

  if (JuegoDePuntos()) PuntosMuerte();
}

void frmTvkZf::ColocarFigura(bool hundida) {
  // Hanged, the figure sinks 120 twips and its arms close in by as much;
  // the face sinks 180, so that it sits lower inside the head.
  const int baja = hundida ? 120 : 0;
  LnSoga2.setY1(2040 + baja), LnSoga2.setY2(2040 + baja);
  prt1.setTop(1440 + baja);
  prt2.setY1(2040 + baja), prt2.setY2(2880 + baja);
  prt3.setY1(2040 + baja), prt3.setY2(3000 + baja), prt3.setX2(1560 + baja);
  prt4.setY1(2040 + baja), prt4.setY2(3000 + baja), prt4.setX2(2040 - baja);
  prt5.setY1(2760 + baja), prt5.setY2(3960 + baja);
  prt6.setY1(2760 + baja), prt6.setY2(3960 + baja);
  prt7.setTop(hundida ? 1740 : 1560);
  prt7.setCaption(hundida ? "x x" : "- -");
}

void frmTvkZf::MuerteInmediata() {
  static const char* const muerto[] = {"¡", "M", "U", "E", "R", "T", "O", "!"};
  for (int n = 1; n <= 8; ++n)
    lblStrike(n).setCaption(muerto[n - 1]);
  v.SonidoPendiente = 3;  // SonidoMuerte
  if (v.Sonidos.isTrue()) tmrSound.setEnabled(true);
  Errores = 8;
  BotonTrelvok();
}

}  // namespace trelvok
