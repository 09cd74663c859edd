#include "setup/frmInicio.h"

#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "setup/frmMenu.h"

namespace trelvok {

namespace {

constexpr int kBarGrowth = 120;  // the green bar grows down by this each tick
constexpr int kBarStep = 200;    // the red bar grows left by this each tick
constexpr int kBarFullHeight = 4815;
// The red bar's left edge within these bounds lies inside the green bar.
constexpr int kCrossingLeft = 480;
constexpr int kCrossingRight = 960;

void fillRectangle(forms::Shape& s, forms::Color c) {
  s.setBackStyle(forms::BackStyle::Opaque);
  s.setBackColor(c);
  s.setBorderColor(c);
}

}  // namespace

frmInicio::frmInicio(Game& game) : Form(game.app, "frmInicio"), game_(game) {
  onLoad = [this] { Form_Load(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
}

void frmInicio::design() {
  setCaption("Form1");
  setBorderStyle(forms::FormBorder::None);
  setShowInTaskbar(false);
  setCentred(true);
  setBackColor(forms::colors::white);
  setWidth(7815);
  setHeight(4455);

  Timer1.setInterval(30);
  Timer2.setInterval(30);
  Timer3.setInterval(500);
  Timer3.setEnabled(false);

  Shape1.move(7800, 3240, 15, 495);
  fillRectangle(Shape1, forms::rgb(255, 0, 0));
  Shape2.move(480, 0, 495, 15);
  fillRectangle(Shape2, forms::rgb(0, 255, 0));

  lblWord.move(1200, 2400, 4830, 495);
  lblWord.setAutoSize(true);
  lblWord.setCaption("TRELVOK ZAFRINE");
  lblWord.setFont(rounded(21.75));
  lblWord.setForeColor(forms::colors::white);
  lblWord.setBackStyle(forms::BackStyle::Transparent);

  // A frame round the whole window.
  Shape4.move(0, 0, 7815, 4455);
  Shape4.setBackStyle(forms::BackStyle::Transparent);
  Shape4.setBorderColor(forms::colors::black);

  Shape3.move(960, 3240, 15, 495);
  fillRectangle(Shape3, forms::rgb(0, 0, 255));
  Shape3.setVisible(false);

  Image1.setStretch(true);
  Image1.move(1200, 600, 1815, 1695);
  Image1.setPicture(game_.app.resourcePicture(204));
}

void frmInicio::Form_Load() {
  basVariables& v = game_.v;
  v.PuntosInicialesDados = false;  // survival grants its starting points again
  NivelGris = 250;
  v.PaginaOpciones = 2;
  for (int i = 1; i <= 9; ++i) {
    v.Jugadores[i] = forms::Text("JUGADOR ") + forms::Variant(i).text();
  }
}

void frmInicio::Timer1_Timer() {
  if (NivelGris >= 1 && NivelGris <= 250) {
    NivelGris = static_cast<std::int16_t>(NivelGris - 10);
    lblWord.setForeColor(forms::rgb(NivelGris, NivelGris, NivelGris));
  } else {
    Timer1.setEnabled(false);
  }
}

void frmInicio::Timer2_Timer() {
  if (Shape2.height() >= kBarFullHeight) {
    Timer2.setEnabled(false);
    Timer3.setEnabled(true);
    return;
  }
  Shape2.setHeight(Shape2.height() + kBarGrowth);
  // The red bar keeps its right edge on the window's right edge.
  Shape1.move(Shape1.left() - kBarStep, Shape1.top(), Shape1.width() + kBarStep, Shape1.height());
  if (Shape1.left() >= kCrossingLeft && Shape1.left() <= kCrossingRight) {
    // The bars meet: the square covers the crossing and both turn blue.
    Shape3.setVisible(true);
    Shape3.move(Shape2.left(), Shape3.top(), Shape2.width(), Shape3.height());
    fillRectangle(Shape2, kButtonBlue);
    fillRectangle(Shape1, kButtonBlue);
  }
}

void frmInicio::Timer3_Timer() {
  game_.form<frmMenu>().show();
  unload();
}

}  // namespace trelvok
