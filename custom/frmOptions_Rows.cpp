#include "board/Game.h"
#include "custom/frmOptions.h"
#include "custom/frmOptions_Look.h"

namespace trelvok {

using namespace options_look;

namespace {

constexpr int kPoints = 0, kSurvival = 1, kCountdown = 2, kShading = 3, kWhiteLetters = 4,
              kHardCountdown = 10;

}  // namespace

// A check image's picture is its only state.
bool frmOptions::isTicked(int i) const {
  return imgChk(i).picture() == imgCheck1.picture();
}

void frmOptions::setTicked(int i, bool ticked) {
  imgChk(i).setPicture(ticked ? imgCheck1.picture() : imgCheck0.picture());
}

void frmOptions::imgChk_Click(int i) {
  // Shading and white letters are free only in the free style; the other
  // styles set them.
  if ((i == kShading || i == kWhiteLetters) && txtChk(0).text() != forms::Text("0")) {
    app().msgBox(
        "Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre.",
        forms::MsgIcon::Exclamation);
    return;
  }
  setTicked(i, !isTicked(i));
  // Survival needs the points system, the hard countdown the countdown.
  if (!isTicked(kPoints)) setTicked(kSurvival, false);
  if (!isTicked(kCountdown)) setTicked(kHardCountdown, false);
  restoreSaveColor();
}

void frmOptions::imgChk_MouseMove(int i) {
  struct Marker {
    forms::Label* label;
    int top;
  };
  const Marker markers[] = {{&lblG1, 0},    {&lblG1, 600},  {&lblG1, 1200}, {&lblG2, 600},
                            {&lblG2, 1200}, {&lblG2, 1800}, {&lblG2, 2400}, {&lblG3, 0},
                            {&lblG3, 600},  {&lblG3, 1200}, {&lblG1, 1800}};
  const Marker& m = markers[i];
  m.label->setTop(m.top);
  restoreSaveColor();
}

void frmOptions::lblOpts_MouseMove(int n) {
  restoreSaveColor();
  if (n == 13) lblG1.setTop(2400);  // the name row's label around the name box
}

void frmOptions::txtChk_MouseMove(int i) {
  if (i == 0) lblG2.setTop(0);
  if (i == 1) lblG3.setTop(1800);
}

// Every change of any box checks the style and the theme; a correction
// changes a box again, which runs this once more, nested, on the corrected
// text.
void frmOptions::txtChk_Change() {
  if (designing_) return;
  applyStyleRule();
  applyThemeRule();
}

void frmOptions::applyStyleRule() {
  const forms::Text style = txtChk(0).text();
  if (style.empty() || style == forms::Text("0")) return;
  if (style == forms::Text("1")) {
    setTicked(kShading, false);
    setTicked(kWhiteLetters, false);
  } else if (style == forms::Text("2")) {
    setTicked(kShading, true);
    setTicked(kWhiteLetters, false);
  } else if (style == forms::Text("3")) {
    setTicked(kShading, true);
    setTicked(kWhiteLetters, true);
  } else {
    app().msgBox("No existen más estilos en los diseños.", forms::MsgIcon::Exclamation);
    txtChk(0).setText("3");
  }
}

void frmOptions::applyThemeRule() {
  const int last = game_.v.TotalTemas;
  if (forms::leadingNumber(txtChk(1).text()) <= last) return;
  app().msgBox("No existen más temas para jugar.", forms::MsgIcon::Exclamation);
  txtChk(1).setText(forms::numberText(last));
}

// The name box offers the default name for typing over, and puts it back
// when left empty.
void frmOptions::txtChk_GotFocus(int i) {
  if (i == 2 && txtChk(2).text() == forms::Text("JUGADOR 1")) txtChk(2).setText("");
}

void frmOptions::txtChk_LostFocus(int i) {
  if (i == 2 && txtChk(2).text().empty()) txtChk(2).setText("JUGADOR 1");
}

}  // namespace trelvok
