// The cycle of rounds: the play button, the new game, and the two timers of
// a running round (the keyboard opening and the countdown).
#include <array>

#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::cmdGame_Click() {
  const forms::Text& caption = cmdGame.caption();
  if (caption == "JUGAR") {
    // Survival with no points left: no more rounds in this mode.
    if (v.Puntos == 0 && v.Supervivencia) {
      app().msgBox("Reinicia el juego para volver a jugar en este modo.",
                   forms::MsgIcon::Exclamation, forms::MsgButtons::Ok,
                   "No puedes jugar sin puntos");
      return;
    }
    // The phrase dialog opens over the disabled board, owned by it, and
    // enables it again when it closes: frmWord2 alone, frmWord1 with friends.
    setEnabled(false);
    if (v.ModoAmigos.isFalse()) {
      game_.form<frmWord2>().show(*this);
    } else {
      game_.form<frmWord1>().show(*this);
    }
  } else if (caption == "NUEVO JUEGO") {
    mnuMenuNew_Click();
  }
}

// "Nuevo juego": clears the board for the next round, also in the middle of
// one; an abandoned round changes no points and no turn.
void frmTvkZf::mnuMenuNew_Click() {
  if (!mnuMenuNew.enabled()) return;

  lblTime.setVisible(false);
  tmrOver.setEnabled(false);

  mnuMenuNew.setEnabled(false);
  cmdGame.setCaption("JUGAR");

  for (int i = 1; i <= 42; ++i) {
    lblLetter(i).setVisible(false);
    lnLetter(i).setVisible(false);
  }

  txtAlfa.setCaption("");
  for (int n = 1; n <= 8; ++n)
    lblStrike(n).setCaption("");

  lblGame.setCaption("NUEVO JUEGO >>>");
  lblRe1.setVisible(false);
  lblRe2.setVisible(false);

  // The figure back to its standing place.
  ColocarFigura(false);

  for (forms::Control* part : std::array<forms::Control*, 11>{
           &LnSoga2, &Line4, &Line5, &Line6, &prt1, &prt2, &prt3, &prt4, &prt5, &prt6, &prt7}) {
    part->setVisible(false);
  }
  prt8.setVisible(true);

  BotonNuevo();
}

// The state of a freshly opened board: colours, digit row, players and an
// empty round.
void frmTvkZf::BotonNuevo() {
  setCaption("TRELVOK ZAFRINE");

  for (int n = 1; n <= 8; ++n)
    lblStrike(n).setBackColor(rgb(0, 120, 240));
  lblPlayer1.setBackColor(kButtonBlue);
  lblPlayer2.setBackColor(kButtonBlue);
  PintarBarraTema(kButtonBlue);

  lblGame.setForeColor(rgb(0, 0, 192));
  lblTime.setForeColor(rgb(0, 0, 192));

  frmeNumbers.setVisible(false);

  // Every player chosen in the menu takes part again.
  v.NumJugadores = v.TotalJugadores;

  v.Frase = Text("");
  v.JuegoTerminado = false;
  Acierto = false;
  Errores = 0;
  Aciertos = 0;
  v.NumLetras = 0;

  basExecute::TecladoLoad(game_);
}

// Every 10 ms while the keyboard opens: the board grows by 60 twips until it
// is 1080 taller than at the round's start, then shows the keyboard for good.
void frmTvkZf::tmrOpen_Timer() {
  // In later rounds the keyboard is open already: nothing to do, and no
  // reason to keep waking the program every 10 ms.
  if (Frame1.visible()) {
    tmrOpen.setEnabled(false);
    return;
  }
  if (height() < v.AltoRonda + 1080) setHeight(height() + 60);
  if (height() >= v.AltoRonda + 1080) {
    Frame1.setVisible(true);
    tmrOpen.setEnabled(false);
  }
}

// One second of the countdown; at 0 the player is hanged.
void frmTvkZf::tmrOver_Timer() {
  double seconds = forms::leadingNumber(lblTime.caption()) - 1;
  lblTime.setCaption(forms::numberText(seconds));

  if (seconds > 10) {
    lblTime.setForeColor(rgb(0, 0, 192));
  } else {
    lblTime.setForeColor(rgb(255, 0, 0));
    if (lblTime.caption() == "10") {
      v.SonidoPendiente = 1;  // SonidoAviso
      if (v.Sonidos.isTrue()) tmrSound.setEnabled(true);
    }
  }

  if (lblTime.caption() == "0") {
    tmrOver.setEnabled(false);
    lblTime.setVisible(false);
    MuerteInmediata();
  }
}

}  // namespace trelvok
