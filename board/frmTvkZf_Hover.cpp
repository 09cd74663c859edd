// The board answers the pointer: the controls that serve as buttons take a
// hover colour, and the keys and the sound icon a border while a mouse
// button is held on them. Nothing records which control is hovered: every
// pointer move first puts all hover colours back (ColorFall) and then
// paints the control under the pointer, so the colours themselves are the
// only state, and they are told apart by exact comparison.
#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::Color;
using forms::rgb;

namespace {

constexpr Color kButtonWhite = rgb(255, 255, 255);

bool IsVowelKey(int index) {
  return index == 1 || index == 5 || index == 9 || index == 16 || index == 22;
}

bool IsDigitKey(int index) {
  return index >= 28 && index <= 37;
}

}  // namespace

Color frmTvkZf::ColorTeclaReposo(int index) {
  if (IsVowelKey(index) || index == 38 || index == 39) return rgb(224, 224, 224);
  if (IsDigitKey(index)) return rgb(192, 192, 192);
  if (index == 0) return rgb(255, 192, 192);
  return rgb(255, 255, 255);
}

Color frmTvkZf::ColorTeclaHover(int index) {
  if (IsVowelKey(index)) return kWarningRed;
  if (index == 0) return rgb(255, 0, 0);
  return kButtonBlue;
}

// Puts every hover colour back. The player and theme bars go back only
// from the hover green, and only while the round is not over, so that the
// flashes and the win and death colours stay.
void frmTvkZf::ColorFall() {
  cmdGame.setBackColor(kButtonWhite);
  if (v.JuegoTerminado.isFalse()) {
    if (lblPlayer1.backColor() == kHoverGreen) {
      lblPlayer1.setBackColor(kButtonBlue);
      lblPlayer2.setBackColor(kButtonBlue);
    }
    if (txtTheme.backColor() == kHoverGreen) PintarBarraTema(kButtonBlue);
    if (lblScore.backColor() == kHoverGreen) PintarBarraTema(kButtonBlue);
  }
  // Hidden keys too, so that a key comes back at rest. Borders stay.
  for (forms::Label& key : cmd.all())
    key.setBackColor(ColorTeclaReposo(key.index()));
}

// ------------------------------------------------- Pointer moves

void frmTvkZf::imgFondo_MouseMove() {
  ColorFall();
  // The pop-up menu, opened from here, shows the current marks.
  basExecute::PopCheck(game_);
}

void frmTvkZf::cmdGame_MouseMove() {
  ColorFall();
  cmdGame.setBackColor(kButtonBlue);
}

void frmTvkZf::lblPlayer_MouseMove() {
  ColorFall();
  if (lblPlayer1.backColor() == kButtonBlue) lblPlayer1.setBackColor(kHoverGreen);
  if (lblPlayer2.backColor() == kButtonBlue) lblPlayer2.setBackColor(kHoverGreen);
  basExecute::JugadorLoad(game_);
}

void frmTvkZf::lblTheme_MouseMove() {
  ColorFall();
  if (txtTheme.backColor() == kButtonBlue) PintarBarraTema(kHoverGreen);
}

void frmTvkZf::lblScore_MouseMove() {
  ColorFall();
  if (lblScore.backColor() == kButtonBlue) PintarBarraTema(kHoverGreen);
}

void frmTvkZf::cmd_MouseMove(int Index) {
  ColorFall();
  forms::Label& key = cmd(Index);
  key.setBorderStyle(forms::BorderStyle::None);
  key.setBackColor(ColorTeclaHover(Index));
}

// ------------------------------------------------- Presses

// One key at a time looks pressed; "x" is not among those cleared.
void frmTvkZf::cmd_MouseDown(int Index) {
  for (int i = 1; i <= 39; ++i)
    cmd(i).setBorderStyle(forms::BorderStyle::None);
  forms::Label& key = cmd(Index);
  key.setBorderStyle(forms::BorderStyle::FixedSingle);
  key.setBackColor(kHoverGreen);
}

void frmTvkZf::cmdVoz_MouseDown() {
  cmdVoz.setBorderStyle(forms::BorderStyle::FixedSingle);
}

void frmTvkZf::cmdVoz_MouseUp() {
  cmdVoz.setBorderStyle(forms::BorderStyle::None);
}

}  // namespace trelvok
