// The theme bar editor: players rename the theme of a typed phrase in place;
// leaving the editor in any way confirms the edit.
#include "board/Game.h"
#include "board/frmTvkZf.h"

namespace trelvok {

namespace {
constexpr int kEnter = 13;
}

// A theme drawn from the word bank is not theirs to rename.
void frmTvkZf::lblTheme_Click() {
  if (!v.FraseAzar.isFalse()) return;
  txtTheme.setText(lblTheme.caption());
  txtTheme.setVisible(true);
  txtTheme.setFocus();
}

void frmTvkZf::txtTheme_GotFocus() {
  txtTheme.setText(lblTheme.caption());
}

// The next typed phrase's dialog proposes this theme.
void frmTvkZf::txtTheme_Change() {
  v.TemaFrase = txtTheme.text();
}

void frmTvkZf::txtTheme_DblClick() {
  txtTheme.setText("");
}

void frmTvkZf::txtTheme_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  lblTheme.setCaption(txtTheme.text());
  txtTheme.setVisible(false);
}

void frmTvkZf::txtTheme_LostFocus() {
  txtTheme.setVisible(false);
  lblTheme.setCaption(txtTheme.text());
}

}  // namespace trelvok
