#include <cmath>

#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/basExecute.h"
#include "custom/frmOptions.h"
#include "forms/Menu.h"

namespace trelvok {

namespace {

// The theme box's number as a theme: the bank's themes are whole numbers
// from 1 to the last, and 0 is the hidden random theme; a negative or
// fractional number would select no phrase at all, so it means the random
// theme too, as a text without a number does.
int themeNumber(const forms::Text& box, int last) {
  double number = forms::leadingNumber(box);
  if (number < 0 || number > last || number != std::floor(number)) return 0;
  return static_cast<int>(number);
}

}  // namespace

void frmOptions::lblSave_Click() {
  if (game_.v.PaginaOpciones == 3) {
    AltSave2();
  } else {
    AltSave1();
  }
}

void frmOptions::AltSave1() {
  basVariables& v = game_.v;
  for (Variant* flag : {&v.SistemaPuntos, &v.LetraOpaca, &v.LetraBlanca, &v.LineaBlanca,
                        &v.TamanoReal, &v.Sonidos, &v.FraseAuto, &v.Animacion})
    *flag = false;
  v.Supervivencia = false;
  v.Contratiempo = 0;

  if (txtChk(0).text().empty()) txtChk(0).setText("0");
  if (txtChk(1).text().empty()) txtChk(1).setText("0");
  v.EstiloDiseno = static_cast<int>(forms::leadingNumber(txtChk(0).text()));
  v.NumTema = themeNumber(txtChk(1).text(), v.TotalTemas);

  v.SistemaPuntos = isTicked(0);
  v.Supervivencia = isTicked(1);
  if (isTicked(2)) v.Contratiempo = isTicked(10) ? 2 : 1;
  v.LetraOpaca = isTicked(3);
  v.LetraBlanca = isTicked(4);
  v.LineaBlanca = isTicked(5);
  v.TamanoReal = isTicked(6);
  v.Sonidos = isTicked(7);
  v.FraseAuto = isTicked(8);
  v.Animacion = isTicked(9);

  if (txtChk(2).text().empty()) txtChk(2).setText("JUGADOR 1");
  v.NombreSolo = txtChk(2).text();

  basExecute::ConfSave(game_);  // reports its own failure
  unload();
}

void frmOptions::AltSave2() {
  // The lines go out as they stand, through the same safe writer as every
  // save, so a failure leaves the old file whole.
  if (!writeConfLines(game_.configFile, List1.items())) {
    app().msgBox("No se pudo guardar, intente más tarde.", forms::MsgIcon::Information);
  }
  unload();
}

// The raw editor. A list's selection or the editor's text set here runs that
// control's handler at once, nested; a step that names a line or a name
// that does not exist ends its handler there, silently.

void frmOptions::List1_Click() {
  int line = List1.listIndex();
  if (line < 0) return;
  try {
    List2.setListIndex(line);
    LineaSel = static_cast<std::int16_t>(line);
    txtChange.setText(List1.list(line));
  } catch (const forms::Failure&) {
  }
}

void frmOptions::List2_Click() {
  int line = List2.listIndex();
  if (line < 0) return;
  try {
    List1.setListIndex(line);
    LineaSel = static_cast<std::int16_t>(line);
    txtChange.setText(List1.list(line));
  } catch (const forms::Failure&) {
  }
}

void frmOptions::txtChange_Change() {
  try {
    List1.removeItem(LineaSel);
    List1.addItem(txtChange.text(), LineaSel);
    List1.setListIndex(LineaSel);
  } catch (const forms::Failure&) {
  }
}

void frmOptions::txtChange_KeyPress(int& keyAscii) {
  if (keyAscii != forms::key::enter) return;
  keyAscii = 0;
  lblSave_Click();
}

}  // namespace trelvok
