/*
 * Brings the shared raw lines up to date from the current settings, copies them as text into one
 * full set and rewrites the configuration file from it.
 */
#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/basExecute.h"

namespace trelvok::basExecute {

void ConfSave(Game& game) {
  basVariables& v = game.v;

  // Style and theme go out as held, also while unset; flags as "1" or "0".
  v.ConfLinea[conf_line::EstiloDiseno] = v.EstiloDiseno;
  v.ConfLinea[conf_line::NumTema] = v.NumTema;
  const std::pair<std::size_t, bool> flags[] = {
      {conf_line::LetraOpaca, v.LetraOpaca.isTrue()},
      {conf_line::LetraBlanca, v.LetraBlanca.isTrue()},
      {conf_line::LineaBlanca, v.LineaBlanca.isTrue()},
      {conf_line::TamanoReal, v.TamanoReal.isTrue()},
      {conf_line::Sonidos, v.Sonidos.isTrue()},
      {conf_line::FraseAuto, v.FraseAuto.isTrue()},
      {conf_line::Animacion, v.Animacion.isTrue()},
      {conf_line::SistemaPuntos, v.SistemaPuntos.isTrue()},
      {conf_line::Supervivencia, v.Supervivencia},
      {conf_line::OcultarMenus, v.OcultarMenus}};
  for (auto [line, on] : flags)
    v.ConfLinea[line] = on ? "1" : "0";
  // Off may be held as unset, 0 or False; whatever is neither 1 nor 2 goes out as "0".
  Variant& countdown = v.ConfLinea[conf_line::Contratiempo];
  if (v.Contratiempo == 1) {
    countdown = "1";
  } else if (v.Contratiempo == 2) {
    countdown = "2";
  } else {
    countdown = "0";
  }

  // The copy must follow the updates above; a line they did not touch goes out with the text it
  // already held. The three direct settings come after the loop, which would otherwise overwrite
  // them.
  ConfLines lines;
  for (std::size_t i = 0; i < conf_line::Count; ++i)
    lines[i] = v.ConfLinea[i].text();
  // These three are never held as raw lines.
  lines[conf_line::FondoJuego] = v.FondoJuego.text();
  lines[conf_line::CarpetaFondo] = v.CarpetaFondo.text();
  lines[conf_line::NombreSolo] = v.NombreSolo.text();

  // A failed write undoes nothing: settings and raw lines keep their new values, so a later call
  // tries them again.
  if (!writeConfLines(game.configFile, lines)) {
    game.app.msgBox("No se pudo guardar, intente más tarde.", forms::MsgIcon::Information,
                    forms::MsgButtons::Ok);
  }
}

}  // namespace trelvok::basExecute
