#pragma once

#include <cstdint>

#include "forms/Controls.h"
#include "forms/Form.h"

namespace trelvok {

class Game;

// The start-up splash: sets the start values of the players, the options
// page and the survival grant, fades the title in while two bars grow, and
// then hands over to the start menu. Nothing the user does shortens it.
class frmInicio : public forms::Form {
 public:
  explicit frmInicio(Game& game);

  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};
  forms::Timer Timer3{*this, "Timer3"};
  // Back to front: the red bar under the green one, the square over both.
  forms::Shape Shape1{*this, "Shape1"};
  forms::Shape Shape2{*this, "Shape2"};
  forms::Label lblWord{*this, "lblWord"};
  forms::Shape Shape4{*this, "Shape4"};
  forms::Shape Shape3{*this, "Shape3"};
  forms::Image Image1{*this, "Image1"};

 protected:
  void design() override;

 private:
  void Form_Load();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

  Game& game_;
  std::int16_t NivelGris = 0;  // grey level of the title, 250 down to 0
};

}  // namespace trelvok
