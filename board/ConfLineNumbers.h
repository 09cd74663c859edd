#pragma once

#include <cstddef>

// Which line of the configuration file holds which setting, named after the
// variable that holds the setting in memory. A line's meaning is its
// position alone, so the reader, the writer and the options window all take
// the numbers from here.
namespace trelvok::conf_line {

inline constexpr std::size_t FondoJuego = 0;
inline constexpr std::size_t CarpetaFondo = 1;
inline constexpr std::size_t EstiloDiseno = 2;
inline constexpr std::size_t LetraOpaca = 3;
inline constexpr std::size_t LetraBlanca = 4;
inline constexpr std::size_t LineaBlanca = 5;
inline constexpr std::size_t TamanoReal = 6;
inline constexpr std::size_t Sonidos = 7;
inline constexpr std::size_t FraseAuto = 8;
inline constexpr std::size_t Animacion = 9;
inline constexpr std::size_t NumTema = 10;
inline constexpr std::size_t SistemaPuntos = 11;
inline constexpr std::size_t Supervivencia = 12;
inline constexpr std::size_t Contratiempo = 13;
inline constexpr std::size_t NombreSolo = 14;
inline constexpr std::size_t OcultarMenus = 15;

// The number of lines: one past the last.
inline constexpr std::size_t Count = OcultarMenus + 1;

}  // namespace trelvok::conf_line
