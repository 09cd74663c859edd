// The board as it stands when the window is created: every control's place,
// size, caption, colours, font, tooltip and visibility, the timers and the
// menus. Places are in twips, relative to the client area or to the frame a
// control lies in.
#include <array>

#include "board/Game.h"
#include "board/Look.h"
#include "board/frmTvkZf.h"

namespace trelvok {

using forms::Alignment;
using forms::BackStyle;
using forms::Color;
using forms::Font;
using forms::rgb;

namespace {

constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kBlack = rgb(0, 0, 0);

// A label in the board's own font; opaque unless made transparent.
void label(forms::Label& l, int left, int top, int width, int height, double size) {
  l.move(left, top, width, height);
  // A caller that wants another style sets the font again after this helper, which would otherwise
  // overwrite it.
  l.setFont(rounded(size));
}

// A shape filled with one colour and framed in black.
void filled(forms::Shape& s, int left, int top, int width, int height, Color fill,
            int borderWidth) {
  // The frame is always black here; a caller that needs another outline, such as the round head,
  // changes the shape afterwards.
  s.move(left, top, width, height);
  s.setBackStyle(BackStyle::Opaque);
  s.setBackColor(fill);
  s.setBorderColor(kBlack);
  s.setBorderWidth(borderWidth);
}

// A black frame drawn over another control.
void frameOver(forms::Shape& s, const forms::Control& framed) {
  // The place is copied once, so the framed control must have its final position before this call,
  // and the frame doesn't follow later moves.
  s.move(framed.left(), framed.top(), framed.width(), framed.height());
  s.setBackStyle(BackStyle::Transparent);
  s.setBorderColor(kBlack);
}

void line(forms::Line& l, int x1, int y1, int x2, int y2, Color color, int width) {
  l.setPoints(x1, y1, x2, y2);
  l.setBorderColor(color);
  l.setBorderWidth(width);
}

// Leaving out the shortcut writes an empty one, which also clears whatever the item had before.
void item(forms::Menu& m, const char* caption, forms::Shortcut shortcut = {}) {
  m.setCaption(caption);
  m.setShortcut(shortcut);
}

}  // namespace

// The sections deal with separate controls, except that DesignGallows places cmdVoz and
// DesignHidden later gives it its picture.
void frmTvkZf::design() {
  DesignWindow();
  DesignTitleRow();
  DesignGallows();
  DesignFigure();
  DesignPhrasePanel();
  DesignAnswerBox();
  DesignThemeBar();
  DesignKeyboard();
  DesignHidden();
  DesignTimers();
  DesignMenus();
}

forms::Picture frmTvkZf::ResourcePicture(int id) const {
  return app().resourcePicture(id);
}

void frmTvkZf::DesignWindow() {
  setCaption("TRELVOK ZAFRINE");
  setBorderStyle(forms::FormBorder::FixedSingle);
  setMinButton(true);
  setMaxButton(false);
  setCentred(true);
  setWidth(11535);
  // The panels end at 4815, while the on-screen keyboard reaches from 4920 to 5895, so at this
  // height it lies below the window's edge, but for a sliver at most.
  setHeight(4935);
  setBackColor(kWhite);
  setIcon(ResourcePicture(201));

  // The background is taller than the window set above, so it still reaches behind the keyboard,
  // which ends at 5895, once the window grows.
  imgFondo.move(0, 0, 11535, 6015);
  imgFondo.setStretch(true);
}

void frmTvkZf::DesignTitleRow() {
  static const std::array<const char*, 8> tips = {
      " Primer Error ", " Segundo Error ", " Tercer Error ",  " Cuarto Error ",
      " Quinto Error ", " Sexto Error ",   " Séptimo Error ", " Octavo Error "};
  const std::array<forms::Shape*, 8> frames = {&Shape1, &Shape2, &Shape3, &Shape4,
                                               &Shape5, &Shape6, &Shape7, &Shape8};
  for (int n = 1; n <= 8; ++n) {
    forms::Label& box = lblStrike(n);
    // Boxes are 735 wide but only 720 apart, so neighbours overlap by 15 and their frames share an
    // edge. Box 1 starts at 120 and box 8 at 5160, ending at 5895, just over the start of the
    // player bar at 5880.
    label(box, 120 + 720 * (n - 1), 120, 735, 495, 20.25);
    box.setAlignment(Alignment::Center);
    box.setForeColor(kWhite);
    box.setBackColor(Color::highlight());
    box.setToolTip(tips[n - 1]);
    frameOver(*frames[n - 1], box);
  }

  label(lblPlayer1, 5880, 120, 5295, 495, 20.25);
  lblPlayer1.setAlignment(Alignment::Right);
  lblPlayer1.setForeColor(kWhite);
  lblPlayer1.setBackColor(Color::highlight());

  label(lblPlayer2, 11160, 120, 255, 495, 20.25);
  // Replaces the font that label() has just set, so it has to come after that call.
  lblPlayer2.setFont(rounded(20.25, true));
  lblPlayer2.setAlignment(Alignment::Right);
  lblPlayer2.setForeColor(kWhite);
  lblPlayer2.setBackColor(Color::highlight());
  lblPlayer2.setToolTip(" Puntos ");

  // One frame spans both player labels: 5880 + 5535 = 11415, the right end of lblPlayer2.
  shpPlayer.move(5880, 120, 5535, 495);
}

void frmTvkZf::DesignGallows() {
  Shape16.move(120, 720, 2655, 4095);

  filled(Palo1, 720, 960, 135, 3615, rgb(64, 0, 0), 2);
  filled(Palo2, 720, 840, 1575, 135, rgb(64, 0, 0), 2);
  // The brace is a thick brown line with a thin black line along each side, so all three have to
  // move together.
  line(lnPalo1, 840, 1435, 1320, 945, rgb(64, 0, 0), 7);
  line(Line7, 1230, 945, 840, 1340, kBlack, 2);
  line(Line9, 840, 1520, 1400, 960, kBlack, 2);
  line(LnSoga1, 1800, 840, 1800, 1680, rgb(192, 192, 0), 5);
  // The platform ends at 4575, level with the foot of the post. Shape12 is declared later and
  // starts at 4440, so it covers the lower part of both.
  filled(Plataforma, 240, 4320, 2415, 255, rgb(128, 64, 0), 2);
  filled(Shape12, 120, 4440, 2655, 375, rgb(64, 0, 0), 1);

  // The transparent overlay takes the pointer over the whole panel; the
  // sound icon and the status light lie over it.
  lblMono.move(120, 720, 2655, 4095);
  lblMono.setBackStyle(BackStyle::Transparent);
  lblMono.setToolTip(" El Ahorcado ");

  // No picture is given here, because imgOFF receives its own only in DesignHidden.
  cmdVoz.move(240, 840, 375, 255);
  cmdVoz.setStretch(true);
  cmdVoz.setToolTip(" Mostrar Sonidos ");
  frameOver(Shape13, cmdVoz);

  label(lblStatus, 240, 1200, 375, 255, 8.25);
  lblStatus.setBackColor(kWhite);
  frameOver(Shape9, lblStatus);
}

// The figure standing, every part but the block under the feet hidden.
void frmTvkZf::DesignFigure() {
  // The top of the block, 3960, is the height at which both legs end, so the figure stands on it.
  filled(prt8, 1560, 3960, 495, 375, rgb(192, 64, 0), 2);

  // The head's box ends at 2055, just below the neck at 2040, where the knot, the trunk and both
  // arms begin.
  filled(prt1, 1440, 1440, 735, 615, kWhite, 3);
  prt1.setShape(forms::ShapeKind::Circle);
  prt1.setVisible(false);

  prt7.move(1680, 1560, 495, 375);
  prt7.setBackStyle(BackStyle::Transparent);
  prt7.setAlignment(Alignment::Center);
  prt7.setCaption("- -");
  prt7.setForeColor(kBlack);
  prt7.setFont(Font{"Comic Sans MS", 12, true, false});
  prt7.setVisible(false);

  line(LnSoga2, 1740, 2040, 1860, 2040, rgb(192, 192, 0), 7);
  line(prt2, 1800, 2040, 1800, 2880, kBlack, 3);
  line(prt3, 1800, 2040, 1560, 3000, kBlack, 3);
  line(prt4, 1800, 2040, 2040, 3000, kBlack, 3);
  line(prt5, 1800, 2760, 1680, 3960, kBlack, 3);
  line(prt6, 1800, 2760, 1920, 3960, kBlack, 3);
  line(Line4, 1560, 1680, 1560, 1440, rgb(0, 0, 128), 2);
  line(Line5, 1620, 1380, 1620, 1620, rgb(0, 0, 128), 2);
  line(Line6, 1680, 1560, 1680, 1320, rgb(0, 0, 128), 2);
  // The list uses the base type so that lines and a label can share one loop. The head is hidden
  // above and the block stays visible, so neither is in it; a new part has to be added here to
  // start hidden.
  for (forms::Control* part : std::array<forms::Control*, 10>{
           &LnSoga2, &prt2, &prt3, &prt4, &prt5, &prt6, &Line4, &Line5, &Line6, &prt7}) {
    part->setVisible(false);
  }
}

void frmTvkZf::DesignPhrasePanel() {
  Shape10.move(2880, 720, 8535, 3615);

  label(lblRe1, 3000, 840, 1695, 255, 12.75);
  lblRe1.setBackStyle(BackStyle::Transparent);
  lblRe1.setCaption("RESPUESTA:");
  lblRe1.setForeColor(rgb(192, 0, 0));
  lblRe1.setVisible(false);

  label(lblRe2, 4680, 840, 6615, 255, 12.75);
  lblRe2.setBackStyle(BackStyle::Transparent);
  lblRe2.setForeColor(rgb(192, 0, 0));
  lblRe2.setVisible(false);

  // Three rows of fourteen cells in reading order, each underline just
  // below its cell.
  for (int i = 1; i <= 42; ++i) {
    // Cell 14 gives row 0, column 13 and lies at left 10800; cell 15 gives row 1, column 0 and
    // starts the next row at left 3000, top 2130.
    int row = (i - 1) / 14;
    int column = (i - 1) % 14;
    forms::Label& cell = lblLetter(i);
    cell.move(3000 + 600 * column, 1410 + 720 * row, 495, 495);
    cell.setAlignment(Alignment::Center);
    cell.setForeColor(kBlack);
    cell.setBackColor(kWhite);
    cell.setFont(rounded(20.25, true));
    cell.setVisible(false);

    int y = 1890 + 720 * row;
    line(lnLetter(i), 3000 + 600 * column, y, 3480 + 600 * column, y, kBlack, 2);
    // A visible underline marks a cell that the phrase uses: Comparar reveals just those cells, so
    // the lines must start hidden.
    lnLetter(i).setVisible(false);
  }

  label(lblGame, 3000, 3840, 4335, 495, 20.25);
  lblGame.setFont(rounded(20.25, false, true));
  lblGame.setBackStyle(BackStyle::Transparent);
  lblGame.setCaption("NUEVO JUEGO >>>");
  lblGame.setForeColor(rgb(0, 0, 128));

  // The time lies within the width of lblGame, on the same line, and is declared later, so it
  // comes out on top when shown.
  label(lblTime, 5400, 3840, 855, 495, 20.25);
  lblTime.setBackStyle(BackStyle::Transparent);
  lblTime.setAlignment(Alignment::Right);
  lblTime.setCaption("0");
  lblTime.setForeColor(rgb(0, 0, 128));
  lblTime.setToolTip(" Segundos para que se acabe la partida del juego. ");
  lblTime.setVisible(false);

  cmdGame.move(8280, 3840, 3060, 420);
  cmdGame.setStyle(forms::ButtonStyle::Graphical);
  cmdGame.setCaption("JUGAR");
  cmdGame.setBackColor(kWhite);
  cmdGame.setFont(rounded(12));
}

void frmTvkZf::DesignAnswerBox() {
  // The frame covers the line of lblRe1 and lblRe2 exactly, from 3000 to 11295, and hides both
  // while it is open.
  frmeAnswer.move(3000, 840, 8295, 415);
  frmeAnswer.setBorderStyle(forms::BorderStyle::None);
  frmeAnswer.setBackColor(kWhite);
  frmeAnswer.setVisible(false);

  txtWord.move(0, 0, 8295, 420);
  // The limit equals the 42 cells of the phrase panel.
  txtWord.setMaxLength(42);
  txtWord.setForeColor(kPhraseText);
  txtWord.setBackColor(kWhite);
  txtWord.setFont(rounded(12.75, true));
  txtWord.setToolTip(" Introduzca Frase a Adivinar ");

  // Places here are relative to frmeAnswer. The text box fills the whole frame, and both buttons
  // lie over its right end because they are declared after it.
  cmdOk.move(7200, 60, 495, 300);
  cmdOk.setStyle(forms::ButtonStyle::Graphical);
  cmdOk.setCaption("OK");
  cmdOk.setBackColor(rgb(128, 255, 128));
  cmdOk.setFont(rounded(12));
  cmdOk.setToolTip(" Aceptar ");

  cmdCancel.move(7680, 60, 495, 300);
  cmdCancel.setStyle(forms::ButtonStyle::Graphical);
  cmdCancel.setCaption("X");
  cmdCancel.setBackColor(rgb(255, 128, 128));
  cmdCancel.setFont(rounded(12));
  cmdCancel.setToolTip(" Cancelar ");
}

void frmTvkZf::DesignThemeBar() {
  filled(shpTheme, 2880, 4320, 8535, 495, Color::highlight(), 1);

  label(lblTheme, 3000, 4380, 6135, 390, 15.75);
  lblTheme.setBackStyle(BackStyle::Transparent);
  lblTheme.setForeColor(kWhite);

  // The editor has the same place and size as lblTheme, so showing it puts the text box exactly
  // over the label. Its background repeats the bar's colour to blend in.
  txtTheme.move(3000, 4380, 6135, 390);
  txtTheme.setBorderStyle(forms::BorderStyle::None);
  txtTheme.setForeColor(kWhite);
  txtTheme.setBackColor(Color::highlight());
  txtTheme.setFont(rounded(15.75));
  txtTheme.setToolTip(" Tema ");
  txtTheme.setVisible(false);

  label(lblScore, 9360, 4320, 1935, 495, 20.25);
  lblScore.setAlignment(Alignment::Right);
  lblScore.setCaption("0");
  lblScore.setForeColor(kWhite);
  lblScore.setBackColor(Color::highlight());
  lblScore.setToolTip(" Puntos ");
  lblScore.setVisible(false);

  // The frame is wider than the score label, with a margin of 120 on each side, and ends at 11415
  // like the bar itself.
  shpScore.move(9240, 4320, 2175, 495);
  shpScore.setVisible(false);
}

// Index 0 and 28 to 37 belong to the digit row, all others to Frame1. Both frames are declared
// before the key arrays, which call this to find their container. The places in DesignKeyboard are
// relative to the frame chosen here, so the two must agree.
forms::Container& frmTvkZf::KeyFrame(int index) {
  bool digitRow = index == 0 || (index >= 28 && index <= 37);
  if (digitRow) return frmeNumbers;
  return Frame1;
}

void frmTvkZf::DesignKeyboard() {
  Frame1.move(120, 4920, 11295, 975);
  Frame1.setBorderStyle(forms::BorderStyle::None);
  Frame1.setBackColor(rgb(64, 64, 64));
  Frame1.setVisible(false);

  // The frame starts 2880 to the right of Frame1 and 480 below its top, so it covers the second
  // row from "Q" on and leaves "N", "Ñ", "O" and "P" in view. Its "x" key then lies exactly over
  // the "123" key, both at 10200 in the window.
  frmeNumbers.move(3000, 5400, 8415, 495);
  frmeNumbers.setBorderStyle(forms::BorderStyle::None);
  frmeNumbers.setBackColor(rgb(64, 64, 64));
  frmeNumbers.setVisible(false);

  struct Place {
    int left, top, width;
  };
  // Keys stand 720 apart and are 735 wide, so their edges overlap by 15. Key 13 starts at 8640 and
  // ends at 9375, where "Escribir" follows from 9360; key 27 ends at 10095, where "123" follows
  // from 10080.
  auto place = [](int index) -> Place {
    if (index >= 1 && index <= 13) return {720 * (index - 1), 0, 735};
    if (index == 14) return {0, 480, 735};
    if (index == 15) return {720, 480, 735};
    if (index >= 16 && index <= 27) return {720 * (index - 14), 480, 735};
    if (index >= 28 && index <= 36) return {720 * (index - 28), 0, 735};
    if (index == 37) return {6480, 0, 735};
    if (index == 38) return {10080, 480, 1215};
    if (index == 39) return {9360, 0, 1935};
    return {7200, 0, 1215};  // 0, "x"
  };
  for (int i = 0; i <= 39; ++i) {
    forms::Label& key = cmd(i);
    Place p = place(i);
    // Place and size come first, since frameOver at the end of the loop copies them.
    label(key, p.left, p.top, p.width, 495, 20.25);
    key.setAlignment(Alignment::Center);
    key.setForeColor(kBlack);
    key.setBackColor(kWhite);
    // Key 15 takes position 14, "Ñ". Keys 0, 38 and 39 have no character in the order and get
    // their captions below; for 0 the position would be out of range.
    if (i >= 1 && i <= 37) key.setCaption(OrdenTeclas().at(static_cast<std::size_t>(i - 1)));
    frameOver(shpKey(i), key);
  }
  cmd(38).setCaption("123");
  cmd(38).setToolTip(" Mostrar números ");
  cmd(39).setCaption("Escribir");
  cmd(39).setToolTip(" Escribir respuesta ");
  cmd(0).setCaption("x");
  // Overrides the white that the loop gave to every key, so it must stay after the loop.
  cmd(0).setBackColor(rgb(255, 192, 192));
  cmd(0).setToolTip(" Ocultar números ");
}

void frmTvkZf::DesignHidden() {
  label(txtAlfa, 11520, 1920, 495, 255, 8.25);
  txtAlfa.setForeColor(kWhite);
  txtAlfa.setBackColor(rgb(64, 64, 64));
  txtAlfa.setVisible(false);

  List1.move(11520, 1560, 495, 300);
  List1.setFont(Font{"Arial", 9.75, false, false});
  List1.setVisible(false);

  // The loudspeaker pictures keep the 255 x 255 boxes they are stored in.
  imgON.move(11520, 2280, 255, 255);
  imgON.setStretch(true);
  // imgON and imgOFF are never shown themselves; they hold the pictures for the sound icon.
  imgON.setPicture(ResourcePicture(202));
  imgON.setVisible(false);
  imgOFF.move(11760, 2280, 255, 255);
  imgOFF.setStretch(true);
  imgOFF.setPicture(ResourcePicture(203));
  imgOFF.setVisible(false);

  // The icon starts with the sounds-off picture. This has to follow the line that loads imgOFF, or
  // it would pass on whatever that image held before.
  cmdVoz.setPicture(imgOFF.picture());
}

void frmTvkZf::DesignTimers() {
  // The timer is held by reference, so the loop changes the window's own timers even though each
  // Setting is const.
  struct Setting {
    forms::Timer& timer;
    int interval;
    bool running;
  };
  for (const Setting& s : {Setting{tmrOver, 1000, false}, Setting{tmrOpen, 10, false},
                           Setting{tmrScore, 1, false}, Setting{tmrSound, 50, false},
                           Setting{tmrStrike, 400, false}, Setting{tmrSusp, 500, true}}) {
    // Only the status animation runs from the start; the other five are stopped here and wait
    // until other code enables them.
    s.timer.setEnabled(s.running);
    s.timer.setInterval(s.interval);
  }
}

void frmTvkZf::DesignMenus() {
  using forms::shift::ctrl;
  namespace key = forms::key;

  item(mnuMenu, "Menu");
  // The second value of a shortcut is the modifier: 0 for a plain key such as F2, ctrl for Ctrl
  // with a letter.
  item(mnuMenuNew, "Nuevo juego", {key::f2, 0});
  mnuMenuNew.setEnabled(false);
  item(mnuReBoot, "Reiniciar", {key::f3, 0});
  item(mnuScore, "Borrar puntos");
  // "Borrar puntos" starts hidden, like the score label and its frame.
  mnuScore.setVisible(false);
  item(mnuMenuBack, "Volver al menú");
  item(Space, "-");
  item(mnuMenuExit, "Salir");

  item(mnuOptions, "Opciones");
  item(mnuSounds, "Mostrar sonidos", {key::letter('S'), ctrl});
  item(mnuMenuAuto, "Frase automática", {key::letter('A'), ctrl});
  item(mnuMenuTime, "Estado animado");
  item(Space2, "-");
  item(mnuNames, "Editar jugadores", {key::letter('J'), ctrl});
  item(mnuMenuColors, "Cambiar diseño");

  item(mnuHelp, "Ayuda");
  item(mnuHelpAyuda, "Ver la Ayuda", {key::f1, 0});
  item(Space3, "-");
  item(mnuHelpAbout, "Acerca de Trelvok ZF");

  item(mnuPop, "Pop");
  // Hiding the top entry keeps the whole pop-up off the menu bar, while its items still get their
  // captions below.
  mnuPop.setVisible(false);
  item(Pop1, "Ocultar barra de menús");
  item(Space4, "-");
  // From here on the captions repeat those of the menu bar items whose handlers these run, so a
  // new wording has to be made in both places. The shortcuts are set on the menu bar items alone.
  item(Pop2, "Nuevo juego");
  item(Pop3, "Reiniciar");
  item(Pop4, "Volver al menú");
  item(Space5, "-");
  item(Pop5, "Mostrar sonidos");
  item(Pop6, "Frase automática");
  item(Pop7, "Estado animado");
  item(Space6, "-");
  item(Pop8, "Editar jugadores");
  item(Pop9, "Cambiar diseño");
}

}  // namespace trelvok
