// The board's sounds. A game event only stores a code in the pending slot
// and starts tmrSound; the next tick plays that one sound, so the event's
// screen changes show before the sound holds the thread.
#include <exception>

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

void frmTvkZf::CargarSonidos() {
  auto load = [this](int id) {
    auto bytes = app().resource("CUSTOM", id);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  Sonido1 = load(101);
  Sonido2 = load(102);
  Sonido3 = load(103);
  Sonido4 = load(104);
  Sonido5 = load(105);
  Sonido6 = load(106);
}

void frmTvkZf::Reproducir_Sonido(const std::vector<std::uint8_t>& sonido) {
  // A sound that cannot be played is simply not heard.
  forms::SoundPlayer* player = app().services().sound;
  if (player == nullptr || sonido.empty()) return;
  try {
    player->playWav(sonido);
  } catch (const std::exception&) {
  }
}

void frmTvkZf::tmrSound_Timer() {
  const Variant& code = v.SonidoPendiente;
  if (code == 1) {
    Reproducir_Sonido(Sonido1);
  } else if (code == 2) {
    // The keyboard opens once the start sound has ended.
    tmrOpen.setEnabled(true);
    Reproducir_Sonido(Sonido2);
  } else if (code == 3) {
    Reproducir_Sonido(Sonido3);
  } else if (code == 4) {
    Reproducir_Sonido(Sonido4);
  } else if (code == 5) {
    Reproducir_Sonido(Sonido5);
  } else if (code == 6) {
    Reproducir_Sonido(Sonido6);
  }
  // One tick plays at most one sound, whatever the slot held.
  v.SonidoPendiente = 0;
  tmrSound.setEnabled(false);
}

// The sound switch. The icon's tooltip names what the next click does.
void frmTvkZf::mnuSounds_Click() {
  if (!v.Sonidos.isTrue()) {
    cmdVoz.setPicture(imgON.picture());
    cmdVoz.setToolTip(" Ocultar Sonidos ");
    mnuSounds.setChecked(true);
    v.Sonidos = true;
  } else {
    cmdVoz.setPicture(imgOFF.picture());
    cmdVoz.setToolTip(" Mostrar Sonidos ");
    mnuSounds.setChecked(false);
    v.Sonidos = false;
  }
  basExecute::PopCheck(game_);
  basExecute::ConfSave(game_);
}

}  // namespace trelvok
