#pragma once

#include "forms/Text.h"

namespace trelvok {

// The characters a phrase is made of, shared by the board's answer box and
// the friends' phrase box: "A" to "Z", "Ñ", "0" to "9" and the space.
bool CaracterDeFrase(int code);

// The key filter of a box that takes a phrase: letters (either case), "ñ",
// "Ñ", digits and Backspace pass; a space only once the box holds text, so
// that a phrase never begins with one. Returns the code, or 0 to drop it.
int FiltrarTeclaDeFrase(int code, const forms::Text& textoDeLaCaja);

// Shown when a typed or pasted phrase holds any other character.
inline constexpr const char* kMensajeSimbolos =
    "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";

}  // namespace trelvok
