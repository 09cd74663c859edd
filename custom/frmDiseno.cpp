#include "custom/frmDiseno.h"

#include <cstdint>
#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/basExecute_Estilo.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno_Fondo.h"
#include "forms/Failure.h"

namespace trelvok {

namespace {

void filled(forms::Shape& s, int left, int top, int width, int height) {
  s.move(left, top, width, height);
  s.setBackStyle(BackStyle::Opaque);
  s.setBackColor(white);
  s.setBorderColor(black);
}

void toggle(forms::CheckBox& box, int left, const char* caption) {
  box.move(left, 2520, 1935, 375);
  box.setStyle(forms::ButtonStyle::Graphical);
  box.setCaption(caption);
  box.setFont(rounded(8.25));
}

}  // namespace

frmDiseño::frmDiseño(Game& game) : Form(game.app, "frmDiseño"), game_(game), v(game.v) {
  // Opening, saving, closing and the hover colours.
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int&) { Form_Unload(); };
  onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  Image1.onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdOk.onMouseMove = [this](const forms::MouseEvent&) { cmdOk_MouseMove(); };

  // Picture browser.
  Dir1.onChange = [this] { Dir1_Change(); };
  File1.onClick = [this] { File1_Click(); };
  cmdNormal.onClick = [this] { cmdNormal_Click(); };
  cmdNormal.onMouseDown = [this](const forms::MouseEvent&) { cmdNormal_MouseDown(); };
  cmdNormal.onMouseMove = [this](const forms::MouseEvent&) { cmdNormal_MouseMove(); };
  cmdGo.onClick = [this] { cmdGo_Click(); };
  cmdGo.onMouseDown = [this](const forms::MouseEvent&) { cmdGo_MouseDown(); };
  txtDireccion.onChange = [this] { txtDireccion_Change(); };
  txtDireccion.onDblClick = [this] { txtDireccion_DblClick(); };
  txtDireccion.onKeyPress = [this](int& KeyAscii) { txtDireccion_KeyPress(KeyAscii); };

  // Style and switches.
  Estilo.onClick = [this] { Estilo_Click(); };
  cmdOpaco.onClick = [this] { cmdOpaco_Click(); };
  cmdLetter.onClick = [this] { cmdLetter_Click(); };
  cmdWhite.onClick = [this] { cmdWhite_Click(); };
  cmdSize.onClick = [this] { cmdSize_Click(); };
  cmdSize.onMouseMove = [this](const forms::MouseEvent&) { cmdSize_MouseMove(); };
  tmrStyle.onTimer = [this] { tmrStyle_Timer(); };
}

std::array<forms::Label*, 6> frmDiseño::Muestras() {
  return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
}

std::array<forms::Line*, 6> frmDiseño::LineasMuestra() {
  return {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6};
}

void frmDiseño::design() {
  setCaption("ESCOJA UN DISEÑO:");
  setBackColor(white);
  setBorderStyle(forms::FormBorder::FixedSingle);
  setMinButton(true);
  setMaxButton(false);
  setCentred(true);
  // The background picture covers the window, so its size is the client area's.
  setSizing(forms::FormSizing::ClientSize);
  setWidth(8895);
  setHeight(3855);
  setIcon(app().resourcePicture(201));

  Image1.move(0, 0, 8895, 3855);
  Image1.setStretch(true);
  Image1.setToolTip(" Fondo Del Juego ");
  filled(shpBar, 120, 600, 8655, 615);

  // The preview: six cells and their underlines, as the board shows a phrase.
  const std::array<const char*, 6> letters = {"D", "I", "S", "E", "Ñ", "O"};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int left = 3000 + 960 * static_cast<int>(i);
    forms::Label& cell = *Muestras()[i];
    cell.move(left, 1560, 735, 615);
    cell.setCaption(letters[i]);
    cell.setAlignment(forms::Alignment::Center);
    cell.setBackStyle(BackStyle::Opaque);
    cell.setBackColor(white);
    cell.setForeColor(black);
    cell.setFont(rounded(26.25));
    forms::Line& line = *LineasMuestra()[i];
    line.setPoints(left, 2160, left + 720, 2160);
    line.setBorderColor(black);
    line.setBorderWidth(2);
  }
  shpMarco2.move(2760, 1320, 6015, 1095);
  filled(shpMarco3, 2760, 2400, 6015, 615);

  // The address bar with its go image, which opens showing its own copy of
  // the refresh picture and in neither of its two modes.
  cmdGo.move(8280, 120, 495, 495);
  cmdGo.setStretch(true);
  // A load of its own: equal to neither of the two pictures it switches to.
  auto refresh = app().resource("PICTURE", kPictureRefresh);
  cmdGo.setPicture(
      forms::Picture::fromBytes(std::vector<std::uint8_t>(refresh.begin(), refresh.end())));
  Shape6.move(8280, 120, 495, 495);
  imgAct.move(9000, 720, 495, 495);
  imgAct.setPicture(app().resourcePicture(kPictureRefresh));
  imgAct.setVisible(false);
  imgGo.move(9000, 120, 495, 495);
  imgGo.setPicture(app().resourcePicture(kPictureGo));
  imgGo.setVisible(false);
  filled(shpWeb, 120, 120, 8175, 495);

  cmdNormal.move(4800, 720, 1815, 270);
  cmdNormal.setCaption("Quitar imágen");
  cmdNormal.setAlignment(forms::Alignment::Center);
  cmdNormal.setBackColor(rgb(255, 0, 0));
  cmdNormal.setBackStyle(BackStyle::Transparent);
  cmdNormal.setFont(rounded(12));
  cmdNormal.setToolTip(" Quitar Imágen ");

  Dir1.move(120, 1320, 2535, 1290);
  Dir1.setForeColor(black);
  Dir1.setFont(rounded(8.25));
  File1.move(120, 2640, 2535, 1110);
  File1.setPattern("*.jpg");
  File1.setForeColor(black);
  File1.setFont(rounded(8.25));

  cmdOk.move(2760, 3120, 6015, 630);
  cmdOk.setStyle(forms::ButtonStyle::Graphical);
  cmdOk.setCaption("GUARDAR");
  cmdOk.setFont(rounded(14.25));
  toggle(cmdOpaco, 2880, "SOMBRAS OPACAS");
  toggle(cmdLetter, 4800, "LETRAS BLANCAS");
  toggle(cmdWhite, 6720, "LINEAS BLANCAS");

  txtDireccion.move(240, 130, 7935, 465);
  txtDireccion.setBorderStyle(forms::BorderStyle::None);
  txtDireccion.setText(CarpetaInicial());
  txtDireccion.setFont(rounded(18));
  txtDireccion.setToolTip(" Barra de Dirección ");

  tmrStyle.setInterval(100);

  cmdSize.move(2760, 720, 1995, 285);
  cmdSize.setCaption("Tamaño Real");
  cmdSize.setFont(rounded(12));
  Estilo.move(240, 720, 2415, 375);
  for (const char* name : kNombresEstilos)
    Estilo.addItem(name);
  Estilo.setFont(rounded(11.25));
  Estilo.setToolTip(" Estilo de las letras ");
}

// ------------------------------------------------- Opening

void frmDiseño::Form_Load() {
  cmdOk.setBackColor(kButtonBlue);
  shpBar.setBackColor(kButtonBlue);
  cmdSize.setBackColor(kButtonBlue);

  // The saved style, with its switches and locks (the box starts with no
  // item selected, so this always raises its Click).
  int n = 0;
  for (int style : {1, 2, 3}) {
    if (v.EstiloDiseno == style) n = style;
  }
  Estilo.setListIndex(n);

  AbrirCarpeta();
  MostrarDireccion();

  // The same picture as the board's, not a copy.
  Image1.setPicture(game_.form<frmTvkZf>().imgFondo.picture());

  // A switch that the style left free shows its saved setting; one that
  // the style forces stays as the style set it.
  if (v.LetraOpaca.isTrue()) cmdOpaco.setValue(1);
  if (v.LetraBlanca.isTrue()) cmdLetter.setValue(1);
  if (v.LineaBlanca.isTrue()) cmdWhite.setValue(1);
  if (v.TamanoReal.isTrue()) cmdSize.setValue(1);
  // tmrStyle runs from here on.
}

// ------------------------------------------------- Saving and closing

void frmDiseño::cmdOk_Click() {
  try {
    // A failed write is reported by ConfSave itself; the window closes anyway.
    basExecute::ConfSave(game_);
    unload();
  } catch (const forms::Failure&) {
    app().msgBox("El diseño no se guardó, para ver la causa vealo en Ayuda.",
                 forms::MsgIcon::Critical, forms::MsgButtons::Ok);
    unload();
  }
}

// Closing saves nothing. The board gets the focus back unless the board
// itself is closing, or a dialog that disabled it is still open.
void frmDiseño::Form_Unload() {
  frmTvkZf& board = game_.form<frmTvkZf>();
  if (v.SalirSinPreguntar.isFalse() && board.isLoaded() && board.enabled()) board.setFocus();
}

// ------------------------------------------------- Hover colours

void frmDiseño::cmdOk_MouseMove() {
  cmdOk.setBackColor(kHoverGreen);
}

void frmDiseño::Form_MouseMove() {
  cmdOk.setBackColor(kButtonBlue);
  ApagarQuitar();
}

}  // namespace trelvok
