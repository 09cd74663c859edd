// Letters and digits from the physical keyboard and from the on-screen keys.
#include "board/Game.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

void frmTvkZf::Form_KeyPress(int& KeyAscii) {
  ReglaTecla(KeyAscii);
}

void frmTvkZf::cmdGame_KeyPress(int& KeyAscii) {
  ReglaTecla(KeyAscii);
}

// The same rule for a key typed on the button and on the board itself.
// Outside a round the key goes on as usual; inside one it is consumed.
void frmTvkZf::ReglaTecla(int& KeyAscii) {
  if (!RondaEnCurso()) return;

  bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  bool letter = (KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= 'a' && KeyAscii <= 'z');
  if (digit || letter) {
    v.LetraActual = forms::Text::fromCode(KeyAscii).upper();
    BotonIntro();
  } else if (KeyAscii == 241 || KeyAscii == 209) {  // "ñ", "Ñ"
    v.LetraActual = "Ñ";
    BotonIntro();
  } else if (KeyAscii == '!') {
    BotonRespuesta();
  }
  KeyAscii = 0;
}

void frmTvkZf::cmd_Click(int Index) {
  forms::Label& key = cmd(Index);
  // Ends the pressed look, also outside a round.
  key.setBorderStyle(forms::BorderStyle::None);
  if (!RondaEnCurso()) return;

  if (Index == 39) {  // "Escribir"
    BotonRespuesta();
    return;
  }
  if (Index == 38) {
    frmeNumbers.setVisible(true);
    return;
  }
  if (Index == 0) {
    frmeNumbers.setVisible(false);
    return;
  }

  // Back to the key's resting colour, clearing its hover colour.
  key.setBackColor(ColorTeclaReposo(Index));
  v.LetraActual = key.caption();
  BotonIntro();
}

}  // namespace trelvok
