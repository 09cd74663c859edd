// The letter style box, the three switches of shading, white letters and
// white lines, the real-size switch of the background picture, and the
// timer that keeps the preview and the board in step with the settings.
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/basExecute_Estilo.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"

namespace trelvok {

namespace {

constexpr std::array<forms::Color, 6> kBlancas = {white, white, white, white, white, white};
constexpr std::array<forms::Color, 6> kNegras = {black, black, black, black, black, black};
// The first colours of the board's five-colour cycle, starting again at the sixth cell.
constexpr std::array<forms::Color, 6> kColores = {rgb(255, 0, 0),   rgb(255, 128, 0),
                                                  rgb(255, 255, 0), rgb(0, 255, 0),
                                                  rgb(0, 0, 255),   rgb(255, 0, 0)};

// The image stretches over the board's width and this height when the
// picture is not shown at its own size.
constexpr int kAltoFondo = 6885;

}  // namespace

void frmDiseño::Estilo_Click() {
  switch (Estilo.listIndex()) {
    case 0:
      Option0();
      break;
    case 1:
      Option1();
      break;
    case 2:
      Option2();
      break;
    case 3:
      Option3();
      break;
    default:
      break;
  }
}

void frmDiseño::ColorearMuestra(const std::array<forms::Color, 6>& fondos, forms::Color letra) {
  for (std::size_t i = 0; i < fondos.size(); ++i) {
    Muestras()[i]->setBackColor(fondos[i]);
    Muestras()[i]->setForeColor(letra);
  }
}

// "Libre": white letters off, shading left as it is, both free.
void frmDiseño::Option0() {
  v.EstiloDiseno = 0;
  cmdLetter.setValue(0);
  cmdOpaco.setEnabled(true);
  cmdLetter.setEnabled(true);
  ColorearMuestra(kBlancas, black);
  frmTvkZf& board = game_.form<frmTvkZf>();
  for (int i = 1; i <= 42; ++i)
    board.lblLetter(i).setBackColor(white);
}

// "Normal": shading and white letters off and locked.
void frmDiseño::Option1() {
  v.EstiloDiseno = 1;
  cmdOpaco.setEnabled(false);
  cmdOpaco.setValue(0);
  cmdLetter.setEnabled(false);
  cmdLetter.setValue(0);
  v.LetraOpaca = false;
  ColorearMuestra(kBlancas, black);
}

// "Colores": shading on, white letters off, both locked.
void frmDiseño::Option2() {
  v.EstiloDiseno = 2;
  cmdOpaco.setEnabled(false);
  cmdOpaco.setValue(1);
  v.LetraOpaca = true;
  cmdLetter.setEnabled(false);
  cmdLetter.setValue(0);
  for (forms::Label* cell : Muestras())
    cell->setBackStyle(BackStyle::Opaque);
  ColorearMuestra(kColores, black);
}

// "Negro": shading and white letters on, both locked.
void frmDiseño::Option3() {
  v.EstiloDiseno = 3;
  cmdOpaco.setEnabled(false);
  cmdOpaco.setValue(1);
  cmdLetter.setEnabled(false);
  cmdLetter.setValue(1);
  v.LetraOpaca = true;
  for (forms::Label* cell : Muestras())
    cell->setBackStyle(BackStyle::Opaque);
  ColorearMuestra(kNegras, white);
}

// Each switch only sets its flag; the timer shows the change.
void frmDiseño::cmdOpaco_Click() {
  v.LetraOpaca = cmdOpaco.value() == 1;
}

void frmDiseño::cmdLetter_Click() {
  v.LetraBlanca = cmdLetter.value() == 1;
}

void frmDiseño::cmdWhite_Click() {
  v.LineaBlanca = cmdWhite.value() == 1;
}

// Real size shows the picture at its own size; otherwise it stretches over
// the board's whole width.
void frmDiseño::cmdSize_Click() {
  forms::Image& fondo = game_.form<frmTvkZf>().imgFondo;
  if (cmdSize.value() == 1) {
    v.TamanoReal = true;
    fondo.setStretch(false);
  } else {
    v.TamanoReal = false;
    fondo.setStretch(true);
    fondo.setHeight(kAltoFondo);
    fondo.setWidth(game_.form<frmTvkZf>().width());
  }
}

void frmDiseño::cmdSize_MouseMove() {
  ApagarQuitar();
}

// Every 100 ms: the preview, the board's back colour (copied to this
// window) and the board's cells follow the settings. Unchanged values are
// not repainted.
void frmDiseño::tmrStyle_Timer() {
  frmTvkZf& board = game_.form<frmTvkZf>();
  const BackStyle sombra = v.LetraOpaca.isTrue() ? BackStyle::Opaque : BackStyle::Transparent;
  for (forms::Label* cell : Muestras())
    cell->setBackStyle(sombra);
  board.setBackColor(ColorTablero(v));
  setBackColor(board.backColor());
  for (forms::Label* cell : Muestras())
    cell->setForeColor(v.LetraBlanca.isTrue() ? white : black);
  for (forms::Line* line : LineasMuestra())
    line->setBorderColor(ColorLinea(v));
  basExecute::EstiloLoad(game_);
}

}  // namespace trelvok
