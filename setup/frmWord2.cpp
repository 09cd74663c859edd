/*
 * Draws a phrase as soon as it loads and passes it to the board on OK. The arrows and the redraw
 * button all end in cmdOther_Click, which marks the phrase as a bank one and has themeRow_ draw it
 * into txtWord. cmdOk_Click reads the phrase back from that box, so the masked text is the only
 * copy held between draw and start. Timer2 calls the same OK handler when FraseAuto is on.
 */
#include "setup/frmWord2.h"

#include <cstdint>
#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

// The theme row receives this dialog's label and phrase box and works on them directly; the
// handlers here only decide when it steps or draws.
frmWord2::frmWord2(Game& game)
    : Form(game.app, "frmWord2"), game_(game), themeRow_(game, *this, lblTheme, txtWord) {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int&) { Form_Unload(); };
  onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  cmdIzq.onClick = [this] { cmdIzq_Click(); };
  cmdDer.onClick = [this] { cmdDer_Click(); };
  cmdOther.onClick = [this] { cmdOther_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdOk.onMouseMove = [this](const forms::MouseEvent&) { cmdOk_MouseMove(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void frmWord2::design() {
  setCaption("Tema: (Ninguno)");
  setBackColor(forms::colors::white);
  setBorderStyle(forms::FormBorder::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setCentred(true);
  // The panels fill the window, so its size is the client area's.
  setSizing(forms::FormSizing::ClientSize);
  // The lower panels meet these sizes exactly: 1680 + 7335 = 9015 wide and 960 + 615 = 1575 high.
  // Moving a panel means adjusting them as well.
  setWidth(9015);
  setHeight(1575);
  setIcon(app().resourcePicture(201));

  Shape1.move(0, 0, 9015, 975);
  Shape1.setBackStyle(forms::BackStyle::Opaque);
  Shape2.move(0, 960, 1695, 615);
  Shape2.setBackStyle(forms::BackStyle::Opaque);
  Shape2.setBackColor(forms::colors::black);
  shpFond.move(1680, 960, 7335, 615);
  shpFond.setBackStyle(forms::BackStyle::Opaque);
  shpTheme.move(1800, 1080, 5895, 375);
  shpTheme.setBackStyle(forms::BackStyle::Opaque);
  shpTheme.setBorderColor(forms::rgb(64, 64, 64));

  Label1.move(120, 105, 1695, 270);
  Label1.setCaption("LA FRASE ES:");
  Label1.setBackStyle(forms::BackStyle::Transparent);
  Label1.setFont(rounded(12));
  Label1.setAutoSize(true);
  lblCartel2.move(120, 1140, 1410, 255);
  lblCartel2.setCaption("EL TEMA ES:");
  lblCartel2.setForeColor(forms::colors::white);
  lblCartel2.setBackStyle(forms::BackStyle::Transparent);
  lblCartel2.setFont(rounded(11.25));
  lblCartel2.setAutoSize(true);
  lblTheme.move(2160, 1140, 4575, 255);
  lblTheme.setCaption("COMIDA MEXICANA");
  lblTheme.setAlignment(forms::Alignment::Center);
  lblTheme.setBackStyle(forms::BackStyle::Transparent);
  lblTheme.setForeColor(kPhraseText);
  lblTheme.setFont(rounded(12));

  // The phrase stays hidden and out of reach: one "?" per character.
  txtWord.move(120, 360, 8760, 465);
  // No handler here enables the box or lifts the mask, so its text comes from the draw and needs
  // no key filter.
  txtWord.setEnabled(false);
  txtWord.setPasswordChar("?");
  txtWord.setMaxLength(42);
  txtWord.setBackColor(forms::colors::white);
  txtWord.setForeColor(kPhraseText);
  txtWord.setFont(rounded(15));

  for (forms::CommandButton* button : {&cmdIzq, &cmdDer, &cmdOther, &cmdOk}) {
    button->setStyle(forms::ButtonStyle::Graphical);
  }
  cmdIzq.move(1800, 1080, 375, 375);
  cmdIzq.setCaption("<");
  cmdIzq.setBackColor(forms::colors::white);
  cmdIzq.setFont(rounded(11.25, true));
  cmdIzq.setToolTip(" Izquierda ");
  cmdDer.move(6720, 1080, 375, 375);
  cmdDer.setCaption(">");
  cmdDer.setBackColor(forms::colors::white);
  cmdDer.setFont(rounded(11.25, true));
  cmdDer.setToolTip(" Derecha ");
  cmdOther.move(7080, 1080, 615, 375);
  cmdOther.setBackColor(forms::colors::white);
  cmdOther.setPicture(app().resourcePicture(207));
  cmdOther.setToolTip(" Otra Frase ");
  cmdOk.move(7800, 1080, 1095, 375);
  cmdOk.setCaption("OK");
  cmdOk.setFont(rounded(12));
  // The dialog opens with the focus on OK.
  cmdOk.setTabIndex(0);
  cmdOther.setTabIndex(1);
  cmdDer.setTabIndex(2);
  cmdIzq.setTabIndex(3);
  txtWord.setTabIndex(4);

  Timer2.setInterval(300);
}

// The first draw happens here, so OK and the timer normally find a phrase waiting.
void frmWord2::Form_Load() {
  cmdOk.setBackColor(kWarningRed);
  shpFond.setBackColor(kButtonBlue);
  BotonTema();
  cmdOther_Click();
}

// Steps before drawing, so that the new phrase belongs to the theme just chosen and not to the one
// left behind.
void frmWord2::cmdIzq_Click() {
  themeRow_.stepLeft();
  BotonTema();
  cmdOther_Click();
}

void frmWord2::cmdDer_Click() {
  themeRow_.stepRight();
  BotonTema();
  cmdOther_Click();
}

void frmWord2::cmdOther_Click() {
  // Set on each draw, because an earlier typed phrase may have left it false.
  game_.v.FraseAzar = true;
  themeRow_.drawPhrase();
}

// Takes the phrase as drawn, without the capitals and symbol checks that typed text needs. The
// phrase and its letter count are stored before FraseLoad puts them on the board.
void frmWord2::cmdOk_Click() {
  basVariables& v = game_.v;
  // A theme outside the bank may leave the box empty: no round then, and
  // the dialog stays as it is.
  const forms::Text phrase = txtWord.text();
  if (phrase.empty()) return;
  int spaces = 0;
  for (std::size_t i = 0; i < phrase.length(); ++i)
    spaces += phrase.code(i) == ' ';
  v.NumLetras = static_cast<int>(phrase.length());
  v.Frase = phrase;

  frmTvkZf& board = game_.form<frmTvkZf>();
  board.cmdGame.setCaption("NUEVO JUEGO");
  board.lblGame.setCaption("JUGANDO...");
  board.lblTheme.setCaption(v.TemaFrase.text());
  board.mnuMenuNew.setEnabled(true);

  // The count that stands leaves out spaces: "CHILES EN NOGADA" gives 16 - 2 = 14, the number of
  // letter cells the board shows.
  v.NumLetras = static_cast<int>(phrase.length()) - spaces;

  // Two phrases in a row under the same theme text switch automatic
  // phrases on.
  ReglaMismoTema(game_);

  basExecute::FraseLoad(game_);
  // Last, because closing runs Form_Unload, which hands the board back to the player with the
  // round already loaded.
  unload();
}

// An empty box makes cmdOk_Click return at once, so the attempt is simply repeated at the next
// tick. This dialog opens no message of its own that a tick would have to wait for.
void frmWord2::Timer2_Timer() {
  if (game_.v.FraseAuto.isTrue()) cmdOk_Click();
}

void frmWord2::cmdOk_MouseMove() {
  cmdOk.setBackColor(kHoverGreen);
}

// Puts back the red that cmdOk_MouseMove replaced, once the mouse has left the button for the
// form.
void frmWord2::Form_MouseMove() {
  cmdOk.setBackColor(kWarningRed);
}

// Runs however the dialog is closed, so the board becomes usable again even if no round was
// started. Enabling comes first, as a disabled window cannot take the focus.
void frmWord2::Form_Unload() {
  frmTvkZf& board = game_.form<frmTvkZf>();
  board.setEnabled(true);
  board.setFocus();
}

}  // namespace trelvok
