// The letter styles and the board's back colour. The look depends on the
// style and the three switches alone, never on the cells' previous colours,
// so applying it again with the same inputs changes nothing.
#include "board/basExecute_Estilo.h"

#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

namespace {

// "Colores" runs red, orange, yellow, green, blue through the cell numbers,
// across the row ends.
forms::Color ColorCiclo(int cell) {
  static constexpr std::array<forms::Color, 5> cycle = {
      rgb(255, 0, 0), rgb(255, 128, 0), rgb(255, 255, 0), rgb(0, 255, 0), rgb(0, 0, 255)};
  return cycle[static_cast<std::size_t>((cell - 1) % 5)];
}

// A style the options window kept as a raw line may be none of the four;
// then the cells keep whatever look they have.
bool EstiloConocido(const basVariables& v) {
  for (int style = 0; style <= 3; ++style) {
    if (v.EstiloDiseno == style) return true;
  }
  return false;
}

}  // namespace

EstiloCelda EstiloDeCelda(const basVariables& v, int cell) {
  if (v.EstiloDiseno == 1) return {white, BackStyle::Transparent, black};
  if (v.EstiloDiseno == 2) return {ColorCiclo(cell), BackStyle::Opaque, black};
  if (v.EstiloDiseno == 3) return {black, BackStyle::Opaque, white};
  // "Libre": the switches decide shading and letter colour.
  return {white, v.LetraOpaca.isTrue() ? BackStyle::Opaque : BackStyle::Transparent,
          v.LetraBlanca.isTrue() ? white : black};
}

forms::Color ColorLinea(const basVariables& v) {
  return v.LineaBlanca.isTrue() ? white : black;
}

bool TableroAzul(const basVariables& v) {
  return v.LineaBlanca.isTrue() || (v.LetraBlanca.isTrue() && !(v.EstiloDiseno == 3));
}

forms::Color ColorTablero(const basVariables& v) {
  return TableroAzul(v) ? kTableroAzul : white;
}

void basExecute::EstiloLoad(Game& game) {
  frmTvkZf& board = game.form<frmTvkZf>();
  const forms::Color line = ColorLinea(game.v);
  const bool paintCells = EstiloConocido(game.v);
  // Every cell, in use or not, so a hidden cell already has the style's
  // colours when a phrase reveals it. Unchanged values are not repainted.
  for (int i = 1; i <= 42; ++i) {
    board.lnLetter(i).setBorderColor(line);
    if (!paintCells) continue;
    EstiloCelda look = EstiloDeCelda(game.v, i);
    forms::Label& cell = board.lblLetter(i);
    cell.setBackColor(look.fondo);
    cell.setBackStyle(look.estiloFondo);
    cell.setForeColor(look.letra);
  }
}

}  // namespace trelvok
