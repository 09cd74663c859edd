#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "setup/ThemeRow.h"

namespace trelvok {

class Game;

// The solo phrase dialog: it draws a hidden phrase from the word bank, lets
// the player change the theme or draw again, and its OK starts the round on
// the board. With automatic phrases on it presses its own OK.
class frmWord2 : public forms::Form {
 public:
  explicit frmWord2(Game& game);

  // Back to front; the windowed controls lie above the others.
  forms::Shape Shape1{*this, "Shape1"};
  forms::Shape Shape2{*this, "Shape2"};
  forms::Shape shpFond{*this, "shpFond"};
  forms::Shape shpTheme{*this, "shpTheme"};
  forms::Label Label1{*this, "Label1"};
  forms::Label lblCartel2{*this, "lblCartel2"};
  forms::Label lblTheme{*this, "lblTheme"};
  forms::TextBox txtWord{*this, "txtWord"};
  forms::CommandButton cmdIzq{*this, "cmdIzq"};
  forms::CommandButton cmdDer{*this, "cmdDer"};
  forms::CommandButton cmdOther{*this, "cmdOther"};
  forms::CommandButton cmdOk{*this, "cmdOk"};
  forms::Timer Timer2{*this, "Timer2"};

  void BotonTema() { themeRow_.BotonTema(); }

 protected:
  void design() override;

 private:
  void Form_Load();
  void Form_Unload();
  void Form_MouseMove();
  void cmdIzq_Click();
  void cmdDer_Click();
  void cmdOther_Click();
  void cmdOk_Click();
  void cmdOk_MouseMove();
  void Timer2_Timer();

  Game& game_;
  ThemeRow themeRow_;
};

}  // namespace trelvok
