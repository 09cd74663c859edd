#include "setup/frmMenu.h"

#include <cstdint>
#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "board/frmTvkZf.h"
#include "custom/frmOptions.h"

namespace trelvok {

namespace {

using forms::BorderStyle;
using forms::MouseEvent;

// Back at rest tile "1" is a little brighter than when the menu opens.
constexpr forms::Color kRed = forms::rgb(240, 40, 40);
constexpr forms::Color kLegendBlue = forms::rgb(0, 120, 250);

void designTile(forms::Label& tile, int left, const forms::Text& caption) {
  tile.move(left, 600, 1095, 1095);
  tile.setCaption(caption);
  tile.setFont(rounded(45));
  tile.setForeColor(forms::colors::white);
  tile.setAlignment(forms::Alignment::Center);
}

bool isDigitFrom(int code, char first) {
  return code >= first && code <= '9';
}

}  // namespace

frmMenu::frmMenu(Game& game) : Form(game.app, "frmMenu"), game_(game) {
  wire();
}

void frmMenu::design() {
  setCaption("TRELVOK ZAFRINE");
  setBackColor(forms::colors::white);
  setBorderStyle(forms::FormBorder::FixedSingle);
  setMinButton(true);
  setMaxButton(false);
  // The stated size is the extent of the tiles and the legend with their
  // margins, so it is the client area; the frame comes on top.
  setSizing(forms::FormSizing::ClientSize);
  setWidth(5190);
  setHeight(2415);
  setCentred(true);
  setIcon(app().resourcePicture(201));

  lblMenu.move(240, 120, 4695, 495);
  lblMenu.setCaption("¿Cuántos jugadores jugarán?");
  lblMenu.setFont(rounded(15.75));
  lblMenu.setForeColor(forms::colors::black);
  lblMenu.setBackStyle(forms::BackStyle::Transparent);
  lblMenu.setAlignment(forms::Alignment::Center);

  lblLeyend.move(240, 1800, 4695, 375);
  lblLeyend.setCaption("BIENVENIDOS");
  lblLeyend.setFont(rounded(15));
  lblLeyend.setForeColor(forms::colors::white);
  lblLeyend.setAlignment(forms::Alignment::Center);

  designTile(cmdOption1, 240, "1");
  designTile(cmdOption2, 1440, "2");
  designTile(lblMask, 2640, "+");

  cmdOption5.setStretch(true);
  cmdOption5.move(3840, 600, 1095, 1095);

  imgGear1.setStretch(true);
  imgGear1.move(0, 0, 255, 255);
  imgGear1.setVisible(false);
  imgGear1.setPicture(app().resourcePicture(205));
  imgGear2.setStretch(true);
  imgGear2.move(0, 240, 255, 255);
  imgGear2.setVisible(false);
  imgGear2.setPicture(app().resourcePicture(206));

  cmdOption3.move(2640, 600, 1095, 1095);
  cmdOption3.setVisible(false);
  cmdOption3.setMaxLength(1);
  cmdOption3.setBorderStyle(BorderStyle::None);
  cmdOption3.setFont(rounded(45));
  cmdOption3.setForeColor(forms::colors::white);
  cmdOption3.setAlignment(forms::Alignment::Center);
}

void frmMenu::wire() {
  onLoad = [this] { Form_Load(); };
  onMouseMove = [this](const MouseEvent&) { Form_MouseMove(); };
  lblMenu.onMouseMove = [this](const MouseEvent&) { lblMenu_MouseMove(); };
  cmdOption1.onMouseMove = [this](const MouseEvent&) { cmdOption1_MouseMove(); };
  cmdOption2.onMouseMove = [this](const MouseEvent&) { cmdOption2_MouseMove(); };
  lblMask.onMouseMove = [this](const MouseEvent&) { lblMask_MouseMove(); };
  cmdOption3.onMouseMove = [this](const MouseEvent&) { cmdOption3_MouseMove(); };
  cmdOption5.onMouseMove = [this](const MouseEvent&) { cmdOption5_MouseMove(); };

  // Held down, a tile shows a border and the hover colour; released, it
  // goes back to rest.
  cmdOption1.onMouseDown = [this](const MouseEvent&) {
    cmdOption1.setBorderStyle(BorderStyle::FixedSingle);
    cmdOption1.setBackColor(kHoverGreen);
  };
  cmdOption1.onMouseUp = [this](const MouseEvent&) {
    cmdOption1.setBorderStyle(BorderStyle::None);
    cmdOption1.setBackColor(kRed);
  };
  cmdOption2.onMouseDown = [this](const MouseEvent&) {
    cmdOption2.setBorderStyle(BorderStyle::FixedSingle);
    cmdOption2.setBackColor(kHoverGreen);
  };
  cmdOption2.onMouseUp = [this](const MouseEvent&) {
    cmdOption2.setBorderStyle(BorderStyle::None);
    cmdOption2.setBackColor(kButtonBlue);
  };
  cmdOption3.onMouseDown = [this](const MouseEvent&) {
    cmdOption3.setBorderStyle(BorderStyle::FixedSingle);
    cmdOption3.setBackColor(kHoverGreen);
  };
  cmdOption3.onMouseUp = [this](const MouseEvent&) {
    cmdOption3.setBorderStyle(BorderStyle::None);
    cmdOption3.setBackColor(kButtonBlue);
  };
  cmdOption5.onMouseDown = [this](const MouseEvent&) {
    cmdOption5.setBorderStyle(BorderStyle::FixedSingle);
    cmdOption5.setPicture(imgGear2.picture());
  };
  cmdOption5.onMouseUp = [this](const MouseEvent&) {
    cmdOption5.setBorderStyle(BorderStyle::None);
    cmdOption5.setPicture(imgGear1.picture());
  };

  cmdOption1.onClick = [this] { cmdOption1_Click(); };
  cmdOption2.onClick = [this] { cmdOption2_Click(); };
  cmdOption3.onClick = [this] { cmdOption3_Click(); };
  lblMask.onClick = [this] { cmdOption3_Click(); };
  cmdOption5.onClick = [this] { cmdOption5_Click(); };

  onKeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
  cmdOption3.onKeyPress = [this](int& keyAscii) { cmdOption3_KeyPress(keyAscii); };
}

void frmMenu::Form_Load() {
  game_.v.SalirSinPreguntar = false;  // the board asks again before it closes
  cmdOption1.setBackColor(kWarningRed);
  cmdOption2.setBackColor(kButtonBlue);
  cmdOption3.setBackColor(kHoverGreen);
  cmdOption5.setPicture(imgGear1.picture());
  lblMask.setBackColor(kButtonBlue);
  lblLeyend.setBackColor(kLegendBlue);
}

// Pointer movement

void frmMenu::restTile1() {
  cmdOption1.setBackColor(kRed);
}
void frmMenu::restTile2() {
  cmdOption2.setBackColor(kButtonBlue);
}
void frmMenu::restGear() {
  cmdOption5.setPicture(imgGear1.picture());
}

// The mask and the box share one place; exactly one of them is shown.
void frmMenu::showMask() {
  lblMask.setVisible(true);
  cmdOption3.setVisible(false);
}

void frmMenu::showBox() {
  lblMask.setVisible(false);
  cmdOption3.setVisible(true);
}

void frmMenu::Form_MouseMove() {
  restTile1();
  restTile2();
  restGear();
  lblLeyend.setCaption("");
  showMask();
}

void frmMenu::lblMenu_MouseMove() {
  restTile1();
  restTile2();
  restGear();
  lblLeyend.setCaption("BIENVENIDOS");
  showMask();
}

void frmMenu::cmdOption1_MouseMove() {
  cmdOption1.setBackColor(kHoverGreen);
  restTile2();
  restGear();
  lblLeyend.setCaption("Juega Solo.");
  showMask();
}

void frmMenu::cmdOption2_MouseMove() {
  restTile1();
  cmdOption2.setBackColor(kHoverGreen);
  restGear();
  lblLeyend.setCaption("Juega con 1 amigo.");
  showMask();
}

void frmMenu::lblMask_MouseMove() {
  restTile1();
  restTile2();
  restGear();
  showBox();
}

void frmMenu::cmdOption3_MouseMove() {
  lblLeyend.setCaption("Juega con varios amigos.");
  cmdOption3.setSelStart(1);
  // The first pass offers three players; later passes keep what the box holds.
  if (cmdOption3.text().empty()) cmdOption3.setText("3");
}

void frmMenu::cmdOption5_MouseMove() {
  restTile1();
  restTile2();
  cmdOption3.setBackColor(kButtonBlue);
  cmdOption5.setPicture(imgGear2.picture());
  lblLeyend.setCaption("Configuración.");
  showMask();
}

// Choosing

void frmMenu::cmdOption1_Click() {
  cmdOption1.setBorderStyle(BorderStyle::None);
  game_.v.ModoAmigos = false;
  game_.v.NumJugadores = 1;
  Ok();
}

void frmMenu::cmdOption2_Click() {
  cmdOption2.setBorderStyle(BorderStyle::None);
  game_.v.ModoAmigos = true;
  game_.v.NumJugadores = 2;
  Ok();
}

void frmMenu::cmdOption3_Click() {
  cmdOption3.setBorderStyle(BorderStyle::None);
  double count = forms::leadingNumber(cmdOption3.text());
  // Anything but one to nine (empty, "0", a letter, a sign) leaves the menu as it is.
  if (count < 1 || count >= 10) return;
  int players = static_cast<int>(count);
  game_.v.NumJugadores = players;
  game_.v.ModoAmigos = players != 1;  // one player typed plays alone, as tile "1" does
  Ok();
}

void frmMenu::cmdOption5_Click() {
  OpenOptions();
}

// Shows the options window over the menu and disables the menu, which that
// window's unload enables again; when the options window fails to open, the
// menu stays as it is, enabled, and nothing is said.
void frmMenu::OpenOptions() {
  try {
    game_.form<frmOptions>().show(*this);
  } catch (const forms::Failure&) {
    return;
  }
  setEnabled(false);
}

void frmMenu::Ok() {
  basVariables& v = game_.v;
  v.JugadorActual = 1;
  if (v.NumJugadores == 0) {  // also when never set
    v.ModoAmigos = false;
    v.NumJugadores = 1;
  }
  v.TotalJugadores = v.NumJugadores;
  v.JugadoresSinAutor = v.NumJugadores.whole() - 1;
  game_.form<frmTvkZf>().show();  // its load runs first, within this step
  unload();
}

// Keys

void frmMenu::Form_KeyPress(int& keyAscii) {
  if (isDigitFrom(keyAscii, '1')) {
    cmdOption3.setText(forms::Text::fromCode(keyAscii));
    cmdOption3_Click();
  } else if (keyAscii == '0') {
    keyAscii = 0;
    cmdOption5_Click();
  }
}

void frmMenu::cmdOption3_KeyPress(int& keyAscii) {
  if (isDigitFrom(keyAscii, '1')) {
    // A digit replaces what the box holds; it is chosen only by a click.
    cmdOption3.setText(forms::Text::fromCode(keyAscii));
    cmdOption3.setSelStart(1);
    keyAscii = 0;
  } else if (keyAscii == '0') {
    keyAscii = 0;
    cmdOption5_Click();
  }
}

}  // namespace trelvok
