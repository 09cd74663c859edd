/*
 * Checks which events input and code raise, in what order, and which control receives them. Each
 * test acts through the driver, either as a user (click, type, press) or as program code inside
 * run, and then compares the log that the FixtureForm handlers write. SetUp shows the window and
 * empties the log, so a test starts with the focus on txtName and sees only its own events. Focus,
 * enabled state and visibility carry over from step to step within a test, so the order of steps
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureForm.h"
#include "forms/headless/Driver.h"

using forms::headless::Driver;
using testing::ElementsAre;

namespace {

struct Events : testing::Test {
  Driver driver;
  FixtureForm form{driver.app()};
  void SetUp() override {
    driver.run([&] { form.show(); });
    // Drops the entries from loading and from the first focus, which would upset the exact
    // comparisons below.
    form.log.clear();
  }
};

}  // namespace

TEST_F(Events, EventsRaisedByCodeRunNestedInTheStepThatCausedThem) {
  driver.click(form.cmdGo);
  // The focus moves before the click. The Change raised by setText lands between the two entries
  // of the Click handler, so it ran at once and was not queued.
  EXPECT_THAT(form.log, ElementsAre("txtName.LostFocus", "cmdGo.GotFocus", "cmdGo.Click",
                                    "txtName.Change go", "cmdGo.Click end"));
}

TEST_F(Events, SettingAHeldValueRaisesNothing) {
  // Each setter runs twice with one value; only the first call changes anything. Adding the list
  // item logs nothing, and selecting it logs one Click.
  driver.run([&] {
    form.txtName.setText("abc");
    form.txtName.setText("abc");
    form.chkOn.setValue(1);
    form.chkOn.setValue(1);
    form.lstItems.addItem("x");
    form.lstItems.setListIndex(0);
    form.lstItems.setListIndex(0);
  });
  EXPECT_THAT(form.log, ElementsAre("txtName.Change abc", "chkOn.Click 1", "lstItems.Click 0"));
}

TEST_F(Events, ACheckBoxRaisesClickAlsoWhileDisabled) {
  driver.run([&] {
    form.chkOn.setEnabled(false);
    form.chkOn.setValue(1);
  });
  EXPECT_THAT(form.log, ElementsAre("chkOn.Click 1"));
  form.log.clear();
  // The point lies inside chkOn, which spans 100 to 1100 across and 1200 to 1500 down, with
  // imgBack beneath it.
  driver.clickAt(form, 200, 1300);  // the pointer passes through to what lies below
  EXPECT_THAT(form.log, testing::Contains("imgBack.Click"));
  // A click that reached the box would have switched it from 1 to 0.
  EXPECT_THAT(form.log, testing::Not(testing::Contains("chkOn.Click 0")));
  EXPECT_EQ(form.chkOn.value(), 1);
}

TEST_F(Events, OptionButtonsSelectOneAndRaiseClickWhenSelected) {
  driver.click(form.optA);
  driver.click(form.optB);
  driver.click(form.optB);
  // Focus changes are logged too; they are removed so that only the clicks are compared.
  std::erase_if(form.log,
                [](const std::string& e) { return e.find("Focus") != std::string::npos; });
  // The second click on optB adds nothing, as it was already selected.
  EXPECT_THAT(form.log, ElementsAre("optA.Click", "optB.Click"));
  EXPECT_FALSE(form.optA.value());
  EXPECT_TRUE(form.optB.value());
}

TEST_F(Events, PointerGoesToTheTopmostControl) {
  // Points are in window coordinates. For example, (3150, 250) is (150, 150) inside fraKeys, which
  // falls in lblKey, placed there at 100 to 600 both ways.
  struct Case {
    int x, y;
    const char* expected;
  } cases[] = {
      {500, 300, "lblOpaque.Click"},  // the shape over the label takes nothing
      {1300, 150, "lblClear.Click"},  // transparent: its whole rectangle
      {2100, 550, "lblClear.Click"},  // the line over it takes nothing either
      {5500, 3500, "imgBack.Click"},
      {3150, 250, "lblKey.Click"},  // inside the frame, in frame coordinates
  };
  for (const Case& c : cases) {
    form.log.clear();
    driver.clickAt(form, c.x, c.y);
    ASSERT_FALSE(form.log.empty()) << c.x << "," << c.y;
    // Only the last entry counts, because other events can come before the click: lblKey logs its
    // MouseDown first.
    EXPECT_EQ(form.log.back(), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(Events, WindowedControlsLieOverLabelsAndImages) {
  // Both controls contain this point: the text box reaches to 2100 and the button starts at 1500.
  // The button is declared later and wins.
  EXPECT_EQ(form.hitTest(1600, 800), &form.cmdGo);    // button over the text box's end
  EXPECT_EQ(form.hitTest(300, 800), &form.txtName);   // text box over the image
  EXPECT_EQ(form.hitTest(3900, 150), &form.fraKeys);  // frame itself where no child is
  // In frame coordinates this is (800, 100), exactly on the top edge of optA, so the edge belongs
  // to the control.
  EXPECT_EQ(form.hitTest(3800, 200), &form.optA);
  driver.run([&] { form.lblClear.setVisible(false); });
  // The point also lies exactly on lnCross, which still takes nothing.
  EXPECT_EQ(form.hitTest(1300, 150), &form.imgBack);  // hidden controls take nothing
}

TEST_F(Events, MouseCoordinatesAreRelativeToTheControl) {
  driver.run([&] { form.mouseDown(3150, 250, forms::mouse::left); });
  // Both offsets are taken off: 3150 - 3000 - 100 = 50 across and 250 - 100 - 100 = 50 down.
  EXPECT_THAT(form.log, ElementsAre("lblKey.MouseDown 50,50"));
}

// Buttons and check boxes know no double click: its second press is a
// click of its own. The other kinds give Click, then DblClick.
TEST_F(Events, ADoubleClickIsTwoClicksOnlyOnButtonsAndCheckBoxes) {
  // The fixture sets no double-click handlers, so the two kinds that raise DblClick get theirs
  // here.
  form.lblOpaque.onDblClick = [&] { form.log.push_back("lblOpaque.DblClick"); };
  form.optB.onDblClick = [&] { form.log.push_back("optB.DblClick"); };
  struct Case {
    forms::Control& control;
    std::vector<std::string> log;
  };
  // The second click on cmdGo logs no Change, because the text is already "go". The check box goes
  // from 0 to 1 and back to 0.
  const Case cases[] = {
      {form.cmdGo,
       {"cmdGo.Click", "txtName.Change go", "cmdGo.Click end", "cmdGo.Click", "cmdGo.Click end"}},
      {form.chkOn, {"chkOn.Click 1", "chkOn.Click 0"}},
      {form.lblOpaque, {"lblOpaque.Click", "lblOpaque.DblClick"}},
      {form.optB, {"optB.Click", "optB.DblClick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.name());
    form.log.clear();
    driver.doubleClick(c.control);
    std::erase_if(form.log,
                  [](const std::string& e) { return e.find("Focus") != std::string::npos; });
    EXPECT_EQ(form.log, c.log);
  }
}

TEST_F(Events, KeysGoToTheFocusedControlAndZeroDropsTheCharacter) {
  driver.type("ab!c");
  // The fixture's KeyPress handler sets the code of "!" to 0, so that character never reaches the
  // text.
  EXPECT_EQ(form.txtName.text(), forms::Text("abc"));
  driver.type("defg");  // maximum length 5
  // Only "d" and "e" still fit; "f" and "g" are dropped.
  EXPECT_EQ(form.txtName.text(), forms::Text("abcde"));
  driver.typeCode(forms::key::backspace);
  EXPECT_EQ(form.txtName.text(), forms::Text("abcd"));
  // 97 is the code of "a". KeyPress comes before the Change it leads to, so it heads the log.
  EXPECT_EQ(form.log.front(), "txtName.KeyPress 97");
}

TEST(EventsWithoutFocus, TheWindowSeesKeysOnlyWhileNoControlHasTheFocus) {
  Driver driver;
  FixtureForm form{driver.app()};
  driver.run([&] { form.show(); });
  driver.type("x");
  EXPECT_THAT(form.log, testing::Not(testing::Contains("Form.KeyPress 120")));

  // The controls are hidden between load and show, so none of them can take the focus when the
  // window appears. Unloading and showing in one step also keeps the program from ending in
  // between.
  driver.run([&] {
    form.unload();
    form.load();
    for (forms::Control* c : form.allControls())
      c->setVisible(false);
    form.show();
  });
  EXPECT_EQ(form.activeControl(), nullptr);
  driver.type("x");
  EXPECT_THAT(form.log, testing::Contains("Form.KeyPress 120"));
}

TEST_F(Events, HidingOrDisablingTheFocusedControlMovesTheFocusOn) {
  driver.run([&] { form.txtName.setVisible(false); });
  EXPECT_TRUE(form.cmdGo.hasFocus());
  EXPECT_THAT(form.log, ElementsAre("txtName.LostFocus", "cmdGo.GotFocus"));
  driver.run([&] { form.optB.setFocus(); });
  // optB is still enabled itself, but a disabled frame bars its children, so the focus goes on to
  // lstItems.
  driver.run([&] { form.fraKeys.setEnabled(false); });  // its frame takes it out of reach
  EXPECT_TRUE(form.lstItems.hasFocus());
  // Nothing after lstItems can take the focus and txtName is still hidden, so the search ends at
  // cmdGo.
  driver.run([&] { form.lstItems.setEnabled(false); });  // wraps round to the first
  EXPECT_TRUE(form.cmdGo.hasFocus());

  driver.run([&] {
    form.cmdGo.setVisible(false);
    form.chkOn.setVisible(false);
  });
  EXPECT_EQ(form.activeControl(), nullptr);  // none left: the window keeps the keys
  driver.type("x");
  EXPECT_THAT(form.log, testing::Contains("Form.KeyPress 120"));
  driver.run([&] { form.txtName.setVisible(true); });  // showing it again gives no focus
  EXPECT_FALSE(form.txtName.hasFocus());
}

TEST_F(Events, ADisabledWindowKeepsItsFocusWhileItsControlsChange) {
  driver.run([&] {
    form.cmdGo.setFocus();
    form.setEnabled(false);
    form.lblOpaque.setVisible(false);
    form.tmrFast.setEnabled(false);
  });
  EXPECT_TRUE(form.cmdGo.hasFocus());
  // Enabled again, it moves the focus on from a control hidden meanwhile.
  driver.run([&] { form.cmdGo.setVisible(false); });
  // While the window is disabled even a hidden control keeps the focus; the move waits until the
  // window is enabled.
  EXPECT_TRUE(form.cmdGo.hasFocus());
  driver.run([&] { form.setEnabled(true); });
  EXPECT_TRUE(form.chkOn.hasFocus());
}

TEST_F(Events, ShortcutsActOnlyWhileTheMenuBarShowsTheItem) {
  driver.press(forms::key::f2);
  EXPECT_THAT(form.log, ElementsAre("mnuNew.Click"));
  form.log.clear();
  driver.run([&] { form.mnuNew.setEnabled(false); });
  driver.press(forms::key::f2);  // taken by the menu, but nothing runs
  EXPECT_TRUE(form.log.empty());
  // Only the parent menu is hidden; mnuNew itself stays visible and enabled. cmdGo gets the focus
  // because it is the control that logs KeyDown.
  driver.run([&] {
    form.mnuNew.setEnabled(true);
    form.mnuFile.setVisible(false);
    form.cmdGo.setFocus();
  });
  form.log.clear();
  driver.press(forms::key::f2);  // menu bar hidden: the key reaches the control
  driver.press(forms::key::f2, forms::shift::shiftKey);
  // The first number is the key code of F2, the second the shift state: 0 for none, 1 for Shift.
  EXPECT_THAT(form.log, ElementsAre("cmdGo.KeyDown 113 0", "cmdGo.KeyDown 113 1"));
}

TEST_F(Events, AShortcutItemIsNamedOnlyWhileItsMenusAreShown) {
  EXPECT_EQ(form.shortcutItem(forms::key::f2, 0), &form.mnuNew);
  // The modifiers must match as well: F2 with Ctrl is a different shortcut.
  EXPECT_EQ(form.shortcutItem(forms::key::f2, forms::shift::ctrl), nullptr);
  driver.run([&] { form.mnuNew.setEnabled(false); });
  EXPECT_EQ(form.shortcutItem(forms::key::f2, 0), &form.mnuNew);  // still takes the key
  driver.run([&] { form.mnuFile.setVisible(false); });
  EXPECT_EQ(form.shortcutItem(forms::key::f2, 0), nullptr);
}

TEST_F(Events, ADisabledWindowTakesNoInput) {
  driver.run([&] { form.setEnabled(false); });
  driver.click(form.cmdGo);
  driver.type("a");
  driver.press(forms::key::f2);
  driver.clickMenu(form, "mnuNew");
  EXPECT_TRUE(form.log.empty());
}

TEST_F(Events, FocusingADisabledOrHiddenControlFails) {
  driver.run([&] { form.cmdGo.setEnabled(false); });
  // Called outside driver.run, so the failure reaches the test instead of ending the program.
  EXPECT_THROW(form.cmdGo.setFocus(), forms::Failure);
  driver.run([&] {
    form.cmdGo.setEnabled(true);
    form.fraKeys.setVisible(false);
  });
  // optA is visible itself, but its frame is not, and that is enough to refuse the focus.
  EXPECT_THROW(form.optA.setFocus(), forms::Failure);
  driver.run([&] { form.hide(); });
  EXPECT_THROW(form.setFocus(), forms::Failure);
}

TEST_F(Events, APopupMenuRunsTheChosenItem) {
  // Stands in for the user: whatever pick points to is taken as the chosen menu item.
  struct Chooser : forms::Observer {
    forms::Menu* pick = nullptr;
    forms::Menu* choosePopupItem(forms::Form&, forms::Menu&) override { return pick; }
  } chooser;
  chooser.pick = &form.popOne;
  driver.app().setObserver(&chooser);
  driver.run([&] { form.popupMenu(form.mnuPop); });
  // The observer is a local object, so it is detached before it goes out of scope.
  driver.app().setObserver(nullptr);
  EXPECT_THAT(form.log, ElementsAre("popOne.Click"));
}

TEST_F(Events, AnUntrappedFailureEndsTheProgramWithAMessage) {
  form.cmdGo.onClick = [] { throw forms::Failure("boom"); };
  driver.click(form.cmdGo);
  EXPECT_TRUE(driver.app().ended());
  // Ending this way still unloads the window, although its Unload handler does not run.
  EXPECT_FALSE(form.isLoaded());
  ASSERT_EQ(driver.messages().shown().size(), 1u);
  EXPECT_EQ(driver.messages().shown()[0].icon, forms::MsgIcon::Critical);
  EXPECT_NE(driver.messages().shown()[0].text.toUtf8().find("boom"), std::string::npos);
  EXPECT_THAT(form.log, testing::Not(testing::Contains("Unload")));  // no Unload on the way out
}

TEST_F(Events, EndingTheProgramLeavesTheHandlerAtOnce) {
  bool after = false;
  form.cmdGo.onClick = [&] {
    driver.app().end();
    after = true;
  };
  driver.click(form.cmdGo);
  // end() does not come back to the handler, so the line after it never runs.
  EXPECT_FALSE(after);
  EXPECT_TRUE(driver.app().ended());
  EXPECT_THAT(form.log, testing::Not(testing::Contains("Unload")));
}

TEST_F(Events, ClipboardKeysCutCopyAndPasteThroughKeyPress) {
  constexpr int kCopy = 3, kPaste = 22, kCut = 24;
  driver.clipboard().setText("xy\r\nz!");
  driver.typeCode(kPaste);  // one line, cut to the maximum length of 5
  // The line break is dropped. The "!" stays, because KeyPress sees only the paste code and not
  // the pasted characters.
  EXPECT_EQ(form.txtName.text(), forms::Text("xyz!"));
  driver.run([&] {
    form.txtName.setSelStart(1);
    form.txtName.setSelLength(2);
  });
  driver.typeCode(kCopy);
  EXPECT_EQ(driver.clipboard().text(), forms::Text("yz"));
  driver.typeCode(kCut);
  EXPECT_EQ(form.txtName.text(), forms::Text("x!"));
  driver.clipboard().setText("abcdefgh");
  driver.typeCode(kPaste);
  // Two characters are left after the cut, so only three of the eight fit; they go in at the
  // caret, after "x".
  EXPECT_EQ(form.txtName.text(), forms::Text("xabc!"));

  // A KeyPress handler that drops the code drops the paste too.
  form.txtName.onKeyPress = [](int& code) { code = 0; };
  driver.run([&] { form.txtName.setText(""); });
  driver.typeCode(kPaste);
  EXPECT_EQ(form.txtName.text(), forms::Text(""));
}

// The edit menu's commands: no KeyPress, one Change for each edit.
TEST_F(Events, EditMenuCommandsChangeTheTextWithoutKeyPress) {
  forms::TextBox& box = form.txtName;
  driver.type("ab");
  form.log.clear();
  driver.clipboard().setText("c\td");  // one line: the tab goes
  driver.run([&] { box.paste(); });
  EXPECT_EQ(box.text(), forms::Text("abcd"));
  EXPECT_THAT(form.log, ElementsAre("txtName.Change abcd"));

  driver.run([&] { box.selectAll(); });
  EXPECT_EQ(box.selLength(), 4);
  driver.run([&] { box.cut(); });
  EXPECT_EQ(driver.clipboard().text(), forms::Text("abcd"));
  EXPECT_EQ(box.text(), forms::Text(""));
  // Undo swaps the text with its previous state, so calling it twice ends where it began.
  driver.run([&] { box.undo(); });  // back to before the cut
  EXPECT_EQ(box.text(), forms::Text("abcd"));
  driver.run([&] { box.undo(); });  // a second undo takes the first back
  EXPECT_EQ(box.text(), forms::Text(""));

  // A run of typing is one step; text set by code leaves nothing to undo.
  driver.type("xyz");
  // Takes back all three characters at once, not just the last one.
  driver.run([&] { box.undo(); });
  EXPECT_EQ(box.text(), forms::Text(""));
  driver.run([&] { box.setText("set"); });
  EXPECT_FALSE(box.canUndo());

  driver.run([&] {
    box.setSelStart(1);
    box.setSelLength(1);
    box.deleteSelection();
  });
  // The selection starts at 1 and is one long, so "e" goes from "set".
  EXPECT_EQ(box.text(), forms::Text("st"));
}

TEST_F(Events, PasswordAndLockedBoxesKeepWhatTheyMust) {
  forms::TextBox& box = form.txtName;
  driver.run([&] {
    box.setText("abc");
    box.setPasswordChar("*");
    box.selectAll();
  });
  // A marker text: if copy or cut gave anything out, it would be overwritten.
  driver.clipboard().setText("kept");
  driver.run([&] {
    box.copy();
    box.cut();
  });
  EXPECT_EQ(driver.clipboard().text(), forms::Text("kept"));  // a password is never given out
  EXPECT_EQ(box.text(), forms::Text("abc"));

  // The whole text is still selected, so paste or deleteSelection would change it if the lock did
  // not hold.
  driver.run([&] {
    box.setLocked(true);
    box.paste();
    box.deleteSelection();
  });
  EXPECT_EQ(box.text(), forms::Text("abc"));
}
