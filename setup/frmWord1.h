#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Text.h"
#include "setup/ThemeRow.h"

namespace trelvok {

class Game;

// The friends phrase dialog: the player whose turn it is types a phrase and
// a theme ("LIBRE") or takes a hidden one from the word bank ("AL AZAR"),
// chooses whether to guess too ("PARTICIPAR"), and its OK starts the round
// on the board. With automatic phrases on it presses its own OK.
class frmWord1 : public forms::Form {
 public:
  explicit frmWord1(Game& game);

  // Back to front; the windowed controls lie above the others.
  forms::Label Label1{*this, "Label1"};
  forms::TextBox txtWord{*this, "txtWord"};
  forms::Label lblLettersLimit{*this, "lblLettersLimit"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::Shape Shape2{*this, "Shape2"};
  forms::Label lblCartel1{*this, "lblCartel1"};
  forms::Label lblCartel2{*this, "lblCartel2"};
  forms::Line Line2{*this, "Line2"};
  forms::Shape shpFond{*this, "shpFond"};
  forms::Line Line1{*this, "Line1"};
  forms::OptionButton Option1{*this, "Option1"};
  forms::OptionButton Option2{*this, "Option2"};
  forms::Shape shpTheme{*this, "shpTheme"};
  forms::TextBox txtTheme{*this, "txtTheme"};
  forms::Label lblTheme{*this, "lblTheme"};
  forms::CommandButton cmdIzq{*this, "cmdIzq"};
  forms::CommandButton cmdDer{*this, "cmdDer"};
  forms::CommandButton cmdOther{*this, "cmdOther"};
  forms::CommandButton cmdOk{*this, "cmdOk"};
  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};

  void BotonTema() { themeRow_.BotonTema(); }
  // The phrase box's key filter: the code when the key may reach the box,
  // else 0.
  int Verificar_Tecla(int Tecla_Presionada) const;

 protected:
  void design() override;

 private:
  void Form_Load();
  void Form_Unload();
  void Form_MouseMove();
  void Option1_Click();
  void Option2_Click();
  void Check1_Click();
  void Check2_Click();
  void cmdIzq_Click();
  void cmdDer_Click();
  void cmdOther_Click();
  void cmdOk_Click();
  void cmdOk_MouseMove();
  void Timer1_Timer();
  void Timer2_Timer();
  void txtTheme_Change();
  void txtTheme_GotFocus();
  void txtTheme_LostFocus();
  void txtTheme_KeyPress(int& KeyAscii);
  void txtWord_Change();
  void txtWord_KeyPress(int& KeyAscii);
  // Whether the phrase box holds a phrase that may start a round: not
  // empty, and not beginning with a space.
  bool phraseReady() const;

  Game& game_;
  ThemeRow themeRow_;

  // Kept while the dialog is closed; set again before each use.
  forms::Text FraseGuardada;  // the phrase typed in "LIBRE"
  bool OtraFrase = false;     // the next draw is a redraw that keeps "VISIBLE"
  int FraseVista = 0;         // -1 once the giver has seen a drawn phrase
  // A message box of this dialog is open: the automatic OK waits for it.
  bool messageOpen_ = false;
};

}  // namespace trelvok
