/*
 * Connects the board's controls to their handlers and holds the small tests and lookups that the
 * handlers share. Each event runs a stored lambda that calls one method of this window and passes
 * on just the arguments that method takes; several controls may lead to the same method. The state
 * tests read v at the moment of the call, so their answer can change while a message box is open.
 * The key lookups rest on one character order, from which the on-screen keys also take their
 * captions.
 */
#include "board/frmTvkZf.h"

#include <array>

#include "board/Game.h"

namespace trelvok {

// The controls are already built when this body runs, because they are members with their own
// initialisers. v is a reference to game.v, not a copy, so game must outlive the window.
frmTvkZf::frmTvkZf(Game& game) : Form(game.app, "frmTvkZf"), game_(game), v(game.v) {
  // The events the board handles, one line per control and event.
  onLoad = [this] { Form_Load(); };
  // KeyAscii goes on by reference so that the handler can replace the code, as txtWord_KeyPress
  // does when it sets 0.
  onKeyPress = [this](int& KeyAscii) { Form_KeyPress(KeyAscii); };

  cmdGame.onClick = [this] { cmdGame_Click(); };
  cmdGame.onKeyPress = [this](int& KeyAscii) { cmdGame_KeyPress(KeyAscii); };
  // Index is stored by value in each lambda, so a click on the key with index 5 calls cmd_Click(5)
  // long after the loop has ended.
  for (forms::Label& key : cmd.all()) {
    key.onClick = [this, Index = key.index()] { cmd_Click(Index); };
  }
  lblPlayer1.onClick = [this] { lblPlayer1_Click(); };
  lblPlayer2.onClick = [this] { lblPlayer2_Click(); };

  mnuMenuNew.onClick = [this] { mnuMenuNew_Click(); };

  tmrOver.onTimer = [this] { tmrOver_Timer(); };
  tmrOpen.onTimer = [this] { tmrOpen_Timer(); };
  tmrStrike.onTimer = [this] { tmrStrike_Timer(); };

  // Closing and sounds.
  onUnload = [this](int& Cancel) { Form_Unload(Cancel); };
  tmrSound.onTimer = [this] { tmrSound_Timer(); };
  mnuSounds.onClick = [this] { mnuSounds_Click(); };
  cmdVoz.onClick = [this] { mnuSounds_Click(); };
  Pop5.onClick = [this] { mnuSounds_Click(); };

  // Points.
  tmrScore.onTimer = [this] { tmrScore_Timer(); };
  mnuScore.onClick = [this] { mnuScore_Click(); };

  // Menus, shortcuts, pop-up menu and status animation. Each pop-up item
  // runs the Click of its menu bar item.
  mnuReBoot.onClick = [this] { mnuReBoot_Click(); };
  mnuMenuBack.onClick = [this] { mnuMenuBack_Click(); };
  mnuMenuExit.onClick = [this] { mnuMenuExit_Click(); };
  mnuMenuAuto.onClick = [this] { mnuMenuAuto_Click(); };
  mnuMenuTime.onClick = [this] { mnuMenuTime_Click(); };
  mnuNames.onClick = [this] { mnuNames_Click(); };
  mnuMenuColors.onClick = [this] { mnuMenuColors_Click(); };
  // Pop1 has a handler of its own, as it has no counterpart on the menu bar.
  Pop1.onClick = [this] { Pop1_Click(); };
  Pop2.onClick = [this] { mnuMenuNew_Click(); };
  Pop3.onClick = [this] { mnuReBoot_Click(); };
  Pop4.onClick = [this] { mnuMenuBack_Click(); };
  Pop6.onClick = [this] { mnuMenuAuto_Click(); };
  Pop7.onClick = [this] { mnuMenuTime_Click(); };
  Pop8.onClick = [this] { mnuNames_Click(); };
  Pop9.onClick = [this] { mnuMenuColors_Click(); };
  imgFondo.onMouseDown = [this](const forms::MouseEvent& e) { imgFondo_MouseDown(e.button); };
  cmdGame.onKeyDown = [this](int& KeyCode, int Shift) { cmdGame_KeyDown(KeyCode, Shift); };
  lblPlayer1.onDblClick = [this] { lblPlayer1_DblClick(); };
  tmrSusp.onTimer = [this] { tmrSusp_Timer(); };

  // The whole-phrase answer.
  txtWord.onKeyPress = [this](int& KeyAscii) { txtWord_KeyPress(KeyAscii); };
  txtWord.onDblClick = [this] { txtWord_DblClick(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };

  // The theme bar editor.
  lblTheme.onClick = [this] { lblTheme_Click(); };
  txtTheme.onChange = [this] { txtTheme_Change(); };
  txtTheme.onGotFocus = [this] { txtTheme_GotFocus(); };
  txtTheme.onLostFocus = [this] { txtTheme_LostFocus(); };
  txtTheme.onDblClick = [this] { txtTheme_DblClick(); };
  txtTheme.onKeyPress = [this](int& KeyAscii) { txtTheme_KeyPress(KeyAscii); };

  // Help page and About box.
  mnuHelpAyuda.onClick = [this] { mnuHelpAyuda_Click(); };
  mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };

  // Hover and press feedback: every pointer move over the board first puts
  // the hover colours back, then paints the control under the pointer.
  auto colorFall = [this](const forms::MouseEvent&) { ColorFall(); };
  onMouseMove = colorFall;
  // lblMono lies over the whole gallows panel, so this one handler serves the figure's parts too.
  lblMono.onMouseMove = colorFall;
  for (int n = 1; n <= 8; ++n)
    lblStrike(n).onMouseMove = colorFall;
  imgFondo.onMouseMove = [this](const forms::MouseEvent&) { imgFondo_MouseMove(); };
  cmdGame.onMouseMove = [this](const forms::MouseEvent&) { cmdGame_MouseMove(); };
  lblPlayer1.onMouseMove = [this](const forms::MouseEvent&) { lblPlayer_MouseMove(); };
  lblPlayer2.onMouseMove = [this](const forms::MouseEvent&) { lblPlayer_MouseMove(); };
  txtTheme.onMouseMove = [this](const forms::MouseEvent&) { lblTheme_MouseMove(); };
  lblTheme.onMouseMove = [this](const forms::MouseEvent&) { lblTheme_MouseMove(); };
  lblScore.onMouseMove = [this](const forms::MouseEvent&) { lblScore_MouseMove(); };
  for (forms::Label& key : cmd.all()) {
    key.onMouseMove = [this, Index = key.index()](const forms::MouseEvent&) {
      cmd_MouseMove(Index);
    };
    key.onMouseDown = [this, Index = key.index()](const forms::MouseEvent&) {
      cmd_MouseDown(Index);
    };
  }
  cmdVoz.onMouseDown = [this](const forms::MouseEvent&) { cmdVoz_MouseDown(); };
  cmdVoz.onMouseUp = [this](const forms::MouseEvent&) { cmdVoz_MouseUp(); };
}

// Both conditions must hold: with NumLetras at 0 the answer is false whatever JuegoTerminado says.
// Comparar asks again after the question box for this reason.
bool frmTvkZf::RondaEnCurso() const {
  return !(v.NumLetras == 0) && v.JuegoTerminado.isFalse();
}

bool frmTvkZf::JuegoDePuntos() const {
  return v.ModoAmigos.isFalse() && v.SistemaPuntos.isTrue();
}

// The array is rebuilt on each call because it points at this window's own members. at() throws
// for an n outside 1 to 8; n = 0 wraps to a huge index and throws as well.
forms::Label& frmTvkZf::lblStrike(int n) {
  const std::array<forms::Label*, 8> boxes = {&lblStrike1, &lblStrike2, &lblStrike3, &lblStrike4,
                                              &lblStrike5, &lblStrike6, &lblStrike7, &lblStrike8};
  return *boxes.at(static_cast<std::size_t>(n - 1));
}

// The position in this string plus 1 is the key index, so a change of order moves captions and
// lookups together, but not the places set in DesignKeyboard.
const forms::Text& frmTvkZf::OrdenTeclas() {
  static const forms::Text order = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890";
  return order;
}

// "Ñ" is found at position 14 and gives 15; "0" at 36 gives 37. The length test keeps "AB" from
// matching at 0 and passing for key 1. As 0 is also the index of the "x" key, callers must test
// for it before using the result as an index.
int frmTvkZf::IndiceTecla(const forms::Text& character) {
  if (character.length() != 1) return 0;
  std::size_t pos = OrdenTeclas().find(character);
  return pos == forms::Text::npos ? 0 : static_cast<int>(pos) + 1;
}

}  // namespace trelvok
