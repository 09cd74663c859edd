/*
 * Decides by character code what a phrase may hold: CaracterDeFrase takes capitals alone, while
 * the key filter also passes lower case.
 */
#include "board/PhraseCharacters.h"

namespace trelvok {

bool CaracterDeFrase(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == 0xD1 ||
         code == ' ';
}

int FiltrarTeclaDeFrase(int code, const forms::Text& textoDeLaCaja) {
  static const forms::Text kAceptadas =
      "1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";
  constexpr int kBackspace = 8;
  if (code == kBackspace) return code;
  if (code == ' ') return textoDeLaCaja.empty() ? 0 : code;
  forms::Text tecla = forms::Text::fromCode(code);
  // A code that gives no character is dropped before the search.
  if (tecla.empty() || !kAceptadas.contains(tecla)) return 0;
  return code;
}

}  // namespace trelvok
