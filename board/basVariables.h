#pragma once

#include <array>
#include <cstdint>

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
  // Settings kept in the configuration file (its line numbers in brackets).
  Variant FondoJuego;          // [0] full path of the background picture
  Variant CarpetaFondo;        // [1] folder last browsed for pictures
  Variant EstiloDiseno;        // [2] letter style 0..3
  Variant LetraOpaca;          // [3]
  Variant LetraBlanca;         // [4]
  Variant LineaBlanca;         // [5]
  Variant TamanoReal;          // [6]
  Variant Sonidos;             // [7]
  Variant FraseAuto;           // [8]
  Variant Animacion;           // [9]
  Variant NumTema;             // [10] 1..23, 0 = the hidden theme "????"
  Variant SistemaPuntos;       // [11]
  bool Supervivencia = false;  // [12] fixed flag
  Variant Contratiempo;        // [13] 1 or 2; off is unset, 0 or False
  Variant NombreSolo;          // [14]
  bool OcultarMenus = false;   // [15] fixed flag
  // Raw text of lines 2..13 and 15 between the file and the settings.
  std::array<Variant, 16> ConfLinea;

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
