#pragma once

#include <cstdint>

#include "forms/ControlArray.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace trelvok {

class Game;

// The options window, opened from the start menu while the board is closed.
// Three pages show the settings of the configuration file as rows (a caption
// with a check image or a text box); the fourth, "LIBRE", edits every line of
// the file as raw text. Its save label saves the rows, or on "LIBRE" the raw
// lines, and closes the window, which enables the start menu again.
class frmOptions : public forms::Form {
 public:
  explicit frmOptions(Game& game);

  // Back to front; the windowed controls lie above the others.
  forms::Image imgCheck0{*this, "imgCheck0"};  // the unticked picture, never shown
  forms::Image imgCheck1{*this, "imgCheck1"};  // the ticked picture, never shown
  forms::Label lblSave{*this, "lblSave"};
  forms::ListBox lstOptions{*this, "lstOptions"};
  forms::Frame Frame1{*this, "Frame1"};  // "PERSONAL"
  forms::Frame Frame2{*this, "Frame2"};  // "VISUAL"
  forms::Frame Frame3{*this, "Frame3"};  // "FUNCIONAL"
  forms::Frame Frame4{*this, "Frame4"};  // "LIBRE"

  forms::ControlArray<forms::Label> lblOpts{
      "lblOpts", 0, 13, [this](int n) -> forms::Container& { return captionPage(n); }};
  forms::ControlArray<forms::Image> imgChk{
      "imgChk", 0, 10, [this](int i) -> forms::Container& { return checkPage(i); }};
  forms::ControlArray<forms::TextBox> txtChk{
      "txtChk", 0, 2, [this](int i) -> forms::Container& { return boxPage(i); }};
  // Row markers, one per page, over the right end of a caption.
  forms::Label lblG1{Frame1, "lblG1"};
  forms::Label lblG2{Frame2, "lblG2"};
  forms::Label lblG3{Frame3, "lblG3"};

  // The raw line editor.
  forms::ListBox List2{Frame4, "List2"};  // the names of the sixteen lines
  forms::ListBox List1{Frame4, "List1"};  // the lines as read, then as edited
  forms::TextBox txtChange{Frame4, "txtChange"};

  // Saves the rows of the first three pages into the settings and the file,
  // then closes.
  void AltSave1();
  // Writes the raw lines as they stand, then closes.
  void AltSave2();

  bool isTicked(int i) const;

 protected:
  void design() override;

 private:
  forms::Frame& captionPage(int n);
  forms::Frame& checkPage(int i);
  forms::Frame& boxPage(int i);
  void wire();

  // Opening and pages.
  void Form_Load();
  void readFile();
  void Form_Unload();
  void Form_MouseMove();
  void lstOptions_Click();
  void restoreSaveColor();

  // Rows.
  void setTicked(int i, bool ticked);
  void imgChk_Click(int i);
  void imgChk_MouseMove(int i);
  void lblOpts_MouseMove(int n);
  void txtChk_MouseMove(int i);
  void txtChk_Change();
  void applyStyleRule();
  void applyThemeRule();
  void txtChk_GotFocus(int i);
  void txtChk_LostFocus(int i);

  // Saving and the raw editor.
  void lblSave_Click();
  void List1_Click();
  void List2_Click();
  void txtChange_Change();
  void txtChange_KeyPress(int& keyAscii);

  Game& game_;
  // The line of List1 that the editor changes; kept across openings.
  std::int16_t LineaSel = 0;
  // Texts set while the design state is applied are not edits.
  bool designing_ = false;
};

}  // namespace trelvok
