#pragma once

#include <array>
#include <cstdint>

#include "board/ConfLineNumbers.h"
#include "forms/Text.h"
#include "forms/Variant.h"

namespace trelvok {

using forms::Text;
using forms::Variant;

// The state that every window shares, from process start to program end.
// General variables are Variants (unset at start); fixed ones are plain
// types. Arrays keep the game's 1-based indices: element 0 is unused where
// the game counts from 1.
struct basVariables {
  // Settings kept in the configuration file, each on its line of conf_line.
  Variant FondoJuego;    // full path of the background picture
  Variant CarpetaFondo;  // folder last browsed for pictures
  Variant EstiloDiseno;  // letter style 0..3
  Variant LetraOpaca;
  Variant LetraBlanca;
  Variant LineaBlanca;
  Variant TamanoReal;
  Variant Sonidos;
  Variant FraseAuto;
  Variant Animacion;
  Variant NumTema;  // 1..23, 0 = the hidden theme "????"
  Variant SistemaPuntos;
  bool Supervivencia = false;  // fixed flag
  Variant Contratiempo;        // 1 or 2; off is unset, 0 or False
  Variant NombreSolo;
  bool OcultarMenus = false;  // fixed flag
  // Raw text of the lines between the file and the settings; the lines of
  // FondoJuego, CarpetaFondo and NombreSolo go straight to their variables.
  std::array<Variant, conf_line::Count> ConfLinea;

  // Players.
  std::array<Variant, 10> Jugadores;  // 1..9
  Variant JugadorActual;
  Variant NumJugadores;
  Variant TotalJugadores;
  Variant JugadoresSinAutor;
  Variant ModoAmigos;

  // The current round.
  Variant Frase;
  Variant NumLetras;
  Variant TemaFrase;
  Text LetraActual;  // fixed text
  Variant JuegoTerminado;
  Variant SonidoPendiente;
  std::int16_t AltoRonda = 0;
  Variant Puntos;
  std::int32_t PuntosMostrados = 0;
  Variant PuntosInicialesDados;

  // Word bank and phrase dialogs.
  std::array<Variant, 21> Palabras;  // 1..20
  std::array<Variant, 24> Temas;     // 1..23
  Variant RangoPalabras;
  Variant RangoTemas;
  std::int16_t TotalTemas = 0;
  Variant NumPalabra;
  Variant TemaAzar;
  Variant FraseAzar;
  Variant TemaActual;
  Variant TemaAnterior;
  Variant Participar;

  // Windows.
  Variant SalirSinPreguntar;
  std::int16_t PaginaOpciones = 0;
};

}  // namespace trelvok
