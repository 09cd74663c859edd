// The picture browser: an address bar with its go image, a folder list and
// a list of the folder's ".jpg" files. Clicking a file makes it the board's
// background at once; "Quitar imágen" takes the picture away.
#include "custom/frmDiseno_Fondo.h"

#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "forms/Failure.h"

namespace trelvok {

using forms::BackStyle;
using forms::BorderStyle;
using forms::rgb;
using forms::colors::white;

namespace {

// The address bar after a folder could not be opened.
constexpr forms::Color kErrorPink = rgb(255, 128, 128);

}  // namespace

// Where a player looks for pictures: the pictures folder of the desktop
// (or the home folder), as the folder list gives it.
forms::Text frmDiseño::CarpetaInicial() const {
  return forms::folderForm(forms::fromPath(game_.startFolder));
}

// The lists on the starting folder, or on the top of the file system when
// even that cannot be opened.
void frmDiseño::AbrirCarpetaInicial() {
  try {
    Dir1.setPath(CarpetaInicial());
  } catch (const forms::Failure&) {
    Dir1.setPath(kCarpetaRaiz);
  }
}

// The lists open on the saved folder, or on the starting folder when none
// was saved or it cannot be opened.
void frmDiseño::AbrirCarpeta() {
  const forms::Text saved = v.CarpetaFondo.text();
  try {
    if (saved.length() <= 1) {
      AbrirCarpetaInicial();
    } else {
      Dir1.setPath(saved);
    }
  } catch (const forms::Failure&) {
    AbrirCarpetaInicial();
  }
}

void frmDiseño::MostrarDireccion() {
  txtDireccion.setText(v.CarpetaFondo.text());
  txtDireccion.setSelStart(static_cast<int>(txtDireccion.text().length()));
}

void frmDiseño::Dir1_Change() {
  File1.setPath(Dir1.path());
  v.CarpetaFondo = Dir1.path();
  MostrarDireccion();
}

// The file is only ever read as a picture. One that cannot be read, or
// whose path the settings file cannot hold as it is, leaves the board, the
// preview and the setting as they were.
void frmDiseño::File1_Click() {
  forms::Text folder = v.CarpetaFondo.text();
  if (folder.empty() || folder.code(folder.length() - 1) != kSeparador) {
    folder += forms::Text::fromCode(kSeparador);
    v.CarpetaFondo = folder;
  }
  const forms::Text path = folder + File1.fileName();
  if (!File1.fileNameIsExact() || !confLineHolds(path)) return;
  try {
    Image1.setPicture(app().loadPicture(forms::toPath(path)));
  } catch (const forms::Failure&) {
    return;
  }
  v.FondoJuego = path;
  game_.form<frmTvkZf>().imgFondo.setPicture(Image1.picture());
}

void frmDiseño::cmdNormal_Click() {
  cmdNormal.setBorderStyle(BorderStyle::None);
  Image1.setPicture({});
  game_.form<frmTvkZf>().imgFondo.setPicture({});
  v.FondoJuego = "";
}

void frmDiseño::cmdNormal_MouseDown() {
  cmdNormal.setBorderStyle(BorderStyle::FixedSingle);
}

void frmDiseño::cmdNormal_MouseMove() {
  cmdNormal.setBackStyle(BackStyle::Opaque);
}

// "Quitar imágen" loses its highlight and its border.
void frmDiseño::ApagarQuitar() {
  cmdNormal.setBackStyle(BackStyle::Transparent);
  cmdNormal.setBorderStyle(BorderStyle::None);
}

// ------------------------------------------------- The go image

void frmDiseño::ModoIr() {
  cmdGo.setPicture(imgGo.picture());
  cmdGo.setToolTip(" Ir a Esta Dirección ");
}

void frmDiseño::ModoActualizar() {
  cmdGo.setPicture(imgAct.picture());
  cmdGo.setToolTip(" Actualizar Dirección ");
}

// Go opens the typed folder; refresh reads the shown folder again by
// leaving it for the top and coming back. A folder that cannot be opened
// turns the bar pink and keeps what was done before.
void frmDiseño::cmdGo_Click() {
  cmdGo.setBorderStyle(BorderStyle::None);
  const bool go = cmdGo.picture() == imgGo.picture();
  const bool refresh = cmdGo.picture() == imgAct.picture();
  try {
    if (go) {
      Dir1.setPath(txtDireccion.text());
      v.CarpetaFondo = Dir1.path();
      ModoActualizar();
      txtDireccion.setBackColor(white);
      shpWeb.setBackColor(white);
    } else if (refresh) {
      const forms::Text folder = v.CarpetaFondo.text();
      AbrirCarpetaInicial();
      Dir1.setPath(folder);
      v.CarpetaFondo = Dir1.path();
      ModoActualizar();
    }
  } catch (const forms::Failure&) {
    txtDireccion.setBackColor(kErrorPink);
    shpWeb.setBackColor(kErrorPink);
    cmdGo.setBorderStyle(BorderStyle::None);
  }
}

void frmDiseño::cmdGo_MouseDown() {
  cmdGo.setBorderStyle(BorderStyle::FixedSingle);
}

// ------------------------------------------------- The address bar

// Applying the design state is no change of the text.
void frmDiseño::txtDireccion_Change() {
  if (isLoaded()) ModoIr();
}

void frmDiseño::txtDireccion_DblClick() {
  txtDireccion.setText("");
}

// Enter acts as a click on the go image and is not typed.
void frmDiseño::txtDireccion_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) return;
  cmdGo_Click();
  KeyAscii = 0;
}

}  // namespace trelvok
