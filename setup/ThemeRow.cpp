#include "setup/ThemeRow.h"

#include <cmath>

#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "setup/WordBank.h"
#include "setup/basWords.h"

namespace trelvok {
namespace {

// A theme number read from the settings may be text, a fraction or far out
// of range; it is counted with as the number it reads as, and stored back as
// a whole number whenever it is one.
bool isWhole(double x) {
  return std::floor(x) == x && std::fabs(x) < 9.0e15;
}

Variant numberValue(double x) {
  if (isWhole(x)) return Variant(static_cast<long long>(x));
  return Variant(x);
}

// The bank theme that a theme number selects, or 0.
int bankTheme(const basVariables& v) {
  double n = v.NumTema.number();
  if (!isWhole(n) || n < 1 || n > static_cast<double>(kThemeCount)) return 0;
  return static_cast<int>(n);
}

}  // namespace

void ThemeRow::BotonTema() {
  basVariables& v = game_.v;
  basWords::TemasLoad(game_);
  if (v.TemaAzar.isTrue()) v.NumTema = 0;
  if (v.NumTema == 0) {
    lblTheme_.setCaption("????");
    v.TemaAzar = true;
    return;
  }
  if (int n = bankTheme(v); n != 0) lblTheme_.setCaption(v.Temas[n].text());
}

void ThemeRow::stepRight() {
  basVariables& v = game_.v;
  if (v.TemaAzar.isTrue()) {
    v.NumTema = 1;
    v.TemaAzar = false;
    return;
  }
  double n = v.NumTema.number() + 1;
  v.NumTema = n == v.TotalTemas + 1 ? Variant(0) : numberValue(n);
}

void ThemeRow::stepLeft() {
  basVariables& v = game_.v;
  if (v.TemaAzar.isTrue()) {
    v.NumTema = static_cast<int>(v.TotalTemas);
    v.TemaAzar = false;
    return;
  }
  double n = v.NumTema.number() - 1;
  v.NumTema = n == -1 ? Variant(static_cast<int>(v.TotalTemas)) : numberValue(n);
}

void ThemeRow::drawPhrase() {
  basVariables& v = game_.v;
  forms::App& app = game_.app;
  basWords::RangosLoad(game_);
  if (v.TemaAzar.isTrue()) {
    app.randomize();
    auto theme = static_cast<int>(std::floor(app.rnd() * v.RangoTemas.number() / 2));
    v.NumTema = theme == 0 ? static_cast<int>(v.TotalTemas) : theme;
  }
  app.randomize();
  auto phrase = static_cast<int>(std::floor(app.rnd() * v.RangoPalabras.number() / 2));
  v.NumPalabra = phrase;
  basWords::PalabrasLoad(game_);
  bool inBank = phrase >= 0 && phrase + 1 < static_cast<int>(v.Palabras.size());
  txtWord_.setText(inBank ? v.Palabras[static_cast<std::size_t>(phrase) + 1].text() : Text());
  v.TemaFrase = lblTheme_.caption();
  dialog_.setCaption("Tema: " + v.TemaFrase.text());
}

void ReglaMismoTema(Game& game) {
  basVariables& v = game.v;
  v.TemaActual = v.TemaFrase.text();
  if (v.TemaAnterior.text() == v.TemaActual.text()) {
    v.FraseAuto = true;
    game.form<frmTvkZf>().mnuMenuAuto.setChecked(true);
  } else {
    v.TemaAnterior = v.TemaActual;
  }
}

}  // namespace trelvok
