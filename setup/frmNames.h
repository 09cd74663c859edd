#pragma once

#include <cstdint>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace trelvok {

class Game;

// The players dialog: one name box for the solo player, or one row per
// player of the round in turn order with a tick each and a button that swaps
// two ticked players. "GUARDAR" stores the names, refreshes the board's
// player label and saves the configuration; closing enables the board again.
class frmNames : public forms::Form {
 public:
  explicit frmNames(Game& game);

  // One borderless row per player: the name box, and the tick in its square.
  forms::ControlArray<forms::Frame> Frame{*this, "Frame", 1, 9};
  forms::ControlArray<forms::TextBox> txtPlayer{
      "txtPlayer", 1, 9, [this](int row) -> forms::Container& { return Frame(row); }};
  forms::Shape Shape1{Frame(1), "Shape1"};
  forms::Shape Shape3{Frame(2), "Shape3"};
  forms::Shape Shape4{Frame(3), "Shape4"};
  forms::Shape Shape5{Frame(4), "Shape5"};
  forms::Shape Shape6{Frame(5), "Shape6"};
  forms::Shape Shape7{Frame(6), "Shape7"};
  forms::Shape Shape8{Frame(7), "Shape8"};
  forms::Shape Shape9{Frame(8), "Shape9"};
  forms::Shape Shape10{Frame(9), "Shape10"};
  forms::ControlArray<forms::CheckBox> Check{
      "Check", 1, 9, [this](int row) -> forms::Container& { return Frame(row); }};
  forms::CommandButton cmdOk{*this, "cmdOk"};
  forms::CommandButton cmdChange{*this, "cmdChange"};

  // Puts every name box back to light grey on white, except the one that
  // took the focus last.
  void AllGris();

 protected:
  void design() override;

 private:
  forms::Shape& TickSquare(int row);
  void Form_Load();
  void Form_Unload();
  void Form_MouseMove();
  void Check_Click(int row);
  void cmdChange_Click();
  void cmdOk_Click();
  void cmdOk_MouseMove();
  void txtPlayer_GotFocus(int row);
  void txtPlayer_LostFocus(int row);
  void txtPlayer_KeyPress(int row, int& keyAscii);
  void txtPlayer_MouseMove(int row);

  Game& game_;
  // The row whose name box took the focus last; 0 after a tick or a swap.
  // Kept while the dialog is closed.
  std::int16_t JugadorFoco = 0;
};

}  // namespace trelvok
