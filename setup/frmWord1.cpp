/*
 * Runs one phrase dialog in two modes and hands the result to the board. FraseAzar in the shared
 * game variables records the mode: Option1_Click clears it for a typed phrase, Option2_Click sets
 * it and draws one through themeRow_. Both end up in txtWord, so cmdOk_Click validates and stores
 * that box whatever its source. Timer1 keeps the counter, OK and Participar in step with the
 * controls, while Timer2 presses OK when FraseAuto is on. Form_Load has to settle the mode before
 * either the box or OK means anything.
 */
#include "setup/frmWord1.h"

#include <cstdint>
#include <vector>

#include "board/Game.h"
#include "board/Look.h"
#include "board/PhraseCharacters.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"

namespace trelvok {

namespace {

constexpr int kCodeEnter = 13;

// Stands in the theme box for "no theme". It is recognised by comparing the text, so a player who
// types exactly this also counts as having given none.
const Text kNoTheme = "(Ninguno)";

// A phrase the board can lay out: capitals, "Ñ", digits and spaces only.
Text themeCaption(const Text& theme) {
  return theme.empty() ? Text("Tema: (Ninguno)") : Text("Tema: ") + theme;
}

}  // namespace

// The theme row works on this dialog's own label and phrase box, so a draw writes into the same
// txtWord that the player types in. The handlers capture this and depend on the dialog staying at
// its address.
frmWord1::frmWord1(Game& game)
    : Form(game.app, "frmWord1"), game_(game), themeRow_(game, *this, lblTheme, txtWord) {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int&) { Form_Unload(); };
  onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  // The design state selects "LIBRE" without raising its Click; the load
  // sets the mode itself.
  Option1.onClick = [this] {
    if (isLoaded()) Option1_Click();
  };
  Option2.onClick = [this] {
    if (isLoaded()) Option2_Click();
  };
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  cmdIzq.onClick = [this] { cmdIzq_Click(); };
  cmdDer.onClick = [this] { cmdDer_Click(); };
  cmdOther.onClick = [this] { cmdOther_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdOk.onMouseMove = [this](const forms::MouseEvent&) { cmdOk_MouseMove(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  txtTheme.onChange = [this] { txtTheme_Change(); };
  txtTheme.onDblClick = [this] { txtTheme.setText(""); };
  txtTheme.onGotFocus = [this] { txtTheme_GotFocus(); };
  txtTheme.onLostFocus = [this] { txtTheme_LostFocus(); };
  txtTheme.onKeyPress = [this](int& KeyAscii) { txtTheme_KeyPress(KeyAscii); };
  txtWord.onChange = [this] { txtWord_Change(); };
  txtWord.onDblClick = [this] { txtWord.setText(""); };
  txtWord.onKeyPress = [this](int& KeyAscii) { txtWord_KeyPress(KeyAscii); };
}

// Lays out both modes on top of each other: the counter shares its place with the two ticks, and
// the theme box shares its place with the label and arrows. The mode handlers show one set and
// hide the other, so a control added to either set belongs in their lists too. The lower panels
// fill the client area exactly: 1800 + 7335 = 9135 wide and 960 + 1215 = 2175 high.
void frmWord1::design() {
  setCaption("Tema: (Ninguno)");
  setBackColor(forms::colors::white);
  setBorderStyle(forms::FormBorder::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setCentred(true);
  setSizing(forms::FormSizing::ClientSize);
  setWidth(9135);
  setHeight(2175);
  setIcon(app().resourcePicture(201));

  Label1.move(120, 105, 1695, 270);
  Label1.setCaption("LA FRASE ES:");
  Label1.setBackStyle(forms::BackStyle::Transparent);
  Label1.setFont(rounded(12));
  Label1.setAutoSize(true);

  txtWord.move(120, 360, 8880, 465);
  txtWord.setBackColor(forms::colors::white);
  txtWord.setForeColor(kPhraseText);
  txtWord.setFont(rounded(15));
  // The counter's "/42" in Timer1_Timer is written out separately, so the two must change
  // together.
  txtWord.setMaxLength(42);
  txtWord.setPasswordChar("?");
  txtWord.setEnabled(false);

  lblLettersLimit.move(6960, 90, 2010, 225);
  lblLettersLimit.setCaption("CARACTERES: 42/42");
  lblLettersLimit.setBackStyle(forms::BackStyle::Transparent);
  lblLettersLimit.setAlignment(forms::Alignment::Right);
  lblLettersLimit.setFont(rounded(9.75));
  lblLettersLimit.setAutoSize(true);

  Check2.move(6240, 90, 1575, 255);
  Check2.setCaption("PARTICIPAR");
  Check2.setToolTip(" Participar En El Juego ");
  Check1.move(7920, 90, 1095, 255);
  Check1.setCaption("VISIBLE");
  Check1.setToolTip(" La Frase Es Visible ");
  for (forms::CheckBox* box : {&Check2, &Check1}) {
    box->setBackColor(forms::colors::white);
    box->setFont(rounded(9.75));
    box->setVisible(false);
  }

  Shape2.move(0, 960, 1815, 1215);
  Shape2.setBackStyle(forms::BackStyle::Opaque);
  Shape2.setBackColor(forms::colors::black);
  lblCartel1.move(120, 1140, 1485, 255);
  lblCartel1.setCaption("EL MODO ES:");
  lblCartel2.move(120, 1740, 1410, 255);
  lblCartel2.setCaption("EL TEMA ES:");
  for (forms::Label* label : {&lblCartel1, &lblCartel2}) {
    label->setForeColor(forms::colors::white);
    label->setBackStyle(forms::BackStyle::Transparent);
    label->setFont(rounded(11.25));
    label->setAutoSize(true);
  }
  Line2.setPoints(0, 1560, 1800, 1560);
  Line2.setBorderColor(forms::colors::white);
  shpFond.move(1800, 960, 7335, 1215);
  shpFond.setBackStyle(forms::BackStyle::Opaque);
  Line1.setPoints(1800, 1560, 9120, 1560);

  Option1.move(1920, 1080, 3495, 375);
  Option1.setCaption("LIBRE");
  Option2.move(5520, 1080, 3495, 375);
  Option2.setCaption("AL AZAR");
  for (forms::OptionButton* option : {&Option1, &Option2}) {
    option->setStyle(forms::ButtonStyle::Graphical);
    option->setBackColor(forms::colors::white);
    option->setFont(rounded(12));
  }
  Option1.setValue(true);

  shpTheme.move(1920, 1680, 5775, 375);
  shpTheme.setBackStyle(forms::BackStyle::Opaque);
  shpTheme.setBorderColor(forms::rgb(64, 64, 64));
  txtTheme.move(2040, 1740, 5535, 270);
  txtTheme.setBorderStyle(forms::BorderStyle::None);
  txtTheme.setAlignment(forms::Alignment::Center);
  txtTheme.setText(kNoTheme);
  txtTheme.setBackColor(forms::colors::white);
  txtTheme.setForeColor(kPhraseText);
  txtTheme.setFont(rounded(12));
  txtTheme.setMaxLength(42);
  lblTheme.move(2280, 1740, 4575, 255);
  lblTheme.setCaption("COMIDA MEXICANA");
  lblTheme.setBackStyle(forms::BackStyle::Transparent);
  lblTheme.setAlignment(forms::Alignment::Center);
  lblTheme.setForeColor(kPhraseText);
  lblTheme.setFont(rounded(12));
  lblTheme.setVisible(false);

  for (forms::CommandButton* button : {&cmdIzq, &cmdDer, &cmdOther, &cmdOk}) {
    button->setStyle(forms::ButtonStyle::Graphical);
  }
  cmdIzq.move(1920, 1680, 375, 375);
  cmdIzq.setCaption("<");
  cmdIzq.setToolTip(" Izquierda ");
  cmdDer.move(6840, 1680, 375, 375);
  cmdDer.setCaption(">");
  cmdDer.setToolTip(" Derecha ");
  for (forms::CommandButton* arrow : {&cmdIzq, &cmdDer}) {
    arrow->setBackColor(forms::colors::white);
    arrow->setFont(rounded(11.25, true));
  }
  cmdOther.move(7200, 1680, 615, 375);
  cmdOther.setBackColor(forms::colors::white);
  cmdOther.setPicture(app().resourcePicture(207));
  cmdOther.setToolTip(" Otra Frase ");
  for (forms::CommandButton* hidden : {&cmdIzq, &cmdDer, &cmdOther}) {
    hidden->setVisible(false);
  }
  cmdOk.move(7920, 1680, 1095, 375);
  cmdOk.setCaption("OK");
  cmdOk.setFont(rounded(12));

  // A dialog that opens in "LIBRE" has the focus in the phrase box.
  int tab = 0;
  for (forms::Control* c :
       std::vector<forms::Control*>{&txtWord, &txtTheme, &Option1, &Option2, &cmdIzq, &cmdDer,
                                    &cmdOther, &cmdOk, &Check2, &Check1}) {
    c->setTabIndex(tab++);
  }

  Timer1.setInterval(10);
  Timer2.setInterval(300);
}

// Starts from an empty phrase, fills the theme box from the stored theme and then enters a mode.
// The theme box comes first because Option1_Click may read it back.
void frmWord1::Form_Load() {
  basVariables& v = game_.v;
  cmdOk.setBackColor(kWarningRed);
  shpFond.setBackColor(kButtonBlue);
  // Emptied explicitly, since txtWord_Change copies the box here only while FraseAzar is false.
  // After a round with a bank phrase, clearing the box alone would leave the old text behind.
  FraseGuardada = Text("");
  txtWord.setText("");
  // Matters for "AL AZAR" only: Option1_Click takes the tick away again.
  if (v.Participar.isTrue()) Check2.setValue(1);

  const Text theme = v.TemaFrase.text();
  setCaption(themeCaption(theme));
  txtTheme.setText(theme.empty() ? kNoTheme : theme);

  BotonTema();
  // Automatic phrases need the bank, so FraseAuto leads to "AL AZAR" even when the last phrase was
  // typed.
  if (v.FraseAuto.isTrue() || v.FraseAzar.isTrue()) {
    // Selecting "AL AZAR" draws once more: that second draw is the one shown.
    Option2_Click();
    Option2.setValue(true);
  } else {
    Option1_Click();
  }
}

// "LIBRE": the giver types the phrase and, if he likes, its theme; he never
// guesses a phrase he wrote himself.
void frmWord1::Option1_Click() {
  basVariables& v = game_.v;
  Check1.setValue(1);
  // cmdOk_Click reads this tick, so a typed phrase takes the branch that moves its giver behind
  // the others.
  Check2.setValue(0);
  // Must run before FraseAzar is cleared below. Coming from "AL AZAR", TemaFrase may hold a bank
  // theme while the hidden box still has the typed one. With "(Ninguno)" in the box, TemaFrase
  // becomes empty, the caption is briefly "Tema: " and the last line of this method completes it.
  if (v.FraseAzar.isTrue()) {
    const Text theme = txtTheme.text();
    v.TemaFrase = theme == kNoTheme ? Text("") : theme;
  }
  setCaption(Text("Tema: ") + v.TemaFrase.text());
  v.FraseAzar = false;

  for (forms::Control* c :
       std::vector<forms::Control*>{&Check1, &Check2, &cmdIzq, &cmdDer, &cmdOther, &lblTheme}) {
    c->setVisible(false);
  }
  txtTheme.setVisible(true);
  txtWord.setEnabled(true);
  lblLettersLimit.setVisible(true);

  // FraseAzar is already false here, so the change handler merely saves the same text again. What
  // was typed before a visit to "AL AZAR" comes back.
  txtWord.setText(FraseGuardada);
  if (v.TemaFrase.text().empty()) setCaption("Tema: (Ninguno)");
}

// "AL AZAR": a hidden phrase from the word bank. A redraw keeps the
// "VISIBLE" tick; a new switch to this mode hides the phrase again.
void frmWord1::Option2_Click() {
  if (!OtraFrase) Check1.setValue(0);
  // Used up at once, so the flag covers a single draw and a later switch of mode hides the phrase
  // again.
  OtraFrase = false;
  FraseVista = 0;
  // Set before the draw: txtWord_Change then ignores the drawn phrase and FraseGuardada keeps the
  // typed one.
  game_.v.FraseAzar = true;

  for (forms::Control* c :
       std::vector<forms::Control*>{&Check1, &Check2, &cmdIzq, &cmdDer, &cmdOther, &lblTheme}) {
    c->setVisible(true);
  }
  txtTheme.setVisible(false);
  txtWord.setEnabled(false);
  lblLettersLimit.setVisible(false);

  themeRow_.drawPhrase();
}

// "VISIBLE" and "PARTICIPAR" exclude each other: whoever sees the phrase
// does not guess it.
void frmWord1::Check1_Click() {
  if (Check1.value() == 0) {
    Check2.setEnabled(true);
    txtWord.setPasswordChar("?");
  } else {
    Check2.setEnabled(false);
    txtWord.setPasswordChar("");
    // A typed phrase leaves no such mark; only seeing a drawn one counts against taking part.
    if (game_.v.FraseAzar.isTrue()) FraseVista = -1;
  }
}

void frmWord1::Check2_Click() {
  const bool ticked = Check2.value() == 1;
  if (FraseVista == 0) {
    if (ticked) {
      Check1.setValue(0);
      Check1.setEnabled(false);
    } else {
      Check1.setEnabled(true);
    }
  } else if (ticked) {
    // Timer2_Timer checks this flag, so no automatic OK starts the round while the message is up.
    messageOpen_ = true;
    app().msgBox("No puede participar en el juego una vez que ya vio la palabra seleccionada.",
                 forms::MsgIcon::Exclamation);
    messageOpen_ = false;
    // If the untick comes back through this handler, it ends there: ticked is then false and
    // FraseVista is not 0, so neither branch runs.
    Check2.setValue(0);
  }
}

// The theme moves first, so that the draw at the end uses the new one. Going through
// cmdOther_Click rather than Option2_Click keeps the "VISIBLE" tick.
void frmWord1::cmdIzq_Click() {
  themeRow_.stepLeft();
  BotonTema();
  cmdOther_Click();
}

void frmWord1::cmdDer_Click() {
  themeRow_.stepRight();
  BotonTema();
  cmdOther_Click();
}

void frmWord1::cmdOther_Click() {
  OtraFrase = true;
  Option2_Click();
}

bool frmWord1::phraseReady() const {
  const Text& phrase = txtWord.text();
  // The empty test must come first, because code(0) needs a character to read. "HOLA" and "HOLA "
  // pass, " HOLA" does not.
  return !phrase.empty() && phrase.code(0) != ' ';
}

// Checks the phrase completely before it writes to the game variables, so a refusal leaves the
// round's data as it was. Then it stores the phrase, settles the players and the theme, and loads
// the board last.
void frmWord1::cmdOk_Click() {
  basVariables& v = game_.v;
  // The same rule that enables OK: a press that comes before the button
  // caught up with the box starts no empty round either.
  if (!phraseReady()) return;

  // Capitals come before the character check, which therefore judges the text in the form that is
  // stored. In "LIBRE" the change handler saves the capitals to FraseGuardada as well.
  txtWord.setText(txtWord.text().upper());
  const Text phrase = txtWord.text();
  int spaces = 0;
  for (std::size_t i = 0; i < phrase.length(); ++i) {
    if (!CaracterDeFrase(phrase.code(i))) {
      messageOpen_ = true;
      app().msgBox(kMensajeSimbolos, forms::MsgIcon::Exclamation);
      messageOpen_ = false;
      return;
    }
    spaces += phrase.code(i) == ' ';
  }
  // Spaces are no letters to guess: "CHILES EN NOGADA" has 16 characters and 2 spaces, which gives
  // 14.
  v.NumLetras = static_cast<int>(phrase.length()) - spaces;
  v.Frase = phrase;

  // The giver's name, before it moves behind the others.
  auto slot = v.JugadorActual.whole();
  // Only slots 1 to 9 are looked up; any other value gives an empty name instead of an index
  // outside that range.
  const Text giver =
      slot >= 1 && slot <= 9 ? v.Jugadores[static_cast<std::size_t>(slot)].text() : Text("");
  // Without "PARTICIPAR" the giver sits this round out, and the number of players becomes
  // JugadoresSinAutor.
  if (Check2.value() == 0) {
    basExecute::AutorAlFinal(game_);
    v.NumJugadores = v.JugadoresSinAutor;
    basExecute::JugadorLoad(game_);
  }

  frmTvkZf& board = game_.form<frmTvkZf>();
  board.cmdGame.setCaption("NUEVO JUEGO");
  board.lblGame.setCaption("JUGANDO...");
  board.mnuMenuNew.setEnabled(true);

  if (v.FraseAzar.isFalse()) v.TemaFrase = txtTheme.text();
  // Both tests are needed. The box is empty while it has the focus, as when Enter is pressed in
  // it, and holds "(Ninguno)" otherwise. A giver called "JUGADOR 1" then yields "Frase de JUGADOR
  // 1".
  if (v.TemaFrase.text().empty() || v.TemaFrase.text() == kNoTheme) {
    v.TemaFrase = Text("Frase de ") + giver;
  }
  board.lblTheme.setCaption(v.TemaFrase.text());

  // Two bank phrases in a row under the same theme text switch automatic
  // phrases on; typed phrases neither count nor interrupt.
  if (v.FraseAzar.isTrue()) ReglaMismoTema(game_);

  // Comes after Frase, NumLetras, the players and the theme are set. Closing follows, and
  // Form_Unload gives the board back.
  basExecute::FraseLoad(game_);
  unload();
}

// The counter and OK follow the phrase box by polling.
void frmWord1::Timer1_Timer() {
  // Counts spaces too, unlike NumLetras: "CHILES EN NOGADA" shows as 16/42.
  lblLettersLimit.setCaption(Text("CARACTERES: ") +
                             forms::numberText(static_cast<double>(txtWord.text().length())) +
                             Text("/42"));
  cmdOk.setEnabled(phraseReady());
  game_.v.Participar = Check2.value() == 1;
}

// A refused phrase waits for its message to close; it is not refused again
// every 300 ms meanwhile.
void frmWord1::Timer2_Timer() {
  if (messageOpen_) return;
  if (game_.v.FraseAuto.isTrue() && cmdOk.enabled()) cmdOk_Click();
}

// Changes the caption alone. TemaFrase takes the typed theme later, on OK or on the way back from
// "AL AZAR".
void frmWord1::txtTheme_Change() {
  setCaption(themeCaption(txtTheme.text()));
}

void frmWord1::txtTheme_GotFocus() {
  if (txtTheme.text() == kNoTheme) txtTheme.setText("");
}

void frmWord1::txtTheme_LostFocus() {
  if (txtTheme.text().empty()) txtTheme.setText(kNoTheme);
}

void frmWord1::txtTheme_KeyPress(int& KeyAscii) {
  if (KeyAscii == kCodeEnter && cmdOk.enabled()) {
    KeyAscii = 0;
    cmdOk_Click();
  }
}

void frmWord1::txtWord_Change() {
  if (game_.v.FraseAzar.isFalse()) FraseGuardada = txtWord.text();
}

void frmWord1::txtWord_KeyPress(int& KeyAscii) {
  if (KeyAscii == kCodeEnter && cmdOk.enabled()) {
    // Zero swallows the key, so Enter does not reach the box as a character.
    KeyAscii = 0;
    cmdOk_Click();
    // The dialog may be closed by now, so the key filter is not run after OK.
    return;
  }
  KeyAscii = Verificar_Tecla(KeyAscii);
}

int frmWord1::Verificar_Tecla(int Tecla_Presionada) const {
  return FiltrarTeclaDeFrase(Tecla_Presionada, txtWord.text());
}

void frmWord1::cmdOk_MouseMove() {
  cmdOk.setBackColor(kHoverGreen);
}

// Undoes the green of cmdOk_MouseMove: the button turns red again once the mouse moves over the
// form itself.
void frmWord1::Form_MouseMove() {
  cmdOk.setBackColor(kWarningRed);
}

void frmWord1::Form_Unload() {
  frmTvkZf& board = game_.form<frmTvkZf>();
  // Enabled before it is given the focus, since a disabled window cannot take it. This runs on
  // closing without OK as well.
  board.setEnabled(true);
  board.setFocus();
}

}  // namespace trelvok
