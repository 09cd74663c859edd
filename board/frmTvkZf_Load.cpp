// The board's load and its closing. The load prepares a fresh board from the
// shared state and the configuration file; the status light tells how far
// it got. From the opening of the file on, the first failure ends the load.
#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/basExecute_Estilo.h"
#include "board/frmTvkZf.h"
#include "forms/Failure.h"
#include "setup/basWords.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::Form_Load() {
  CargarSonidos();

  // The minimum height, which the keyboard opening and the menu bar's
  // hiding start from.
  if (height() < 5655) setHeight(5655);
  AltoCompleto = static_cast<std::int16_t>(height());

  // A fresh board starts with a cleared round.
  BotonNuevo();
  basWords::RangosLoad(game_);

  bool sinArchivo = false;
  bool conImagen = false;
  try {
    sinArchivo = true;
    LeerConfiguracion(sinArchivo);
    AplicarConfiguracion(conImagen);
    lblStatus.setBackColor(rgb(0, 0, 255));
    lblStatus.setToolTip(" La personalización se cargó correctamente. ");
  } catch (const forms::Failure&) {
    if (!sinArchivo && !conImagen) {
      lblStatus.setBackColor(rgb(255, 0, 0));
      lblStatus.setToolTip(" La personalización se cargó incorrectamente. ");
    } else if (conImagen) {
      lblStatus.setBackColor(rgb(255, 255, 255));
      lblStatus.setToolTip("La personalización se cargó sin imágen. ");
    } else {
      // No file: switching sounds on saves, and so creates the file.
      if (!v.Sonidos.isTrue()) mnuSounds_Click();
      lblStatus.setBackColor(rgb(255, 255, 255));
      lblStatus.setToolTip(" No existe archivo de guardado. ");
    }
  }
}

// Opens the file, puts its lines into List1, distributes them and decodes
// them. sinArchivo is cleared once the file is open.
void frmTvkZf::LeerConfiguracion(bool& sinArchivo) {
  ConfRead read = readConfFile(game_.configFile);
  // Only a file that is not there is "no file": one that is there but
  // cannot be read must not be replaced by the defaults of a first start.
  if (read.outcome == ConfRead::Outcome::Missing) {
    throw forms::Failure("File not found (configuration)");
  }
  sinArchivo = false;
  for (const Text& line : read.lines)
    List1.addItem(line);
  if (read.outcome == ConfRead::Outcome::Unreadable) {
    throw forms::Failure("Input past end of file (configuration)");
  }
  std::vector<Text> items;
  for (int i = 0; i < static_cast<int>(conf_line::Count); ++i)
    items.push_back(List1.list(i));
  distributeConfLines(v, items);
  ConfLoad();
}

// The lines into typed settings. The style is applied once with the
// switches as they were; the load applies it again with the new ones.
void frmTvkZf::ConfLoad() {
  readStyleLine(v);
  basExecute::EstiloLoad(game_);
  readFlagLines(v);
  basExecute::JugadorLoad(game_);
  readMenuAndThemeLines(v);
}

// Everything after the reading: style, colours, marks, score, menu bar and
// background picture. conImagen is set once the picture step begins.
void frmTvkZf::AplicarConfiguracion(bool& conImagen) {
  basExecute::EstiloLoad(game_);
  if (TableroAzul(v)) setBackColor(kTableroAzul);
  if (v.EstiloDiseno == 0) {
    for (int i = 1; i <= 42; ++i)
      lblLetter(i).setBackColor(rgb(255, 255, 255));
  }
  if (v.TamanoReal.isTrue()) imgFondo.setStretch(false);

  // The new board has every mark off; the settings only switch them on.
  if (v.FraseAuto.isTrue()) mnuMenuAuto.setChecked(true);
  if (v.Animacion.isTrue()) mnuMenuTime.setChecked(true);
  if (v.Sonidos.isTrue()) {
    mnuSounds.setChecked(true);
    cmdVoz.setToolTip(" Ocultar Sonidos ");
    cmdVoz.setPicture(imgON.picture());
  }

  IniciarPuntos();

  if (v.OcultarMenus) {
    // The keyboard is always closed during the load.
    setHeight(static_cast<std::int16_t>(AltoCompleto - 300));
    Pop1.setCaption("Mostrar barra de menús");
    mnuMenu.setVisible(false);
    mnuOptions.setVisible(false);
    mnuHelp.setVisible(false);
  }

  basExecute::PopCheck(game_);

  if (JuegoDePuntos()) {
    lblScore.setVisible(true);
    shpScore.setVisible(true);
    if (!v.Supervivencia) mnuScore.setVisible(true);
  } else {
    // The theme bar takes the score box's room.
    lblTheme.setWidth(8295);
    txtTheme.setWidth(8295);
  }

  conImagen = true;
  imgFondo.setPicture(app().loadPicture(forms::toPath(v.FondoJuego.text())));
}

// The score a board opens with: survival grants 1000 points once after each
// splash; a board without the points system holds 100.
void frmTvkZf::IniciarPuntos() {
  if (!JuegoDePuntos()) {
    v.Puntos = 100;
    return;
  }
  if (v.Supervivencia && v.PuntosInicialesDados.isFalse()) {
    v.Puntos = 1000;
    v.PuntosInicialesDados = true;
  }
  lblScore.setCaption(v.Puntos.text());
  if (v.Puntos == 0) {
    lblScore.setCaption("0");
    if (v.Supervivencia) lblScore.setForeColor(rgb(192, 0, 0));
  }
}

// Closing the board ends the whole game, so the player is asked first,
// unless the program itself is closing the board.
void frmTvkZf::Form_Unload(int& Cancel) {
  if (v.SalirSinPreguntar.isTrue()) return;
  forms::MsgAnswer answer = app().msgBox("Se cerrará todo el juego, ¿Está seguro?",
                                         forms::MsgIcon::Question, forms::MsgButtons::YesNo);
  if (answer == forms::MsgAnswer::Yes) app().end();
  Cancel = 1;
}

}  // namespace trelvok
