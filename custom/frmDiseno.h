#pragma once

#include <array>

#include "forms/Controls.h"
#include "forms/Form.h"

namespace trelvok {

class Game;
struct basVariables;

// The design window: it changes the look of the open board while both take
// input. A picture browser sets the board's background picture, the style
// box and the switches set the letter style, shading, white letters, white
// lines and the picture's real size, and a 100 ms timer keeps the board in
// step with the settings. "GUARDAR" saves every setting and closes.
//
// The code is split by topic: frmDiseno.cpp wires the handlers and holds
// the design state, the opening, "GUARDAR", the closing and the hover
// colours; _Fondo.cpp the picture browser; _Estilo.cpp the style box, the
// switches and the timer.
class frmDiseño : public forms::Form {
 public:
  explicit frmDiseño(Game& game);

  // ---------------------------------------------------------------- Controls
  // Back to front; the windowed controls lie above the others.

  forms::Image Image1{*this, "Image1"};  // the background picture, over the whole window
  forms::Shape shpBar{*this, "shpBar"};
  // The preview cells "D", "I", "S", "E", "Ñ", "O" and their underlines.
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Shape shpMarco2{*this, "shpMarco2"};
  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  forms::Line Line3{*this, "Line3"};
  forms::Line Line4{*this, "Line4"};
  forms::Line Line5{*this, "Line5"};
  forms::Line Line6{*this, "Line6"};
  forms::Shape shpMarco3{*this, "shpMarco3"};
  forms::Image cmdGo{*this, "cmdGo"};
  forms::Shape Shape6{*this, "Shape6"};
  forms::Image imgAct{*this, "imgAct"};  // the refresh picture
  forms::Image imgGo{*this, "imgGo"};    // the go picture
  forms::Shape shpWeb{*this, "shpWeb"};
  forms::Label cmdNormal{*this, "cmdNormal"};  // "Quitar imágen"
  forms::DirListBox Dir1{*this, "Dir1"};
  forms::FileListBox File1{*this, "File1"};
  forms::CommandButton cmdOk{*this, "cmdOk"};  // "GUARDAR"
  forms::CheckBox cmdOpaco{*this, "cmdOpaco"};
  forms::CheckBox cmdLetter{*this, "cmdLetter"};
  forms::CheckBox cmdWhite{*this, "cmdWhite"};
  forms::TextBox txtDireccion{*this, "txtDireccion"};  // the address bar
  forms::Timer tmrStyle{*this, "tmrStyle"};
  forms::CheckBox cmdSize{*this, "cmdSize"};  // "Tamaño Real"
  forms::ComboBox Estilo{*this, "Estilo"};

  // ------------------------------------------------------------------ Methods

  // One per letter style: the style's switches, their locks and the preview.
  void Option0();
  void Option1();
  void Option2();
  void Option3();

  // The six preview cells and their underlines, left to right.
  std::array<forms::Label*, 6> Muestras();
  std::array<forms::Line*, 6> LineasMuestra();

 protected:
  void design() override;

 private:
  // Opening, saving, closing and the hover colours.
  void Form_Load();
  void Form_Unload();
  void Form_MouseMove();
  void cmdOk_Click();
  void cmdOk_MouseMove();

  // Picture browser.
  forms::Text CarpetaInicial() const;
  void AbrirCarpetaInicial();
  void AbrirCarpeta();
  void Dir1_Change();
  void File1_Click();
  void cmdNormal_Click();
  void cmdNormal_MouseDown();
  void cmdNormal_MouseMove();
  void cmdGo_Click();
  void cmdGo_MouseDown();
  void txtDireccion_Change();
  void txtDireccion_DblClick();
  void txtDireccion_KeyPress(int& KeyAscii);
  void ModoIr();
  void ModoActualizar();
  void ApagarQuitar();
  void MostrarDireccion();

  // Style and switches.
  void Estilo_Click();
  void cmdOpaco_Click();
  void cmdLetter_Click();
  void cmdWhite_Click();
  void cmdSize_Click();
  void cmdSize_MouseMove();
  void tmrStyle_Timer();
  void ColorearMuestra(const std::array<forms::Color, 6>& fondos, forms::Color letra);

  Game& game_;
  basVariables& v;
};

}  // namespace trelvok
