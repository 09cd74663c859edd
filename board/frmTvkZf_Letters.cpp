// One guessed character applied to the round, the strike it may make, and
// the colour flashes of the strike boxes and the player labels.
#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::BotonIntro() {
  Acierto = false;
  BotonReLetra();

  if (!LetraRepetida) {
    // Every cell in use that holds the character is shown at once.
    for (int i = 1; i <= 42; ++i) {
      if (lnLetter(i).visible() && lblLetter(i).caption() == v.LetraActual) {
        lblLetter(i).setVisible(true);
        Acierto = true;
        ++Aciertos;
      }
    }
    txtAlfa.setCaption(txtAlfa.caption() + v.LetraActual);
    basExecute::TecladoLoad(game_);
    BotonStrike();
    BotonWin();
  } else {
    // A repeat only flashes yellow; nothing else changes.
    LuzAmarilla();
    tmrStrike.setEnabled(true);
    LetraRepetida = false;
  }
}

void frmTvkZf::BotonReLetra() {
  const forms::Text& tried = txtAlfa.caption();
  for (std::size_t i = 0; i < tried.length(); ++i) {
    if (tried.at(i) == v.LetraActual) LetraRepetida = true;
  }
}

void frmTvkZf::BotonStrike() {
  if (!Acierto) {
    // A miss fills the first free strike box with the character.
    for (int n = 1; n <= 8; ++n) {
      if (lblStrike(n).caption().empty()) {
        Errores = n;
        lblStrike(n).setCaption(v.LetraActual);
        break;
      }
    }
    if (Errores >= 1 && Errores <= 6) {
      v.SonidoPendiente = 4;  // SonidoFallo
      LuzRoja();
      tmrStrike.setEnabled(true);
    } else if (Errores == 7) {
      v.SonidoPendiente = 1;  // SonidoAviso
      LuzRoja();
      tmrStrike.setEnabled(true);
    } else if (Errores == 8) {
      v.SonidoPendiente = 3;  // SonidoMuerte; the death paints red for good
    }
  } else if (!(Variant(Aciertos) == v.NumLetras)) {
    // A hit that leaves cells to find; the one that completes the phrase
    // leaves sound and colours to the win.
    v.SonidoPendiente = 6;  // SonidoAcierto
    LuzVerde();
    tmrStrike.setEnabled(true);
  }

  if (v.Sonidos.isTrue()) tmrSound.setEnabled(true);
  BotonTrelvok();
}

namespace {

void paintBacks(frmTvkZf& board, forms::Color color) {
  for (int n = 1; n <= 8; ++n)
    board.lblStrike(n).setBackColor(color);
  board.lblPlayer1.setBackColor(color);
  board.lblPlayer2.setBackColor(color);
}

void paintTexts(frmTvkZf& board, forms::Color color) {
  for (int n = 1; n <= 8; ++n)
    board.lblStrike(n).setForeColor(color);
  board.lblPlayer1.setForeColor(color);
}

}  // namespace

void frmTvkZf::LuzAmarilla() {
  paintBacks(*this, rgb(255, 255, 0));
  paintTexts(*this, rgb(0, 0, 0));
}

void frmTvkZf::LuzVerde() {
  paintBacks(*this, rgb(0, 192, 0));
}

void frmTvkZf::LuzRoja() {
  paintBacks(*this, rgb(255, 0, 0));
}

void frmTvkZf::PintarBarraTema(forms::Color color) {
  txtTheme.setBackColor(color);
  lblTheme.setBackColor(color);
  shpTheme.setBackColor(color);
  lblScore.setBackColor(color);
}

// The end of a flash: the resting blue with white text.
void frmTvkZf::tmrStrike_Timer() {
  paintBacks(*this, kButtonBlue);
  paintTexts(*this, rgb(255, 255, 255));
  tmrStrike.setEnabled(false);
}

}  // namespace trelvok
