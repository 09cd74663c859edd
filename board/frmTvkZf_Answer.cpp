// The whole-phrase answer: the answer box, its key filter and the judging of
// the typed phrase, which saves or hangs the player at once.
#include "board/Game.h"
#include "board/PhraseCharacters.h"
#include "board/frmTvkZf.h"

namespace trelvok {

namespace {

constexpr int kEnter = 13;

// A character the answer may hold once upper-cased: a digit, "A" to "Z",
// "Ñ" or a space.
}  // namespace

void frmTvkZf::BotonRespuesta() {
  frmeAnswer.setVisible(true);
  // A text typed earlier and not cleared is still there.
  txtWord.setFocus();
}

// Letters, "ñ", digits and Backspace; a space only once the box holds
// something, so that an answer never starts with one.
int frmTvkZf::Verificar_Tecla(int Tecla_Presionada) const {
  return FiltrarTeclaDeFrase(Tecla_Presionada, txtWord.text());
}

void frmTvkZf::txtWord_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnter && cmdOk.enabled()) {
    KeyAscii = 0;
    cmdOk_Click();
    return;
  }
  KeyAscii = Verificar_Tecla(KeyAscii);
}

void frmTvkZf::txtWord_DblClick() {
  txtWord.setText("");
}

void frmTvkZf::cmdCancel_Click() {
  frmeAnswer.setVisible(false);
  txtWord.setText("");
}

// The box may stay open after its round ended; it judges nothing until the
// next round is in progress.
void frmTvkZf::cmdOk_Click() {
  if (!RondaEnCurso()) return;

  txtWord.setText(txtWord.text().upper());

  // Text that did not come through the key filter (pasted, accented letters
  // upper-cased) can still hold signs the phrase never has.
  const Text& respuesta = txtWord.text();
  bool rechazada = false;
  for (std::size_t i = 0; i < respuesta.length(); ++i) {
    if (!CaracterDeFrase(respuesta.code(i))) rechazada = true;
  }
  if (rechazada) {
    app().msgBox(kMensajeSimbolos, forms::MsgIcon::Exclamation, forms::MsgButtons::Ok);
    return;
  }

  if (app().msgBox("¿Está seguro?, morirá si se equivoca.", forms::MsgIcon::Question,
                   forms::MsgButtons::YesNo) == forms::MsgAnswer::Yes) {
    Comparar();
  }
}

void frmTvkZf::Comparar() {
  // The countdown keeps running while the question is open and may have
  // ended the round meanwhile.
  if (!RondaEnCurso()) return;

  if (Variant(txtWord.text()) == v.Frase) {
    Aciertos = static_cast<int>(v.NumLetras.whole());
    for (int i = 1; i <= 42; ++i) {
      if (lnLetter(i).visible()) lblLetter(i).setVisible(true);
    }
    BotonWin();
  } else {
    MuerteInmediata();
  }

  frmeAnswer.setVisible(false);
  txtWord.setText("");
}

}  // namespace trelvok
