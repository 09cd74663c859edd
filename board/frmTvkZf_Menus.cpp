// The board's commands: the menu bar, the same commands in the pop-up menu
// of the background, the shortcut keys that keep working while the menu
// bar is hidden, and the animation of the status text.
#include <array>
#include <cstdint>

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"

namespace trelvok {

namespace {

// The height of the menu bar, and what the keyboard opening adds.
constexpr int kMenuBar = 300;
constexpr int kKeyboard = 1080;

using Cycle = std::array<const char*, 4>;
constexpr Cycle kNuevoJuego = {"NUEVO JUEGO", "NUEVO JUEGO >", "NUEVO JUEGO >>", "NUEVO JUEGO >>>"};
constexpr Cycle kJugando = {"JUGANDO", "JUGANDO.", "JUGANDO..", "JUGANDO..."};

// The place of a caption in a cycle, or -1.
int PlaceIn(const Cycle& cycle, const forms::Text& caption) {
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (caption == cycle[i]) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// ------------------------------------------------- Leaving the board

void frmTvkZf::mnuReBoot_Click() {
  CerrarTablero();
  game_.form<frmInicio>().show();
}

void frmTvkZf::mnuMenuBack_Click() {
  CerrarTablero();
  game_.form<frmMenu>().show();
}

// The program closes the board itself: no exit question. The start menu's
// load clears the flag again.
void frmTvkZf::CerrarTablero() {
  v.SalirSinPreguntar = true;
  unload();
  // The design window closes with the board; while the flag is set its
  // unload leaves the focus alone.
  frmDiseño& design = game_.form<frmDiseño>();
  if (design.isLoaded()) design.unload();
}

// "Salir": the program ends at once; no window is asked, nothing is saved.
void frmTvkZf::mnuMenuExit_Click() {
  app().end();
}

// ------------------------------------------------- Settings

void frmTvkZf::mnuMenuAuto_Click() {
  bool on = !mnuMenuAuto.checked();
  mnuMenuAuto.setChecked(on);
  v.FraseAuto = on;
  basExecute::PopCheck(game_);
  basExecute::ConfSave(game_);
}

void frmTvkZf::mnuMenuTime_Click() {
  bool on = !mnuMenuTime.checked();
  mnuMenuTime.setChecked(on);
  v.Animacion = on;
  basExecute::PopCheck(game_);
  basExecute::ConfSave(game_);
}

// ------------------------------------------------- Other windows

// "Editar jugadores" disables the board and shows the players dialog over
// it, which enables it again when it closes.
void frmTvkZf::mnuNames_Click() {
  setEnabled(false);
  game_.form<frmNames>().show(*this);
}

// "Cambiar diseño" shows the design window beside the enabled board (or
// brings it forward when it is open).
void frmTvkZf::mnuMenuColors_Click() {
  game_.form<frmDiseño>().show();
}

// The first click of the double-click has already passed the turn.
void frmTvkZf::lblPlayer1_DblClick() {
  mnuNames_Click();
}

// ------------------------------------------------- Pop-up menu

// A right button press on the uncovered background opens the pop-up menu.
void frmTvkZf::imgFondo_MouseDown(int Button) {
  if (Button == forms::mouse::right) popupMenu(mnuPop);
}

// Hides or shows the menu bar. The window keeps its client area: it loses
// or regains the bar's height, on top of the keyboard area once that is open.
void frmTvkZf::Pop1_Click() {
  const int keyboard = Frame1.visible() ? kKeyboard : 0;
  if (Pop1.caption() == "Ocultar barra de menús") {
    setHeight(static_cast<std::int16_t>(AltoCompleto - kMenuBar + keyboard));
    Pop1.setCaption("Mostrar barra de menús");
    mnuMenu.setVisible(false);
    mnuOptions.setVisible(false);
    mnuHelp.setVisible(false);
    v.OcultarMenus = true;
  } else if (Pop1.caption() == "Mostrar barra de menús") {
    setHeight(static_cast<std::int16_t>(AltoCompleto + keyboard));
    Pop1.setCaption("Ocultar barra de menús");
    mnuMenu.setVisible(true);
    mnuOptions.setVisible(true);
    mnuHelp.setVisible(true);
    v.OcultarMenus = false;
  }
  basExecute::ConfSave(game_);
}

// ------------------------------------------------- Shortcut keys

// While the menu bar is shown its items take their shortcut keys before the
// button sees them. With the bar hidden the button maps them itself.
void frmTvkZf::cmdGame_KeyDown(int& KeyCode, int Shift) {
  namespace key = forms::key;
  const bool ctrlAlone = Shift == forms::shift::ctrl;
  if (KeyCode == key::f1) {
    if (mnuHelpAyuda.onClick) mnuHelpAyuda.onClick();
  } else if (KeyCode == key::f2) {
    mnuMenuNew_Click();
  } else if (KeyCode == key::f3) {
    mnuReBoot_Click();
  } else if (KeyCode == key::letter('S') && ctrlAlone) {
    mnuSounds_Click();
  } else if (KeyCode == key::letter('A') && ctrlAlone) {
    mnuMenuAuto_Click();
  } else if (KeyCode == key::letter('J') && ctrlAlone) {
    mnuNames_Click();
  }
}

// ------------------------------------------------- Status animation

// Every 500 ms, also on a disabled board: with the animation on, the status
// text steps through its cycle; off, it settles on the cycle's last caption.
// "¡SALVADO!" and "¡MUERTO!" belong to no cycle and stay.
void frmTvkZf::tmrSusp_Timer() {
  for (const Cycle* cycle : {&kNuevoJuego, &kJugando}) {
    int place = PlaceIn(*cycle, lblGame.caption());
    if (place < 0) continue;
    int next = v.Animacion.isTrue() ? (place + 1) % 4 : 3;
    lblGame.setCaption((*cycle)[static_cast<std::size_t>(next)]);
    return;
  }
}

}  // namespace trelvok
