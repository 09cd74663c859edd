#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"

namespace trelvok {

class Game;

// The start menu: one player alone, two players, "+" for a typed count of
// one to nine, and the gear for the options. A choice sets the player
// counters, opens the board and closes the menu. Each tile answers the
// pointer with colours; a tile's current colour is the only record of its
// look, so every pointer handler first puts the others back at rest.
class frmMenu : public forms::Form {
 public:
  explicit frmMenu(Game& game);

  // Back to front.
  forms::Label lblMenu{*this, "lblMenu"};
  forms::Label lblLeyend{*this, "lblLeyend"};
  forms::Label cmdOption1{*this, "cmdOption1"};
  forms::Label cmdOption2{*this, "cmdOption2"};
  forms::Label lblMask{*this, "lblMask"};
  forms::Image cmdOption5{*this, "cmdOption5"};
  forms::Image imgGear1{*this, "imgGear1"};
  forms::Image imgGear2{*this, "imgGear2"};
  forms::TextBox cmdOption3{*this, "cmdOption3"};

  // Takes the count placed in NumJugadores and ModoAmigos, sets the other
  // player counters, opens the board and closes the menu.
  void Ok();

 protected:
  void design() override;

 private:
  void wire();
  void Form_Load();
  // What is at rest while the pointer is elsewhere.
  void restTile1();
  void restTile2();
  void restGear();
  void showMask();
  void showBox();
  void Form_MouseMove();
  void lblMenu_MouseMove();
  void cmdOption1_MouseMove();
  void cmdOption2_MouseMove();
  void lblMask_MouseMove();
  void cmdOption3_MouseMove();
  void cmdOption5_MouseMove();
  void cmdOption1_Click();
  void cmdOption2_Click();
  void cmdOption3_Click();
  void cmdOption5_Click();
  void Form_KeyPress(int& keyAscii);
  void cmdOption3_KeyPress(int& keyAscii);
  void OpenOptions();

  Game& game_;
};

}  // namespace trelvok
