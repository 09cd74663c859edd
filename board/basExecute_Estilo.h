#pragma once

#include <array>

#include "board/basVariables.h"
#include "forms/Color.h"
#include "forms/Controls.h"

namespace trelvok {

// The names every painter of a letter style writes unqualified.
using forms::BackStyle;
using forms::rgb;
using forms::colors::black;
using forms::colors::white;

// The four letter styles, in the order of the design window's style box:
// a style's value is its position.
inline constexpr std::array<const char*, 4> kNombresEstilos = {"Libre", "Normal", "Colores",
                                                               "Negro"};

// How one phrase cell looks.
struct EstiloCelda {
  forms::Color fondo;
  forms::BackStyle estiloFondo;
  forms::Color letra;
  friend bool operator==(const EstiloCelda&, const EstiloCelda&) = default;
};

// The look of cell i (1..42) for the current style and switches; a style
// outside 1..3 looks as "Libre" here, but EstiloLoad paints cells only for
// the four styles and leaves them alone for any other value.
EstiloCelda EstiloDeCelda(const basVariables& v, int cell);
// The underline's colour, in every style.
forms::Color ColorLinea(const basVariables& v);

// The board's back colour: light blue with white lines, or with white
// letters in any style but "Negro"; otherwise white.
bool TableroAzul(const basVariables& v);
forms::Color ColorTablero(const basVariables& v);

inline constexpr forms::Color kTableroAzul = forms::rgb(110, 160, 255);

}  // namespace trelvok
