/*
 * Lays out the settings window and fills it from the settings file. Three frames hold the controls
 * for single settings and the fourth shows the file's raw lines; they share one rectangle, and
 * picking an entry in lstOptions shows one and hides the others. On load, the remembered page and
 * the resting look are set first, then readFile copies the file's lines into List1 and from there
 * into the shared game variables and the controls. File line n is item n of List1, so the
 * conf_line numbers index the file, the raw list and the list of names alike.
 */
#include "custom/frmOptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "board/ConfFile.h"
#include "board/Game.h"
#include "custom/frmOptions_Look.h"
#include "setup/basWords.h"
#include "setup/frmMenu.h"

namespace trelvok {

using namespace options_look;

namespace {

// The top is measured inside the row's own frame, so rows on different pages repeat values: rows
// 0, 3 and 8 all have top 0, on Frame1, Frame2 and Frame3.
struct CaptionRow {
  int top;
  const char* caption;
  const char* toolTip;
};

// lblOpts(0) .. lblOpts(12); lblOpts(13) is the name row's frame.
const std::array<CaptionRow, 13> kCaptions = {{
    {0, " Sistema de puntos", " Intenta superarte a ti mismo en un sistema de puntos. "},
    {600, " Modo supervivencia", " Juega ahorcado sin caer en los 0 puntos. "},
    {1200, " Modo contratiempo",
     " Intenta ganar el juego antes de que se termine el tiempo establecido. "},
    {0, " Estilo de diseño", " Número clave del estilo de diseño de las letras. "},
    {600, " Sombreado opaco", " Has opaco o transparente el sombreado de las letras de la frase. "},
    {1200, " Letra blanca", " Has blanca la letra de la frase. "},
    {1800, " Linea blanca", " Has blanca las lineas de la frase. "},
    {2400, " Tamaño real", " Expande o encoge o ten el tamaño real del fondo del juego. "},
    {0, " Sonidos", " Escucha los distintos sonidos que usa Trelvok ZF para divertirse más. "},
    {600, " Frase automática", " El juego te escoge la frase de un tema que jugaste seguido. "},
    {1200, " Animación", " Has que el evento actual del juego se mueva. "},
    {1800, " Número del tema", " Número clave del tema de frase que está seleccionado.  "},
    {1800, " Contratiempo difícil",
     " ¡Juega más rápido!, el juego sólo te dará 5 segundos por cada letra que esté oculta. "},
}};

// imgChk(0) .. imgChk(10): the top of each image's row.
constexpr std::array<int, 11> kCheckTops = {0,    600, 1200, 600,  1200, 1800,
                                            2400, 0,   600,  1200, 1800};

// The order fixes the page numbers 0 to 3 that lstOptions_Click compares and PaginaOpciones
// remembers.
const char* const kPages[] = {"PERSONAL", "VISUAL", "FUNCIONAL", "LIBRE"};

// The name the raw page shows for each line.
constexpr std::array<const char*, conf_line::Count> kLineNames = [] {
  // The braces start every entry as null, so a line added to conf_line without a name here stays
  // null and the assertion below stops the build.
  std::array<const char*, conf_line::Count> names{};
  names[conf_line::FondoJuego] = "Fondo del juego";
  names[conf_line::CarpetaFondo] = "Carpeta del fondo";
  names[conf_line::EstiloDiseno] = "Estilo de diseño";
  names[conf_line::LetraOpaca] = "Letra opaca";
  names[conf_line::LetraBlanca] = "Letra blanca";
  names[conf_line::LineaBlanca] = "Linea blanca";
  names[conf_line::TamanoReal] = "Tamaño real";
  names[conf_line::Sonidos] = "Sonidos";
  names[conf_line::FraseAuto] = "Frase automática";
  names[conf_line::Animacion] = "Animación";
  names[conf_line::NumTema] = "Número del tema";
  names[conf_line::SistemaPuntos] = "Sistema de puntos";
  names[conf_line::Supervivencia] = "M. supervivencia";
  names[conf_line::Contratiempo] = "M. contratiempo";
  names[conf_line::NombreSolo] = "Nombre de usuario";
  names[conf_line::OcultarMenus] = "Ocultar menús";
  return names;
}();
static_assert(std::ranges::none_of(kLineNames, [](const char* name) { return name == nullptr; }),
              "every line has a name");

// A line of the file as List1 holds it.
int item(std::size_t line) {
  return static_cast<int>(line);
}

}  // namespace

frmOptions::frmOptions(Game& game) : Form(game.app, "frmOptions"), game_(game) {
  wire();
}

// Captions 0 to 2, 12 and 13 go to Frame1, 3 to 7 to Frame2 and 8 to 11 to Frame3. This must agree
// with the tops in kCaptions: caption 12 has top 1800 because it continues rows 0, 600 and 1200 of
// the first page.
forms::Frame& frmOptions::captionPage(int n) {
  if (n <= 2 || n >= 12) return Frame1;
  return n <= 7 ? Frame2 : Frame3;
}

// Image numbers are not caption numbers, since rows with a text box have no image. Caption 3 holds
// the style number, so image 3 belongs to caption 4, both at top 600 on Frame2; image 10 belongs
// to caption 12 at top 1800 on Frame1.
forms::Frame& frmOptions::checkPage(int i) {
  if (i <= 2 || i == 10) return Frame1;
  return i <= 6 ? Frame2 : Frame3;
}

// Box 0 is the style number, box 1 the theme number and box 2 the player's name.
forms::Frame& frmOptions::boxPage(int i) {
  if (i == 0) return Frame2;
  return i == 1 ? Frame3 : Frame1;
}

void frmOptions::design() {
  // Stays true until the last line of this method, marking the texts set in between as defaults. A
  // return added in the middle would leave it set.
  designing_ = true;
  setCaption("CONFIGURACIÓN");
  setBackColor(forms::colors::white);
  setBorderStyle(forms::FormBorder::FixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setSizing(forms::FormSizing::ClientSize);
  move(11700, 2490);
  // The client area is the controls plus a margin of 120: the frames end at 1920 + 4815 = 6735,
  // and 120 more gives 6855; the save bar ends at 3480 + 495 = 3975, giving 4095.
  setWidth(6855);
  setHeight(4095);
  setIcon(app().resourcePicture(201));

  lstOptions.move(120, 120, 1695, 3270);
  lstOptions.setFont(rounded(12));
  for (const char* page : kPages)
    lstOptions.addItem(page);

  for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4}) {
    frame->move(1920, 120, 4815, 3255);
    frame->setBorderStyle(forms::BorderStyle::None);
    frame->setBackColor(forms::colors::white);
    frame->setVisible(frame == &Frame1);
  }

  lblSave.move(120, 3480, 6615, 495);
  lblSave.setCaption("Guardar y cerrar   ");
  lblSave.setAlignment(forms::Alignment::Right);
  lblSave.setForeColor(forms::colors::white);
  lblSave.setFont(rounded(20.25));
  lblSave.setBackColor(kButtonBlue);

  // These two stay hidden; they hold the unticked and the ticked picture.
  imgCheck0.move(600, 240, 375, 375);
  imgCheck0.setStretch(true);
  imgCheck0.setVisible(false);
  imgCheck0.setPicture(app().resourcePicture(kUntickedPicture));
  imgCheck1.move(240, 240, 375, 375);
  imgCheck1.setStretch(true);
  imgCheck1.setVisible(false);
  imgCheck1.setPicture(app().resourcePicture(kTickedPicture));

  for (int n = 0; n <= 12; ++n) {
    const CaptionRow& row = kCaptions[static_cast<std::size_t>(n)];
    forms::Label& label = lblOpts(n);
    label.move(0, row.top, 4335, 495);
    label.setCaption(row.caption);
    label.setToolTip(row.toolTip);
  }
  // Placed apart from the table because it has no caption and spans the frame's full 4815, whereas
  // the others leave the right end to an image or box (4320 + 495 = 4815). The name box lies
  // inside it, from 120 to 4215.
  lblOpts(13).move(0, 2400, 4815, 495);
  lblOpts(13).setToolTip(" Jugador Frecuente ");
  for (forms::Label& label : lblOpts.all()) {
    label.setForeColor(forms::colors::white);
    label.setFont(rounded(20.25, label.index() == 13));
    label.setBackColor(kButtonBlue);
  }

  // The images show their 33-pixel pictures at their own size.
  for (forms::Image& image : imgChk.all())
    image.move(4320, kCheckTops[static_cast<std::size_t>(image.index())], 495, 495);

  for (forms::TextBox& box : txtChk.all()) {
    box.setBorderStyle(forms::BorderStyle::None);
    box.setForeColor(forms::colors::white);
    box.setFont(rounded(20.25));
    box.setBackColor(kButtonBlue);
  }
  txtChk(0).move(4320, 0, 495, 495);
  txtChk(0).setAlignment(forms::Alignment::Center);
  txtChk(0).setMaxLength(1);
  txtChk(0).setText("1");
  txtChk(1).move(4320, 1800, 495, 495);
  txtChk(1).setAlignment(forms::Alignment::Center);
  txtChk(1).setText("1");
  txtChk(2).move(120, 2400, 4095, 495);
  txtChk(2).setMaxLength(18);
  txtChk(2).setText("JUGADOR");
  txtChk(2).setToolTip(" Jugador Frecuente ");

  for (forms::Label* marker : {&lblG1, &lblG2, &lblG3}) {
    marker->move(4200, 0, 135, 495);
    marker->setBackColor(kMarkerRed);
  }

  // Both lists have the same top, height and font, so each name stands level with its value in
  // List1.
  List2.move(0, 0, 1815, 2910);
  List2.setFont(rounded(8.25));
  for (const char* name : kLineNames)
    List2.addItem(name);
  List1.move(1800, 0, 3015, 2910);
  List1.setFont(rounded(8.25));
  txtChange.move(0, 2985, 4815, 270);
  txtChange.setFont(rounded(8.25));
  txtChange.setToolTip(" 0 = Desactivado, 1 = Activado, 2 = Alterno ");
  designing_ = false;
}

void frmOptions::wire() {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int&) { Form_Unload(); };
  onMouseMove = [this](const forms::MouseEvent&) { Form_MouseMove(); };
  lstOptions.onClick = [this] { lstOptions_Click(); };

  for (forms::Image& image : imgChk.all()) {
    // The handlers run long after this pass ends, so the index is captured by value. The image
    // captured by reference below is the array's own element, not a loop copy, and so remains
    // valid.
    int i = image.index();
    image.onClick = [this, i] { imgChk_Click(i); };
    image.onMouseMove = [this, i](const forms::MouseEvent&) { imgChk_MouseMove(i); };
    // Held down, an image shows a thin border.
    image.onMouseDown = [&image](const forms::MouseEvent&) {
      image.setBorderStyle(forms::BorderStyle::FixedSingle);
    };
    image.onMouseUp = [&image](const forms::MouseEvent&) {
      image.setBorderStyle(forms::BorderStyle::None);
    };
  }
  for (forms::Label& label : lblOpts.all()) {
    int n = label.index();
    label.onMouseMove = [this, n](const forms::MouseEvent&) { lblOpts_MouseMove(n); };
  }
  for (forms::TextBox& box : txtChk.all()) {
    int i = box.index();
    // Change passes no index: the boxes share one handler.
    box.onChange = [this] { txtChk_Change(); };
    box.onMouseMove = [this, i](const forms::MouseEvent&) { txtChk_MouseMove(i); };
    box.onGotFocus = [this, i] { txtChk_GotFocus(i); };
    box.onLostFocus = [this, i] { txtChk_LostFocus(i); };
  }

  lblSave.onClick = [this] { lblSave_Click(); };
  lblSave.onMouseMove = [this](const forms::MouseEvent&) { lblSave.setBackColor(kHoverGreen); };
  lblSave.onMouseDown = [this](const forms::MouseEvent&) {
    lblSave.setBorderStyle(forms::BorderStyle::FixedSingle);
  };
  lblSave.onMouseUp = [this](const forms::MouseEvent&) {
    lblSave.setBorderStyle(forms::BorderStyle::None);
  };

  List1.onClick = [this] { List1_Click(); };
  List2.onClick = [this] { List2_Click(); };
  txtChange.onChange = [this] { txtChange_Change(); };
  txtChange.onDblClick = [this] { txtChange.setText(""); };
  txtChange.onKeyPress = [this](int& keyAscii) { txtChange_KeyPress(keyAscii); };
}

// Opening

void frmOptions::Form_Load() {
  basVariables& v = game_.v;
  // The remembered page first, while the lines are not read yet.
  if (v.PaginaOpciones >= 0 && v.PaginaOpciones <= 3) lstOptions.setListIndex(v.PaginaOpciones);

  // readFile only adds ticks, so each image must start unticked or a setting the file leaves off
  // could still look on.
  for (int i = 0; i <= 10; ++i)
    setTicked(i, false);
  // Depends on PaginaOpciones, so it follows the page selection above: page 3 opens with the
  // warning red.
  restoreSaveColor();
  for (forms::Label* marker : {&lblG1, &lblG2, &lblG3})
    marker->setBackColor(kMarkerRed);
  for (forms::TextBox& box : txtChk.all())
    box.setBackColor(kButtonBlue);
  for (forms::Label& label : lblOpts.all())
    label.setBackColor(kButtonBlue);

  basWords::RangosLoad(game_);  // the theme box's bound, whether or not the file reads
  readFile();
}

void frmOptions::readFile() {
  basVariables& v = game_.v;
  ConfRead read = readConfFile(game_.configFile);
  // This branch assigns no game variable and adds nothing to List1; the boxes keep the texts they
  // had.
  if (read.outcome == ConfRead::Outcome::Missing) {
    // No file yet: the board switches sounds on when it finds none.
    setTicked(7, true);
    return;
  }
  try {
    for (const forms::Text& line : read.lines)
      List1.addItem(line);
    // Thrown after the lines are listed, so the raw page shows what could be read, while no
    // setting is taken from it. The catch below also takes failures from the assignments; nothing
    // is rolled back, so values assigned before such a failure remain.
    if (read.outcome == ConfRead::Outcome::Unreadable) throw forms::Failure("read");

    v.FondoJuego = List1.list(item(conf_line::FondoJuego));
    v.CarpetaFondo = List1.list(item(conf_line::CarpetaFondo));
    v.EstiloDiseno = List1.list(item(conf_line::EstiloDiseno));
    // Needs the conf_line numbers from LetraOpaca to Contratiempo to be consecutive, and must run
    // before the lineIs tests below, which read ConfLinea and not the list.
    for (std::size_t line = conf_line::LetraOpaca; line <= conf_line::Contratiempo; ++line)
      v.ConfLinea[line] = List1.list(item(line));
    v.NombreSolo = List1.list(item(conf_line::NombreSolo));

    txtChk(0).setText(v.EstiloDiseno.text());

    // A line switches its setting on, never off.
    auto lineIs = [&v](std::size_t line, const char* text) {
      // An exact text match: "1" counts, "01" or an empty line does not. With "0" in the file, a
      // flag that is already true stays true.
      return v.ConfLinea[line].text() == forms::Text(text);
    };
    // Ties a file line to the variable it switches on and to the number of its imgChk image.
    struct FlagRow {
      std::size_t line;
      Variant* flag;
      int image;
    };
    const FlagRow flags[] = {
        {conf_line::LetraOpaca, &v.LetraOpaca, 3},   {conf_line::LetraBlanca, &v.LetraBlanca, 4},
        {conf_line::LineaBlanca, &v.LineaBlanca, 5}, {conf_line::TamanoReal, &v.TamanoReal, 6},
        {conf_line::Sonidos, &v.Sonidos, 7},         {conf_line::FraseAuto, &v.FraseAuto, 8},
        {conf_line::Animacion, &v.Animacion, 9}};
    for (const FlagRow& row : flags) {
      if (!lineIs(row.line, "1")) continue;
      *row.flag = true;
      setTicked(row.image, true);
    }

    // The bound set by RangosLoad must already be in place when this text arrives, which is why
    // Form_Load calls it before readFile.
    txtChk(1).setText(v.ConfLinea[conf_line::NumTema].text());

    if (lineIs(conf_line::SistemaPuntos, "1")) {
      v.SistemaPuntos = true;
      setTicked(0, true);
    }
    if (lineIs(conf_line::Supervivencia, "1")) {
      v.Supervivencia = true;
      setTicked(1, true);
    }
    // This line has three states: "1" stores 1 and ticks image 2; "2" stores 2 and ticks images 2
    // and 10, the harder countdown; other text changes neither the variable nor the ticks.
    if (lineIs(conf_line::Contratiempo, "1") || lineIs(conf_line::Contratiempo, "2")) {
      v.Contratiempo = lineIs(conf_line::Contratiempo, "1") ? 1 : 2;
      setTicked(2, true);
      if (v.Contratiempo == 2) setTicked(10, true);
    }

    txtChk(2).setText(v.NombreSolo.text());

    // The hidden menu bar has no row; taking it from the file keeps a save
    // from these pages from switching it off before the board has read it.
    if (List1.list(item(conf_line::OcultarMenus)) == forms::Text("1")) v.OcultarMenus = true;
  } catch (const forms::Failure&) {
    app().msgBox(
        "Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin "
        "revisar.",
        forms::MsgIcon::Critical);
  }
}

// Enabling the menu here, and not in the save handler, covers closing without saving too.
void frmOptions::Form_Unload() {
  game_.form<frmMenu>().setEnabled(true);
}

// Pages

void frmOptions::lstOptions_Click() {
  // A negative index means no entry is selected. The raw line is fetched before anything is
  // switched, so if that fails, the visible frame, the save colour and the remembered page still
  // agree with each other.
  int page = lstOptions.listIndex();
  if (page < 0) return;
  try {
    // The editor shows the chosen line again; its Change keeps the lists in step.
    txtChange.setText(List1.list(LineaSel));
    Frame1.setVisible(page == 0);
    Frame2.setVisible(page == 1);
    Frame3.setVisible(page == 2);
    Frame4.setVisible(page == 3);
    // Red warns that saving from this page concerns the raw lines.
    lblSave.setBackColor(page == 3 ? kWarningRed : kButtonBlue);
    game_.v.PaginaOpciones = static_cast<std::int16_t>(page);
  } catch (const forms::Failure&) {
    app().msgBox("Un error no permite abrir esta sección, cierre y vuelva abrir la ventana.",
                 forms::MsgIcon::Information);
  }
}

// Goes by the stored page and not by the list's selection, so it also fits when a page change
// failed.
void frmOptions::restoreSaveColor() {
  lblSave.setBackColor(game_.v.PaginaOpciones == 3 ? kWarningRed : kButtonBlue);
}

// Moving off the save bar onto the window ends its hover green.
void frmOptions::Form_MouseMove() {
  restoreSaveColor();
}

}  // namespace trelvok
