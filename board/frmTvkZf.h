#pragma once

#include <cstdint>
#include <vector>

#include "board/basVariables.h"
#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Menu.h"

namespace trelvok {

class Game;

// The board window, on which every round is played. Its controls are
// declared from back to front, which is also their stacking order (frames,
// text boxes and buttons always lie over labels, shapes, lines and images).
// Each load puts them back into the design state of frmTvkZf_Design.cpp.
//
// The code is split by topic: frmTvkZf.cpp wires every event handler (one
// line per control and event) and holds the small shared tests;
// _Design.cpp the design state; _Load.cpp the load and the closing;
// _Sounds.cpp the sounds and their switch; _Round.cpp the play
// button, the new game and the round's timers; _Input.cpp the keyboard
// and the on-screen keys; _Letters.cpp the letter evaluation and the colour
// flashes; _Figure.cpp the gallows figure and the death; _Win.cpp the win
// test and the turn; _Points.cpp the points of a round and the score count;
// _Menus.cpp the menus, the pop-up menu, the shortcuts and the status text;
// _Answer.cpp the whole-phrase answer; _Theme.cpp the theme bar editor;
// _Hover.cpp the hover and press feedback; _Help.cpp the help page and the
// About box.
class frmTvkZf : public forms::Form {
 public:
  explicit frmTvkZf(Game& game);

  // ---------------------------------------------------------------- Controls

  // Background picture, behind everything.
  forms::Image imgFondo{*this, "imgFondo"};

  // Title row: the eight strike boxes, each under its frame, and the player bar.
  forms::Label lblStrike1{*this, "lblStrike1"};
  forms::Shape Shape1{*this, "Shape1"};
  forms::Label lblStrike2{*this, "lblStrike2"};
  forms::Shape Shape2{*this, "Shape2"};
  forms::Label lblStrike3{*this, "lblStrike3"};
  forms::Shape Shape3{*this, "Shape3"};
  forms::Label lblStrike4{*this, "lblStrike4"};
  forms::Shape Shape4{*this, "Shape4"};
  forms::Label lblStrike5{*this, "lblStrike5"};
  forms::Shape Shape5{*this, "Shape5"};
  forms::Label lblStrike6{*this, "lblStrike6"};
  forms::Shape Shape6{*this, "Shape6"};
  forms::Label lblStrike7{*this, "lblStrike7"};
  forms::Shape Shape7{*this, "Shape7"};
  forms::Label lblStrike8{*this, "lblStrike8"};
  forms::Shape Shape8{*this, "Shape8"};
  forms::Label lblPlayer1{*this, "lblPlayer1"};
  forms::Label lblPlayer2{*this, "lblPlayer2"};
  forms::Shape shpPlayer{*this, "shpPlayer"};

  // Gallows panel: frame, gallows, the figure, then the overlay with the
  // sound icon and the status light on top.
  forms::Shape Shape16{*this, "Shape16"};
  forms::Shape Palo1{*this, "Palo1"};
  forms::Shape Palo2{*this, "Palo2"};
  forms::Line lnPalo1{*this, "lnPalo1"};
  forms::Line Line7{*this, "Line7"};
  forms::Line Line9{*this, "Line9"};
  forms::Line LnSoga1{*this, "LnSoga1"};
  forms::Shape Plataforma{*this, "Plataforma"};
  forms::Shape Shape12{*this, "Shape12"};
  forms::Shape prt8{*this, "prt8"};       // block under the feet
  forms::Shape prt1{*this, "prt1"};       // head
  forms::Label prt7{*this, "prt7"};       // face
  forms::Line LnSoga2{*this, "LnSoga2"};  // knot at the neck
  forms::Line prt2{*this, "prt2"};        // trunk
  forms::Line prt3{*this, "prt3"};        // left arm
  forms::Line prt4{*this, "prt4"};        // right arm
  forms::Line prt5{*this, "prt5"};        // left leg
  forms::Line prt6{*this, "prt6"};        // right leg
  forms::Line Line4{*this, "Line4"};      // the three strokes on the head
  forms::Line Line5{*this, "Line5"};
  forms::Line Line6{*this, "Line6"};
  forms::Label lblMono{*this, "lblMono"};
  forms::Image cmdVoz{*this, "cmdVoz"};
  forms::Shape Shape13{*this, "Shape13"};
  forms::Label lblStatus{*this, "lblStatus"};
  forms::Shape Shape9{*this, "Shape9"};

  // Phrase panel: 42 cells in three rows of 14, each with its underline.
  forms::Shape Shape10{*this, "Shape10"};
  forms::Label lblRe1{*this, "lblRe1"};
  forms::Label lblRe2{*this, "lblRe2"};
  forms::ControlArray<forms::Label> lblLetter{*this, "lblLetter", 1, 42};
  forms::ControlArray<forms::Line> lnLetter{*this, "lnLetter", 1, 42};
  forms::Label lblGame{*this, "lblGame"};
  forms::Label lblTime{*this, "lblTime"};
  forms::CommandButton cmdGame{*this, "cmdGame"};

  // The answer box, over the answer line when shown.
  forms::Frame frmeAnswer{*this, "frmeAnswer"};
  forms::TextBox txtWord{frmeAnswer, "txtWord"};
  forms::CommandButton cmdOk{frmeAnswer, "cmdOk"};
  forms::CommandButton cmdCancel{frmeAnswer, "cmdCancel"};

  // Theme and score bar.
  forms::Shape shpTheme{*this, "shpTheme"};
  forms::Label lblTheme{*this, "lblTheme"};
  forms::TextBox txtTheme{*this, "txtTheme"};
  forms::Label lblScore{*this, "lblScore"};
  forms::Shape shpScore{*this, "shpScore"};

  // On-screen keyboard: the letter keys in Frame1, the digit row in
  // frmeNumbers (which lies over Frame1's second row), each key under a
  // black frame of its own size.
  forms::Frame Frame1{*this, "Frame1"};
  forms::Frame frmeNumbers{*this, "frmeNumbers"};
  forms::ControlArray<forms::Label> cmd{
      "cmd", 0, 39, [this](int index) -> forms::Container& { return KeyFrame(index); }};
  forms::ControlArray<forms::Shape> shpKey{
      "shpKey", 0, 39, [this](int index) -> forms::Container& { return KeyFrame(index); }};

  // Hidden working controls, outside the visible area.
  forms::Label txtAlfa{*this, "txtAlfa"};  // the characters tried in this round
  forms::ListBox List1{*this, "List1"};    // the configuration file's lines while loading
  forms::Image imgON{*this, "imgON"};      // the sounds-on picture
  forms::Image imgOFF{*this, "imgOFF"};    // the sounds-off picture

  // Timers.
  forms::Timer tmrOver{*this, "tmrOver"};      // countdown
  forms::Timer tmrOpen{*this, "tmrOpen"};      // keyboard opening
  forms::Timer tmrScore{*this, "tmrScore"};    // score count
  forms::Timer tmrSound{*this, "tmrSound"};    // pending sound
  forms::Timer tmrStrike{*this, "tmrStrike"};  // end of a colour flash
  forms::Timer tmrSusp{*this, "tmrSusp"};      // status text animation

  // Menu bar.
  forms::Menu mnuMenu{*this, "mnuMenu"};
  forms::Menu mnuMenuNew{*this, "mnuMenuNew", &mnuMenu};
  forms::Menu mnuReBoot{*this, "mnuReBoot", &mnuMenu};
  forms::Menu mnuScore{*this, "mnuScore", &mnuMenu};
  forms::Menu mnuMenuBack{*this, "mnuMenuBack", &mnuMenu};
  forms::Menu Space{*this, "Space", &mnuMenu};
  forms::Menu mnuMenuExit{*this, "mnuMenuExit", &mnuMenu};
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuSounds{*this, "mnuSounds", &mnuOptions};
  forms::Menu mnuMenuAuto{*this, "mnuMenuAuto", &mnuOptions};
  forms::Menu mnuMenuTime{*this, "mnuMenuTime", &mnuOptions};
  forms::Menu Space2{*this, "Space2", &mnuOptions};
  forms::Menu mnuNames{*this, "mnuNames", &mnuOptions};
  forms::Menu mnuMenuColors{*this, "mnuMenuColors", &mnuOptions};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu mnuHelpAyuda{*this, "mnuHelpAyuda", &mnuHelp};
  forms::Menu Space3{*this, "Space3", &mnuHelp};
  forms::Menu mnuHelpAbout{*this, "mnuHelpAbout", &mnuHelp};

  // Pop-up menu, never on the menu bar.
  forms::Menu mnuPop{*this, "mnuPop"};
  forms::Menu Pop1{*this, "Pop1", &mnuPop};
  forms::Menu Space4{*this, "Space4", &mnuPop};
  forms::Menu Pop2{*this, "Pop2", &mnuPop};
  forms::Menu Pop3{*this, "Pop3", &mnuPop};
  forms::Menu Pop4{*this, "Pop4", &mnuPop};
  forms::Menu Space5{*this, "Space5", &mnuPop};
  forms::Menu Pop5{*this, "Pop5", &mnuPop};
  forms::Menu Pop6{*this, "Pop6", &mnuPop};
  forms::Menu Pop7{*this, "Pop7", &mnuPop};
  forms::Menu Space6{*this, "Space6", &mnuPop};
  forms::Menu Pop8{*this, "Pop8", &mnuPop};
  forms::Menu Pop9{*this, "Pop9", &mnuPop};

  // ------------------------------------------------- The window's own variables
  // They keep their values while the window is unloaded.

  int Aciertos = 0;               // cells revealed in this round
  int Errores = 0;                // strikes in this round, 8 = hanged
  std::int16_t AltoCompleto = 0;  // height fixed by the load, twips
  bool LetraRepetida = false;     // the letter being played was tried before
  bool Acierto = false;           // the letter being played is in the phrase
  std::vector<std::uint8_t> Sonido1, Sonido2, Sonido3, Sonido4, Sonido5, Sonido6;

  // ------------------------------------------------------------------ Methods

  // A round is in progress: a phrase is laid out and it is not over yet.
  bool RondaEnCurso() const;
  // Solo play with the points system: only then does a round win or lose points.
  bool JuegoDePuntos() const;
  // Strike box n (1..8).
  forms::Label& lblStrike(int n);
  // The characters of the keys 1 to 37 in key order: "A" to "N", "Ñ", "O" to
  // "Z", "1" to "9", "0".
  static const forms::Text& OrdenTeclas();
  // The key index (1..37) of a character, 0 when no key produces it.
  static int IndiceTecla(const forms::Text& character);

  // Letter evaluation and colour flashes.
  void BotonIntro();
  void BotonReLetra();
  void BotonStrike();
  void LuzAmarilla();
  void LuzVerde();
  void LuzRoja();
  // The theme bar and the score box change colour together: at rest, under
  // the pointer, and at the end of a round.
  void PintarBarraTema(forms::Color color);

  // Gallows figure and death.
  void BotonTrelvok();
  // A wrong answer or the end of the countdown: "¡MUERTO!" across the strike
  // boxes, the death sound, and the eighth strike at once.
  void MuerteInmediata();
  // The figure's parts at their standing place, or where they hang after a
  // death; the face reads "- -" or "x x".
  void ColocarFigura(bool hundida);

  // Win test and turn.
  void BotonWin();

  // Whole-phrase answer: opens the answer box; the key filter of a phrase
  // box (returns the key's code when accepted, else 0); the judging.
  void BotonRespuesta();
  int Verificar_Tecla(int Tecla_Presionada) const;
  void Comparar();

  // New game.
  void BotonNuevo();

  // Points: the gain at a win and the loss at a death, each with its score
  // count; called only in a points game.
  void PuntosWin();
  void PuntosMuerte();

  // Load and sounds: the configuration's lines into settings, and one WAV
  // image played from memory (a sound that cannot play is not heard).
  void ConfLoad();
  void Reproducir_Sonido(const std::vector<std::uint8_t>& sonido);

  // Hover feedback: every hover colour back to its base colour, and the
  // colours of key i at rest and under the pointer.
  void ColorFall();
  static forms::Color ColorTeclaReposo(int index);
  static forms::Color ColorTeclaHover(int index);

  // The help page that "Ver la Ayuda" opens.
  static const char* const kPaginaAyuda;

 protected:
  void design() override;

 private:
  Game& game_;
  basVariables& v;

  // Design state, section by section.
  void DesignWindow();
  void DesignTitleRow();
  void DesignGallows();
  void DesignFigure();
  void DesignPhrasePanel();
  void DesignAnswerBox();
  void DesignThemeBar();
  void DesignKeyboard();
  void DesignHidden();
  void DesignTimers();
  void DesignMenus();
  forms::Picture ResourcePicture(int id) const;
  // The frame a key of the on-screen keyboard lies in.
  forms::Container& KeyFrame(int index);

  // Load and closing.
  void Form_Load();
  void Form_Unload(int& Cancel);
  void LeerConfiguracion(bool& sinArchivo);
  void AplicarConfiguracion(bool& conImagen);
  void IniciarPuntos();

  // Sounds: the six sounds of each load, the pending sound's tick and the
  // sound switch.
  void CargarSonidos();
  void tmrSound_Timer();
  void mnuSounds_Click();

  // Round: play button, new game, keyboard opening, countdown.
  void cmdGame_Click();
  void mnuMenuNew_Click();
  void tmrOpen_Timer();
  void tmrOver_Timer();

  // Input: the key rule and the on-screen keys.
  void Form_KeyPress(int& KeyAscii);
  void cmdGame_KeyPress(int& KeyAscii);
  void ReglaTecla(int& KeyAscii);
  void cmd_Click(int Index);

  // Colour flashes.
  void tmrStrike_Timer();

  // Turn.
  void lblPlayer1_Click();
  void lblPlayer2_Click();
  void PasarTurno();

  // Points: the apology gift, the score count and "Borrar puntos".
  void RegaloPuntos(int regalo, const forms::Text& disculpa);
  void tmrScore_Timer();
  void FinCuenta();
  void mnuScore_Click();

  // Menus: leaving the board, the settings' toggles, the other windows, the
  // pop-up menu and the hidden menu bar, the shortcut keys, the status
  // animation.
  void mnuReBoot_Click();
  void mnuMenuBack_Click();
  void CerrarTablero();
  void mnuMenuExit_Click();
  void mnuMenuAuto_Click();
  void mnuMenuTime_Click();
  void mnuNames_Click();
  void mnuMenuColors_Click();
  void lblPlayer1_DblClick();
  void imgFondo_MouseDown(int Button);
  void Pop1_Click();
  void cmdGame_KeyDown(int& KeyCode, int Shift);
  void tmrSusp_Timer();

  // Answer box.
  void txtWord_KeyPress(int& KeyAscii);
  void txtWord_DblClick();
  void cmdOk_Click();
  void cmdCancel_Click();

  // Theme bar editor.
  void lblTheme_Click();
  void txtTheme_Change();
  void txtTheme_GotFocus();
  void txtTheme_LostFocus();
  void txtTheme_DblClick();
  void txtTheme_KeyPress(int& KeyAscii);

  // Hover and press feedback.
  void imgFondo_MouseMove();
  void cmdGame_MouseMove();
  void lblPlayer_MouseMove();
  void lblTheme_MouseMove();
  void lblScore_MouseMove();
  void cmd_MouseMove(int Index);
  void cmd_MouseDown(int Index);
  void cmdVoz_MouseDown();
  void cmdVoz_MouseUp();

  // Help page and About box.
  void mnuHelpAyuda_Click();
  void mnuHelpAbout_Click();
};

}  // namespace trelvok
