// The points of a solo round with the points system: the gain at a win and
// the loss at a death, each followed by the score count of tmrScore, the
// apology gifts when a points step fails, and "Borrar puntos".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "board/Game.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

namespace {

constexpr double kMaxScore = std::numeric_limits<std::int32_t>::max();

// The count shows the score in 32 bits: a score beyond that cannot be stored.
std::int32_t StoredScore(double score) {
  if (!(score >= 0 && score <= kMaxScore)) throw forms::Failure("Overflow");
  return static_cast<std::int32_t>(score);
}

// A change of the score, rounded with halves to the even neighbour; a phrase
// without letters leaves nothing to compute.
std::int64_t RoundedChange(double change) {
  if (!std::isfinite(change)) throw forms::Failure("Division by zero");
  return forms::roundHalfEven(change);
}

forms::Text Digits(std::int64_t n) {
  return forms::numberText(static_cast<double>(n));
}

}  // namespace

void frmTvkZf::PuntosWin() {
  try {
    v.PuntosMostrados = StoredScore(v.Puntos.number());
    std::int64_t gain = RoundedChange(100.0 * Aciertos / (Errores + 1));
    setCaption("TRELVOK ZAFRINE (+" + Digits(gain) + ")");
    v.Puntos = StoredScore(v.Puntos.number() + static_cast<double>(gain));
    tmrScore.setEnabled(true);
  } catch (const forms::Failure&) {
    RegaloPuntos(3000,
                 "Hubo un problema en el cálculo de puntos, como disculpa recibe 3000 puntos de "
                 "regalo. Disculpa las molestias.");
  }
}

void frmTvkZf::PuntosMuerte() {
  try {
    v.PuntosMostrados = StoredScore(v.Puntos.number());
    std::int64_t loss = RoundedChange(1000.0 - Aciertos * 1000.0 / v.NumLetras.number());
    setCaption("TRELVOK ZAFRINE (-" + Digits(loss) + ")");
    // The score never falls below zero; the caption still shows the whole loss.
    double left = v.Puntos.number() - static_cast<double>(loss);
    v.Puntos = left <= 0 ? 0 : StoredScore(left);
    tmrScore.setEnabled(true);
  } catch (const forms::Failure&) {
    RegaloPuntos(1500,
                 "Hubo un problema en el cálculo de puntos, como disculpa recibe 1500 puntos de "
                 "regalo. Disculpa las molestias.");
  }
}

// The apology for a points step that failed. The gift itself never fails:
// the score stops at the largest one the count can show.
void frmTvkZf::RegaloPuntos(int regalo, const forms::Text& disculpa) {
  app().msgBox(disculpa, forms::MsgIcon::Information);
  double score = std::clamp(v.Puntos.number(), 0.0, kMaxScore);
  v.PuntosMostrados = static_cast<std::int32_t>(score);
  setCaption("TRELVOK ZAFRINE (+" + Digits(regalo) + " de regalo)");
  v.Puntos = static_cast<std::int32_t>(std::min(score + regalo, kMaxScore));
  tmrScore.setEnabled(true);
}

// One point per tick towards the score. The count goes whichever way the
// score lies, so a gift after a death counts up like any gain; while it
// moves, no new game can start.
void frmTvkZf::tmrScore_Timer() {
  const double score = v.Puntos.number();
  if (v.PuntosMostrados == score) {
    FinCuenta();
  } else {
    mnuMenuNew.setEnabled(false);
    cmdGame.setEnabled(false);
    v.PuntosMostrados += v.PuntosMostrados < score ? 1 : -1;
    lblScore.setCaption(Digits(v.PuntosMostrados));
  }
  bool danger = v.PuntosMostrados <= 500 && v.Supervivencia;
  lblScore.setForeColor(danger ? rgb(192, 0, 0) : forms::colors::white);
}

void frmTvkZf::FinCuenta() {
  mnuMenuNew.setEnabled(true);
  cmdGame.setEnabled(true);
  // Another window may have disabled the board; then the focus stays put.
  if (cmdGame.canTakeFocus()) cmdGame.setFocus();
  Errores = 0;
  tmrScore.setEnabled(false);
}

// "Borrar puntos": a running count finds both at 0 on its next tick and ends.
void frmTvkZf::mnuScore_Click() {
  lblScore.setCaption("0");
  v.Puntos = 0;
  v.PuntosMostrados = 0;
}

}  // namespace trelvok
