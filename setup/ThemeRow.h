#pragma once

namespace forms {
class Form;
class Label;
class TextBox;
}  // namespace forms

namespace trelvok {

class Game;

// The theme row that both phrase dialogs carry: the theme label between "<"
// and ">", and the draw that puts a bank phrase into the dialog's phrase box
// and names its theme in the dialog's caption. Each dialog owns one, bound
// to its own controls.
class ThemeRow {
 public:
  ThemeRow(Game& game, forms::Form& dialog, forms::Label& lblTheme, forms::TextBox& txtWord)
      : game_(game), dialog_(dialog), lblTheme_(lblTheme), txtWord_(txtWord) {}

  // Shows the selected theme (saving the settings first); "????" for the
  // hidden theme 0. A number outside the bank leaves the label as it is.
  void BotonTema();
  // The theme steps of ">" and "<", before BotonTema and a new draw; from
  // "????" they start at the first or the last theme.
  void stepRight();
  void stepLeft();
  // Draws a phrase of the selected theme (and, under "????", the theme too)
  // into the phrase box.
  void drawPhrase();

 private:
  Game& game_;
  forms::Form& dialog_;
  forms::Label& lblTheme_;
  forms::TextBox& txtWord_;
};

// At a phrase dialog's OK, for a bank phrase: two accepted one after the
// other under the same theme text switch automatic phrases on (and check
// the board's "Frase automática").
void ReglaMismoTema(Game& game);

}  // namespace trelvok
