#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/basExecute.h"

namespace trelvok::basExecute {

void ConfSave(Game& game) {
  basVariables& v = game.v;

  // Style and theme go out as held, also while unset; flags as "1" or "0".
  v.ConfLinea[2] = v.EstiloDiseno;
  v.ConfLinea[10] = v.NumTema;
  // Resetting comes first because the steps below only write the settings that are on; otherwise
  // one switched off would keep its old "1".
  for (std::size_t line : {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15})
    v.ConfLinea[line] = "0";
  const std::pair<std::size_t, bool> flags[] = {
      {3, v.LetraOpaca.isTrue()}, {4, v.LetraBlanca.isTrue()},    {5, v.LineaBlanca.isTrue()},
      {6, v.TamanoReal.isTrue()}, {7, v.Sonidos.isTrue()},        {8, v.FraseAuto.isTrue()},
      {9, v.Animacion.isTrue()},  {11, v.SistemaPuntos.isTrue()}, {12, v.Supervivencia}};
  for (auto [line, on] : flags) {
    if (on) v.ConfLinea[line] = "1";
  }
  if (v.Contratiempo == 1) {
    v.ConfLinea[13] = "1";
  } else if (v.Contratiempo == 2) {
    v.ConfLinea[13] = "2";
  }
  if (v.OcultarMenus) v.ConfLinea[15] = "1";

  ConfLines lines;
  lines[0] = v.FondoJuego.text();
  lines[1] = v.CarpetaFondo.text();
  for (std::size_t i = 2; i <= 13; ++i)
    lines[i] = v.ConfLinea[i].text();
  lines[14] = v.NombreSolo.text();
  lines[15] = v.ConfLinea[15].text();

  if (!writeConfLines(game.configFile, lines)) {
    game.app.msgBox("No se pudo guardar, intente más tarde.", forms::MsgIcon::Information,
                    forms::MsgButtons::Ok);
  }
}

}  // namespace trelvok::basExecute
