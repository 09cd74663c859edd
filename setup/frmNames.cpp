#include "setup/frmNames.h"

#include <cstdint>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::rgb;

namespace {

constexpr forms::Color kRowGrey = rgb(224, 224, 224);
constexpr forms::Color kNameGrey = rgb(192, 192, 192);
constexpr forms::Color kWhite = forms::colors::white;

constexpr int kRowTop = 120;
constexpr int kRowStep = 600;
constexpr int kClientWidth = 4695;
// The outer height is the buttons' top plus the buttons, the margin below
// them and the window's frame.
constexpr int kBelowButtons = 1215;

// What a name box holds until the player types a name: "JUGADOR " and the row.
forms::Text Placeholder(int row) {
  return forms::Text(("JUGADOR " + std::to_string(row)).c_str());
}

}  // namespace

frmNames::frmNames(Game& game) : Form(game.app, "frmNames"), game_(game) {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int&) { Form_Unload(); };
  onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  for (int row = 1; row <= 9; ++row) {
    Check(row).onClick = [this, row] { Check_Click(row); };
    forms::TextBox& box = txtPlayer(row);
    box.onGotFocus = [this, row] { txtPlayer_GotFocus(row); };
    box.onLostFocus = [this, row] { txtPlayer_LostFocus(row); };
    box.onKeyPress = [this, row](int& keyAscii) { txtPlayer_KeyPress(row, keyAscii); };
    box.onMouseMove = [this, row](const forms::MouseEvent&) { txtPlayer_MouseMove(row); };
  }
  cmdChange.onClick = [this] { cmdChange_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdOk.onMouseMove = [this](const forms::MouseEvent&) { cmdOk_MouseMove(); };
}

forms::Shape& frmNames::TickSquare(int row) {
  forms::Shape* squares[] = {&Shape1, &Shape3, &Shape4, &Shape5, &Shape6,
                             &Shape7, &Shape8, &Shape9, &Shape10};
  return *squares[row - 1];
}

void frmNames::design() {
  setCaption("JUGADORES:");
  setBackColor(kWhite);
  setBorderStyle(forms::FormBorder::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  move(12540, 2685);
  setWidth(kClientWidth + 2 * forms::kFrameBorderPx * forms::kTwipsPerPixel);
  setHeight(720 + kBelowButtons);

  for (int row = 1; row <= 9; ++row) {
    forms::Frame& frame = Frame(row);
    frame.move(120, kRowTop + kRowStep * (row - 1), 4455, 495);
    frame.setBorderStyle(forms::BorderStyle::None);
    frame.setBackColor(kRowGrey);
    frame.setVisible(row == 1);

    forms::TextBox& box = txtPlayer(row);
    box.move(0, 0, 3975, 495);
    box.setText(Placeholder(row));
    box.setBackColor(kWhite);
    box.setForeColor(kNameGrey);
    box.setAlignment(forms::Alignment::Center);
    box.setFont(rounded(18));
    box.setMaxLength(18);

    Check(row).move(4110, 120, 255, 255);
    Check(row).setBackColor(kRowGrey);
    TickSquare(row).move(3960, 0, 495, 495);
  }

  for (forms::CommandButton* button : {&cmdOk, &cmdChange}) {
    button->setStyle(forms::ButtonStyle::Graphical);
    button->setBackColor(kWhite);
  }
  cmdOk.move(120, 5520, 3975, 495);
  cmdOk.setCaption("GUARDAR");
  cmdOk.setFont(rounded(12));
  cmdChange.move(4080, 5520, 495, 495);
  cmdChange.setPicture(app().resourcePicture(207));
  cmdChange.setToolTip(" Cambiar Posiciones ");

  // The first name box comes first, so it has the focus when the dialog
  // opens; then the buttons and the first tick, then the other rows.
  txtPlayer(1).setTabIndex(0);
  cmdOk.setTabIndex(1);
  Check(1).setTabIndex(2);
  cmdChange.setTabIndex(3);
  for (int row = 2; row <= 9; ++row) {
    txtPlayer(row).setTabIndex(2 * row);
    Check(row).setTabIndex(2 * row + 1);
  }
}

void frmNames::Form_Load() {
  const basVariables& v = game_.v;
  const bool friends = v.ModoAmigos.isTrue();

  // A name never set leaves its box with the placeholder.
  if (!v.Jugadores[1].text().empty()) {
    txtPlayer(1).setText(friends ? v.Jugadores[1].text() : v.NombreSolo.text());
  }
  for (int row = 2; row <= 9; ++row) {
    const forms::Text name = v.Jugadores[static_cast<std::size_t>(row)].text();
    if (!name.empty()) txtPlayer(row).setText(name);
  }

  // One row alone, or one row per player of the round, the buttons below.
  int buttonsTop = Frame(2).top();
  if (friends) {
    const auto players = v.NumJugadores.whole();
    for (int row = 1; row <= players && row <= 9; ++row) {
      Frame(row).setVisible(true);
      buttonsTop = Frame(row).top() + kRowStep;
    }
  }
  cmdOk.setTop(buttonsTop);
  cmdChange.setTop(buttonsTop);
  setHeight(buttonsTop + kBelowButtons);
}

void frmNames::AllGris() {
  for (int row = 1; row <= 9; ++row) {
    if (row == JugadorFoco) continue;
    txtPlayer(row).setForeColor(kNameGrey);
    txtPlayer(row).setBackColor(kWhite);
  }
}

void frmNames::txtPlayer_GotFocus(int row) {
  JugadorFoco = static_cast<std::int16_t>(row);
  forms::TextBox& box = txtPlayer(row);
  box.setForeColor(kWhite);
  box.setBackColor(kButtonBlue);
  if (box.text() == Placeholder(row)) box.setText("");
}

void frmNames::txtPlayer_LostFocus(int row) {
  forms::TextBox& box = txtPlayer(row);
  box.setForeColor(kNameGrey);
  box.setBackColor(kWhite);
  if (box.text().empty()) box.setText(Placeholder(row));
}

// Enter walks down the shown rows and saves on the last one; every other
// key reaches the box as typed.
void frmNames::txtPlayer_KeyPress(int row, int& keyAscii) {
  if (keyAscii != forms::key::enter) return;
  keyAscii = 0;
  if (row < 9 && Frame(row + 1).visible()) {
    txtPlayer(row + 1).setFocus();
  } else {
    cmdOk_Click();
  }
}

// At most two rows are ticked: a third tick is taken back at once (which
// runs this again and finds two).
void frmNames::Check_Click(int row) {
  JugadorFoco = 0;
  int ticked = 0;
  for (int r = 1; r <= 9; ++r) {
    if (Check(r).value() != 1) continue;
    if (++ticked == 3) {
      Check(row).setValue(0);
      return;
    }
  }
}

// Exchanges the names of the two ticked rows; nothing is stored until
// "GUARDAR".
void frmNames::cmdChange_Click() {
  JugadorFoco = 0;
  int first = 0;
  for (int r = 1; r <= 9; ++r) {
    if (Check(r).value() != 1) continue;
    if (first == 0) {
      first = r;
      continue;
    }
    const forms::Text name = txtPlayer(first).text();
    txtPlayer(first).setText(txtPlayer(r).text());
    txtPlayer(r).setText(name);
    return;
  }
}

void frmNames::cmdOk_Click() {
  basVariables& v = game_.v;
  // Enter on the last row saves while that box still has the focus, so a
  // box emptied there has not got its placeholder back yet: store the
  // placeholder, as leaving the box would, and never a nameless player.
  auto name = [this](int row) {
    const forms::Text typed = txtPlayer(row).text();
    return typed.empty() ? Placeholder(row) : typed;
  };
  if (v.ModoAmigos.isTrue()) {
    v.Jugadores[1] = name(1);
  } else {
    v.NombreSolo = name(1);
  }
  // Hidden rows too: they hold what the load put there.
  for (int row = 2; row <= 9; ++row) {
    v.Jugadores[static_cast<std::size_t>(row)] = name(row);
  }
  basExecute::JugadorLoad(game_);
  basExecute::ConfSave(game_);
  unload();
}

void frmNames::txtPlayer_MouseMove(int row) {
  cmdOk.setBackColor(kWhite);
  if (row == JugadorFoco) return;
  txtPlayer(row).setForeColor(kWhite);
  txtPlayer(row).setBackColor(kHoverGreen);
}

void frmNames::cmdOk_MouseMove() {
  cmdOk.setBackColor(kButtonBlue);
  AllGris();
}

void frmNames::Form_MouseMove() {
  cmdOk.setBackColor(kWhite);
  AllGris();
}

void frmNames::Form_Unload() {
  frmTvkZf& board = game_.form<frmTvkZf>();
  board.setEnabled(true);
  board.setFocus();
}

}  // namespace trelvok
