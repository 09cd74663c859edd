// The board's load. For now it runs the steps that a round on a fresh board
// needs; the sounds, the configuration, the letter style, the colours, the
// check marks, the score box and the background picture join it here.
#include "board/Game.h"
#include "board/frmTvkZf.h"

namespace trelvok {

void frmTvkZf::Form_Load() {
  // The minimum height, which the keyboard opening and the menu bar's
  // hiding start from.
  if (height() < 5655) setHeight(5655);
  AltoCompleto = static_cast<std::int16_t>(height());

  // A fresh board starts with a cleared round.
  BotonNuevo();
}

}  // namespace trelvok
