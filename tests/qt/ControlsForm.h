/*
 * Supplies the window that tests click and type into, and a helper that makes plain pictures for
 * it. The constructor hooks up the handlers through wire(), while design() gives the controls
 * their places and looks. Handlers append one line to log for each event, in order of arrival.
 * Tests compare those lines word for word and click at fixed positions, so a changed note, caption
 * or coordinate here can break them.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"

// A picture of one colour, encoded as the given format ("PNG", "JPG").
inline forms::Picture solidPicture(int w, int h, QColor color, const char* format = "PNG") {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  // The buffer writes straight into bytes, so bytes has to be declared first and outlive it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A quality of 95 keeps a JPG near the asked colour, though not exactly on it. PNG is lossless,
  // so tests that need the exact colour should use that.
  image.save(&buffer, format, 95);
  return forms::Picture::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// A window with every control kind the game shows, at places that are whole
// pixels (15 twips), back to front as declared. Handlers log what they get.
class ControlsForm : public forms::Form {
 public:
  // The body runs after all the member controls below are built, so wire() can set handlers on
  // each of them.
  explicit ControlsForm(forms::App& app) : Form(app, "frmControls") { wire(); }

  static constexpr QRgb backdrop = 0xffc8c8ff;  // the background picture's colour

  forms::Image imgBack{*this, "imgBack"};
  forms::Label lblUnder{*this, "lblUnder"};
  forms::Label lblOpaque{*this, "lblOpaque"};
  forms::Label lblClear{*this, "lblClear"};
  forms::Label lblHigh{*this, "lblHigh"};
  forms::Shape shpBox{*this, "shpBox"};
  forms::Shape shpRing{*this, "shpRing"};
  forms::Line lnThick{*this, "lnThick"};
  forms::Image imgIcon{*this, "imgIcon"};
  forms::TextBox txtName{*this, "txtName"};
  forms::TextBox txtOff{*this, "txtOff"};
  forms::CommandButton cmdGo{*this, "cmdGo"};
  forms::CheckBox chkPlain{*this, "chkPlain"};
  forms::CheckBox chkToggle{*this, "chkToggle"};
  // The frame has to be declared before lblKey, optA and optB, because their constructors take it
  // as their parent. Their positions count from the frame's corner, not the window's.
  forms::Frame fraKeys{*this, "fraKeys"};
  forms::Label lblKey{fraKeys, "lblKey"};
  forms::OptionButton optA{fraKeys, "optA"};
  forms::OptionButton optB{fraKeys, "optB"};
  forms::ComboBox cboPick{*this, "cboPick"};
  forms::ListBox lstItems{*this, "lstItems"};
  forms::DirListBox dirTree{*this, "dirTree"};
  forms::FileListBox filFiles{*this, "filFiles"};
  forms::Timer tmrTick{*this, "tmrTick"};
  forms::Menu mnuFile{*this, "mnuFile"};
  forms::Menu mnuNew{*this, "mnuNew", &mnuFile};
  forms::Menu mnuLine{*this, "mnuLine", &mnuFile};
  forms::Menu mnuSound{*this, "mnuSound", &mnuFile};
  forms::Menu mnuPop{*this, "mnuPop"};
  forms::Menu popOne{*this, "popOne", &mnuPop};
  forms::Menu popTwo{*this, "popTwo", &mnuPop};

  std::vector<std::string> log;
  // Ticks are counted rather than logged, so a running timer cannot add lines to a log that a test
  // compares exactly.
  int ticks = 0;

 protected:
  void design() override {
    using namespace forms;
    setCaption("Controles");
    setBorderStyle(FormBorder::FixedSingle);
    setMaxButton(false);
    setBackColor(colors::white);
    move(0, 0);
    setWidth(9090);   // client 9000 wide
    setHeight(6735);  // client 6000 high below the menu bar
    imgBack.move(0, 0, 9000, 3000);
    imgBack.setStretch(true);
    // Four by four pixels are enough: the picture is stretched over the 600 x 200 pixel area, and
    // being one colour it stays that colour everywhere.
    imgBack.setPicture(solidPicture(4, 4, QColor::fromRgb(backdrop)));
    lblUnder.move(150, 150, 1500, 600);
    lblUnder.setBackColor(rgb(0, 160, 0));
    // The shared area runs from x 600 to 1650 and y 300 to 750. Left of 600 only lblUnder can be
    // hit.
    lblOpaque.move(600, 300, 1500, 600);  // lies over the right part of lblUnder
    lblOpaque.setBackColor(rgb(255, 0, 0));
    lblOpaque.setCaption("ROJO");
    lblOpaque.setAlignment(Alignment::Center);
    lblOpaque.setFont({"Arial Rounded MT Bold", 12, false, false});
    lblOpaque.setToolTip(" Rojo ");
    lblClear.move(2400, 150, 1500, 600);
    // Transparent concerns the drawing alone: the label still receives the pointer over its whole
    // rectangle.
    lblClear.setBackStyle(BackStyle::Transparent);
    lblClear.setCaption("clear");
    lblHigh.move(4200, 150, 600, 600);
    lblHigh.setBackColor(Color::highlight());
    shpBox.move(5100, 150, 1500, 600);
    shpBox.setBackStyle(BackStyle::Opaque);
    shpBox.setBackColor(rgb(255, 255, 0));
    shpBox.setBorderWidth(2);
    shpRing.move(6900, 150, 900, 600);
    shpRing.setShape(ShapeKind::Circle);
    shpRing.setBorderWidth(3);
    lnThick.setPoints(150, 1500, 3150, 1500);
    lnThick.setBorderWidth(7);
    lnThick.setBorderColor(rgb(0, 0, 255));
    imgIcon.move(3600, 1200);
    imgIcon.setPicture(solidPicture(20, 16, QColor(0, 128, 0), "JPG"));
    txtName.move(150, 3300, 3000, 420);
    txtName.setMaxLength(10);
    txtName.setFont({"Arial", 12, true, false});
    txtName.setToolTip(" Nombre ");
    txtOff.move(3300, 3300, 1500, 420);
    txtOff.setEnabled(false);
    cmdGo.move(5100, 3300, 1500, 420);
    cmdGo.setCaption("JUGAR");
    cmdGo.setStyle(ButtonStyle::Graphical);
    cmdGo.setBackColor(rgb(0, 80, 230));
    chkPlain.move(150, 3900, 1800, 300);
    chkPlain.setCaption("Plano");
    chkPlain.setBackColor(colors::white);
    chkToggle.move(2100, 3900, 1500, 420);
    chkToggle.setCaption("Alterna");
    chkToggle.setStyle(ButtonStyle::Graphical);
    fraKeys.move(3900, 3900, 3000, 900);
    fraKeys.setBorderStyle(BorderStyle::None);
    fraKeys.setBackColor(rgb(64, 64, 64));
    // It ends at 2400 + 1500 = 3900 in a frame 3000 wide, so 900 twips stick out.
    lblKey.move(2400, 150, 1500, 495);  // runs past the frame's right edge
    lblKey.setBackColor(rgb(255, 128, 0));
    lblKey.setCaption("K");
    optA.move(150, 150, 1050, 420);
    optA.setCaption("A");
    optA.setStyle(ButtonStyle::Graphical);
    // One option starts chosen, so that a click on optB can be seen to turn optA off.
    optA.setValue(true);
    optB.move(1200, 150, 1050, 420);
    optB.setCaption("B");
    optB.setStyle(ButtonStyle::Graphical);
    cboPick.move(150, 4500, 2400, 360);
    cboPick.addItem("uno");
    cboPick.addItem("dos");
    lstItems.move(150, 5100, 2400, 750);
    lstItems.addItem("alfa");
    lstItems.addItem("beta");
    lstItems.addItem("gamma");
    dirTree.move(3900, 5100, 2400, 750);
    filFiles.move(6450, 5100, 2400, 750);
    filFiles.setPattern("*.jpg");
    tmrTick.setInterval(10);
    // The timer starts switched off, and a test that needs ticks enables it.
    tmrTick.setEnabled(false);
    mnuFile.setCaption("Archivo");
    mnuNew.setCaption("Nuevo juego");
    mnuNew.setShortcut({forms::key::f2, 0});
    // A caption of "-" makes a separating line, which still takes up a place among the menu's
    // items.
    mnuLine.setCaption("-");
    mnuSound.setCaption("Mostrar sonidos");
    mnuSound.setShortcut({'S', forms::shift::ctrl});
    mnuPop.setCaption("Pop");
    // Hidden, this menu stays off the bar and is opened with popupMenu() instead.
    mnuPop.setVisible(false);
    popOne.setCaption("Uno");
    popTwo.setCaption("Dos");
  }

 private:
  void note(std::string s) { log.push_back(std::move(s)); }
  // The handlers capture this, so they hold only for this very object. Each one notes the event
  // first and acts afterwards, so the log shows even input that is then refused.
  void wire() {
    onKeyDown = [this](int& code, int shift) {
      note("Form.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    onKeyPress = [this](int& code) { note("Form.KeyPress " + std::to_string(code)); };
    onDblClick = [this] { note("Form.DblClick"); };
    lblUnder.onClick = [this] { note("lblUnder.Click"); };
    lblOpaque.onClick = [this] { note("lblOpaque.Click"); };
    lblOpaque.onDblClick = [this] { note("lblOpaque.DblClick"); };
    // Button and position are logged as well. The position counts from the label's own corner: a
    // press at 2550,450 in the window is noted as 150,300.
    lblClear.onMouseDown = [this](const forms::MouseEvent& e) {
      note("lblClear.MouseDown " + std::to_string(e.button) + " " + std::to_string(e.x) + "," +
           std::to_string(e.y));
    };
    lblClear.onClick = [this] { note("lblClear.Click"); };
    lblKey.onClick = [this] { note("lblKey.Click"); };
    imgBack.onClick = [this] { note("imgBack.Click"); };
    txtName.onKeyPress = [this](int& code) {
      note("txtName.KeyPress " + std::to_string(code));
      // Setting the code to 0 drops the character. The log then shows KeyPress 33 while the text
      // stays as it was.
      if (code == '!') code = 0;
    };
    txtName.onKeyDown = [this](int& code, int shift) {
      note("txtName.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    txtOff.onKeyPress = [this](int& code) { note("txtOff.KeyPress " + std::to_string(code)); };
    cmdGo.onClick = [this] { note("cmdGo.Click"); };
    // The value is read after the change: the first click logs 1, the next one 0.
    chkPlain.onClick = [this] { note("chkPlain.Click " + std::to_string(chkPlain.value())); };
    chkToggle.onClick = [this] { note("chkToggle.Click " + std::to_string(chkToggle.value())); };
    optB.onClick = [this] { note("optB.Click"); };
    cboPick.onClick = [this] { note("cboPick.Click " + std::to_string(cboPick.listIndex())); };
    lstItems.onClick = [this] { note("lstItems.Click " + std::to_string(lstItems.listIndex())); };
    tmrTick.onTimer = [this] { ++ticks; };
    mnuNew.onClick = [this] { note("mnuNew.Click"); };
    mnuSound.onClick = [this] {
      note("mnuSound.Click");
      // The handler flips the check mark itself, and tests look for the result on the native menu
      // item.
      mnuSound.setChecked(!mnuSound.checked());
    };
    popOne.onClick = [this] { note("popOne.Click"); };
    popTwo.onClick = [this] { note("popTwo.Click"); };
  }
};
