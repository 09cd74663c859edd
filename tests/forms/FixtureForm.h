/*
 * Builds the window that the run-time tests act on and records what happens to it. The constructor
 * attaches the handlers once, while design() sets positions and starting values for each load. The
 * handlers append to log, which belongs to the object and not to the loaded window, so entries
 * pile up over several loads until a test clears them. Tests depend on the exact positions, texts
 * and declaration order, so a change here can break expectations elsewhere.
 */
#pragma once

#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Observer.h"

// A small window with one control of most kinds, for the run-time tests.
// Every handler appends to `log`, so tests can check the order of events.
class FixtureForm : public forms::Form {
 public:
  // The members are built before this body runs, so wire() can attach handlers to them. The
  // handlers keep a pointer to this form, so it must stay where it is.
  explicit FixtureForm(forms::App& app, std::string name = "frmFixture")
      : Form(app, std::move(name)) {
    wire();
  }

  // Back to front: an image under everything, a label and a shape over it,
  // a transparent label, then the windowed controls.
  forms::Image imgBack{*this, "imgBack"};
  forms::Label lblOpaque{*this, "lblOpaque"};
  forms::Shape shpFrame{*this, "shpFrame"};
  forms::Label lblClear{*this, "lblClear"};
  forms::Line lnCross{*this, "lnCross"};
  forms::TextBox txtName{*this, "txtName"};
  forms::CommandButton cmdGo{*this, "cmdGo"};
  forms::CheckBox chkOn{*this, "chkOn"};
  forms::Frame fraKeys{*this, "fraKeys"};
  // A child of the frame: its position counts from the frame's corner, and hiding or disabling the
  // frame affects it too.
  forms::Label lblKey{fraKeys, "lblKey"};
  forms::OptionButton optA{fraKeys, "optA"};
  forms::OptionButton optB{fraKeys, "optB"};
  forms::ListBox lstItems{*this, "lstItems"};
  forms::Timer tmrFast{*this, "tmrFast"};
  forms::Timer tmrSlow{*this, "tmrSlow"};
  forms::Menu mnuFile{*this, "mnuFile"};
  // The last argument is the parent menu, so hiding mnuFile also takes this item and its shortcut
  // out of reach.
  forms::Menu mnuNew{*this, "mnuNew", &mnuFile};
  forms::Menu mnuPop{*this, "mnuPop"};
  forms::Menu popOne{*this, "popOne", &mnuPop};

  std::vector<std::string> log;
  int loads = 0;  // a window variable: survives unload
  // Read by the Unload handler each time: while true, closing the window is refused.
  bool refuseUnload = false;

 protected:
  // Runs again at each load, so it must not rely on what an earlier load left behind.
  void design() override {
    setCaption("Fixture");
    setBorderStyle(forms::FormBorder::FixedSingle);
    move(0, 0);
    setWidth(6000);
    setHeight(4000);
    imgBack.move(0, 0, 6000, 4000);
    // Keeps the image at the size of the window; unstretched, it would take the size of its
    // picture.
    imgBack.setStretch(true);
    lblOpaque.move(100, 100, 1000, 500);
    lblOpaque.setCaption("opaque");
    // Covers lblOpaque exactly, so a click on the label shows that shapes take no input.
    shpFrame.move(100, 100, 1000, 500);
    lblClear.move(1200, 100, 1000, 500);
    lblClear.setBackStyle(forms::BackStyle::Transparent);
    // The diagonal of lblClear: from its top left corner to its bottom right one.
    lnCross.setPoints(1200, 100, 2200, 600);
    txtName.move(100, 700, 2000, 400);
    txtName.setMaxLength(5);
    cmdGo.move(1500, 700, 1000, 400);  // overlaps the text box's right end
    cmdGo.setCaption("GO");
    chkOn.move(100, 1200, 1000, 300);
    fraKeys.move(3000, 100, 2000, 1000);
    // Counted from the frame, so in the window this label starts at (3100, 200).
    lblKey.move(100, 100, 500, 500);
    optA.move(700, 100, 500, 300);
    optB.move(700, 500, 500, 300);
    lstItems.move(3000, 1200, 1000, 1000);
    tmrFast.setInterval(10);
    // Both timers start switched off, so tests that do not use them see no ticks in the log.
    tmrFast.setEnabled(false);
    tmrSlow.setInterval(50);
    tmrSlow.setEnabled(false);
    mnuFile.setCaption("File");
    mnuNew.setCaption("New");
    mnuNew.setShortcut({forms::key::f2, 0});
    mnuPop.setCaption("Pop");
    // Kept off the menu bar; popupMenu can still open it.
    mnuPop.setVisible(false);
    popOne.setCaption("One");
  }

 private:
  void note(const std::string& s) { log.push_back(s); }
  void wire() {
    onLoad = [this] {
      ++loads;
      note("Load");
    };
    // A cancel value other than the 0 it starts with keeps the window loaded. The attempt is
    // logged either way.
    onUnload = [this](int& cancel) {
      note("Unload");
      if (refuseUnload) cancel = 1;
    };
    onKeyPress = [this](int& code) { note("Form.KeyPress " + std::to_string(code)); };
    onMouseMove = [this](const forms::MouseEvent&) { note("Form.MouseMove"); };
    imgBack.onMouseMove = [this](const forms::MouseEvent&) { note("imgBack.MouseMove"); };
    imgBack.onClick = [this] { note("imgBack.Click"); };
    lblOpaque.onClick = [this] { note("lblOpaque.Click"); };
    lblClear.onClick = [this] { note("lblClear.Click"); };
    lblKey.onClick = [this] { note("lblKey.Click"); };
    lblKey.onMouseDown = [this](const forms::MouseEvent& e) {
      note("lblKey.MouseDown " + std::to_string(e.x) + "," + std::to_string(e.y));
    };
    txtName.onChange = [this] { note("txtName.Change " + txtName.text().toUtf8()); };
    txtName.onKeyPress = [this](int& code) {
      note("txtName.KeyPress " + std::to_string(code));
      // Setting the code to 0 drops the character, which gives tests a key that is seen but not
      // entered.
      if (code == '!') code = 0;
    };
    txtName.onGotFocus = [this] { note("txtName.GotFocus"); };
    txtName.onLostFocus = [this] { note("txtName.LostFocus"); };
    cmdGo.onClick = [this] {
      note("cmdGo.Click");
      // Raises Change only if the text is not "go" already, so a second click logs just the two
      // Click entries.
      txtName.setText("go");  // nested: Change runs inside this handler
      note("cmdGo.Click end");
    };
    cmdGo.onGotFocus = [this] { note("cmdGo.GotFocus"); };
    cmdGo.onKeyDown = [this](int& code, int shift) {
      note("cmdGo.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    // Reads the value after the change, so the log shows the new state.
    chkOn.onClick = [this] { note("chkOn.Click " + std::to_string(chkOn.value())); };
    optA.onClick = [this] { note("optA.Click"); };
    optB.onClick = [this] { note("optB.Click"); };
    lstItems.onClick = [this] { note("lstItems.Click " + std::to_string(lstItems.listIndex())); };
    tmrFast.onTimer = [this] { note("tmrFast"); };
    tmrSlow.onTimer = [this] { note("tmrSlow"); };
    mnuNew.onClick = [this] { note("mnuNew.Click"); };
    popOne.onClick = [this] { note("popOne.Click"); };
  }
};
