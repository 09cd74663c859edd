/*
 * Sends mouse, key, menu and close events to the native window and checks what the forms make of
 * them: which handler runs, in what order and with which codes. A typical test acts through the
 * fixture's helpers and then compares form.log with the lines it expects, calling clearLog() first
 * where earlier steps have left some. Changes to a control's state made by the test itself go
 * through app.dispatch(). Where a native widget holds its own copy of a text, check mark or
 * selection, several tests read both sides to show that they agree.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>
#include <filesystem>

#include "QtFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
using Input = QtFixture;
}  // namespace

TEST_F(Input, AClickReachesTheTopmostControlWithItsOwnCoordinates) {
  click(1800, 800);              // lblOpaque lies over lblUnder here
  click(300, 300);               // only lblUnder
  click(2400 + 150, 150 + 300);  // a transparent label takes the pointer over its rectangle
  // The right button gives a MouseDown with button 2 but no Click, which is why the list below
  // ends there.
  click(2400 + 150, 150 + 300, Qt::RightButton);
  EXPECT_THAT(form.log,
              ElementsAre("lblOpaque.Click", "lblUnder.Click", "lblClear.MouseDown 1 150,300",
                          "lblClear.Click", "lblClear.MouseDown 2 150,300"));
  clearLog();
  click(5100 + 300, 3300 + 150);             // a button: one Click, from the run time
  // The position adds up the frame's corner, the label's corner inside the frame and 60 twips, or
  // 4 pixels, into the label.
  click(3900 + 2400 + 60, 3900 + 150 + 60);  // a label in a frame
  EXPECT_THAT(form.log, ElementsAre("cmdGo.Click", "lblKey.Click"));
  clearLog();
  doubleClick(1800, 800);
  EXPECT_THAT(form.log, Contains("lblOpaque.DblClick"));
}

// Qt turns the second of two quick presses into a double click. Buttons and
// check boxes have no double click: that press is a press of its own, with
// its Click. Labels keep their Click, then DblClick.
TEST_F(Input, ADoubleClickIsTwoClicksOnButtonsAndBoxesAndADblClickElsewhere) {
  // The inner handlers refer to the control itself, a member of the form, so they stay valid after
  // this helper returns.
  auto logPress = [&](forms::Control& c) {
    c.onMouseDown = [&](const forms::MouseEvent&) { form.log.push_back(c.name() + ".Down"); };
    c.onMouseUp = [&](const forms::MouseEvent&) { form.log.push_back(c.name() + ".Up"); };
  };
  logPress(form.cmdGo);
  logPress(form.chkPlain);
  struct Case {
    const char* what;
    int x, y;
    std::vector<std::string> log;
  };
  // The check box rows show the value as well: the first press turns it on, the second off again.
  // A swallowed second press would leave it at 1.
  const Case cases[] = {
      {"button",
       5100 + 300,
       3300 + 150,
       {"cmdGo.Down", "cmdGo.Up", "cmdGo.Click", "cmdGo.Down", "cmdGo.Up", "cmdGo.Click"}},
      {"check box",
       150 + 150,
       3900 + 150,
       {"chkPlain.Down", "chkPlain.Up", "chkPlain.Click 1", "chkPlain.Down", "chkPlain.Up",
        "chkPlain.Click 0"}},
      {"label", 1800, 800, {"lblOpaque.Click", "lblOpaque.DblClick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearLog();
    // The events go to the native window, not to a widget, so Qt finds the receiver and forms the
    // double click as it would for a user. The point is mapped from the client area, which does
    // not start at the window's corner.
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {},
                       client()->mapTo(&window(), px(c.x, c.y)));
    EXPECT_EQ(form.log, c.log);
  }
  auto* button = static_cast<QAbstractButton*>(window().widgetFor(form.cmdGo));
  // The second press must be released too, or the button would stay drawn as pressed.
  EXPECT_FALSE(button->isDown());
}

TEST_F(Input, ButtonsAndBoxesChangeOnlyThroughTheRunTime) {
  click(150 + 150, 3900 + 150);                // the plain check box
  click(2100 + 300, 3900 + 150);               // the toggle button
  click(3900 + 1200 + 300, 3900 + 150 + 150);  // option B, drawn as a button
  // One Click each, with the value already changed. If the native widget also toggled on its own
  // account, the check box would end up back at 0.
  EXPECT_THAT(form.log, ElementsAre("chkPlain.Click 1", "chkToggle.Click 1", "optB.Click"));
  EXPECT_TRUE(form.optB.value());
  EXPECT_FALSE(form.optA.value());
  EXPECT_EQ(static_cast<QCheckBox*>(window().widgetFor(form.chkPlain))->checkState(), Qt::Checked);
}

TEST_F(Input, AClickFocusesATextBoxAndTypedCharactersArriveAsWindowsCodes) {
  click(150 + 300, 3300 + 200);
  // The keys below go wherever the focus is, so without it the rest would prove nothing.
  ASSERT_TRUE(form.txtName.hasFocus());
  auto* line = static_cast<QLineEdit*>(window().widgetFor(form.txtName));
  EXPECT_EQ(QApplication::focusWidget(), line);
  clearLog();

  QTest::keyClick(keyTarget(), 'a');
  typeNtilde();
  QTest::keyClick(keyTarget(), '!');  // the handler drops it
  QTest::keyClick(keyTarget(), Qt::Key_Return);
  QTest::keyClick(keyTarget(), Qt::Key_Backspace);
  // KeyDown carries the key and KeyPress the character. The letter a is key 65 but character 97,
  // and '!' is key 49, the 1 key, but character 33. The ñ arrives as the single code 241, not as
  // its two UTF-8 bytes.
  EXPECT_THAT(form.log,
              ElementsAre("txtName.KeyDown 65 0", "txtName.KeyPress 97", "txtName.KeyDown 192 0",
                          "txtName.KeyPress 241", "txtName.KeyDown 49 0", "txtName.KeyPress 33",
                          "txtName.KeyDown 13 0", "txtName.KeyPress 13", "txtName.KeyDown 8 0",
                          "txtName.KeyPress 8"));
  EXPECT_EQ(form.txtName.text(), "a");  // Enter types nothing, Backspace took the ñ
  EXPECT_EQ(line->text(), "a");
  EXPECT_EQ(line->cursorPosition(), 1);
}

TEST_F(Input, NativeCaretMovesAreHandedBackAndDeleteRemovesForward) {
  click(150 + 300, 3300 + 200);
  QTest::keyClicks(keyTarget(), "abcd");
  QTest::keyClick(keyTarget(), Qt::Key_Home);
  // This selects "a" by the widget's own caret handling, and the form's selStart and selLength
  // have to follow.
  QTest::keyClick(keyTarget(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(form.txtName.selStart(), 0);
  EXPECT_EQ(form.txtName.selLength(), 1);
  // The first Delete removes the selected "a", the second the "b" after the caret, which leaves
  // "cd". The caret stays at 0, so the x typed next lands in front.
  QTest::keyClick(keyTarget(), Qt::Key_Delete);
  QTest::keyClick(keyTarget(), Qt::Key_Delete);
  EXPECT_EQ(form.txtName.text(), "cd");
  QTest::keyClick(keyTarget(), 'x');
  EXPECT_EQ(form.txtName.text(), "xcd");
}

TEST_F(Input, CharactersComposedByAnInputMethodGoThroughKeyPress) {
  click(150 + 300, 3300 + 200);
  clearLog();
  QInputMethodEvent composed;
  composed.setCommitString(QString::fromUtf8("é"));
  QApplication::sendEvent(keyTarget(), &composed);
  // Composed text has no key of its own, so there is a KeyPress but no KeyDown.
  EXPECT_THAT(form.log, ElementsAre("txtName.KeyPress 233"));
  EXPECT_EQ(form.txtName.text(), "é");
}

TEST_F(Input, ADisabledTextBoxTakesNoKeys) {
  click(3300 + 300, 3300 + 200);
  EXPECT_FALSE(form.txtOff.hasFocus());
  QTest::keyClick(keyTarget(), 'x');
  EXPECT_TRUE(form.txtOff.text().empty());
  // 120 is the code of x. The check is only that this box did not get it, since the key may be
  // noted elsewhere.
  EXPECT_THAT(form.log, testing::Not(Contains("txtOff.KeyPress 120")));
}

TEST_F(Input, TheWindowGetsKeysWhileNoControlHasTheFocus) {
  app.dispatch([&] {
    // With every focusable control disabled the focus has nowhere to go, and keys fall to the
    // form.
    for (forms::Control* c : form.allControls()) {
      if (c->isFocusable()) c->setEnabled(false);
    }
  });
  ASSERT_EQ(app.focusedControl(), nullptr);
  clearLog();
  QTest::keyClick(keyTarget(), Qt::Key_F3);
  QTest::keyClick(keyTarget(), Qt::Key_J, Qt::ControlModifier);
  // Tab leaves no line in the log below. F3 gives a KeyDown but no character, while Ctrl+J gives
  // character 10, J being the tenth letter.
  QTest::keyClick(keyTarget(), Qt::Key_Tab);
  // The Ctrl key itself goes down first, as on Windows.
  EXPECT_THAT(form.log, ElementsAre("Form.KeyDown 114 0", "Form.KeyDown 17 2", "Form.KeyDown 74 2",
                                    "Form.KeyPress 10"));
}

TEST_F(Input, AMenuShortcutWorksOnlyWhileTheMenuBarIsShown) {
  app.dispatch([&] {
    for (forms::Control* c : form.allControls()) {
      if (c->isFocusable()) c->setEnabled(false);
    }
  });
  clearLog();
  QTest::keyClick(keyTarget(), Qt::Key_F2);
  QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
  // The menu takes the key: no KeyDown, no character.
  EXPECT_THAT(form.log, ElementsAre("mnuNew.Click", "Form.KeyDown 17 2", "mnuSound.Click"));
  // Index 2 is mnuSound, after mnuNew and the separating line.
  EXPECT_TRUE(window().menuBar()->actions()[0]->menu()->actions()[2]->isChecked());

  // The other top menu is hidden from the start, so this empties the bar. The same keys now reach
  // the form: F2 as 113, and Ctrl+S as 83 followed by character 19.
  app.dispatch([&] { form.mnuFile.setVisible(false); });
  clearLog();
  QTest::keyClick(keyTarget(), Qt::Key_F2);
  QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_THAT(form.log, ElementsAre("Form.KeyDown 113 0", "Form.KeyDown 17 2", "Form.KeyDown 83 2",
                                    "Form.KeyPress 19"));
}

TEST_F(Input, TabMovesTheFocusInTabOrder) {
  click(150 + 300, 3300 + 200);
  QTest::keyClick(keyTarget(), Qt::Key_Tab);  // txtOff is disabled
  EXPECT_TRUE(form.cmdGo.hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), window().widgetFor(form.cmdGo));
  QTest::keyClick(keyTarget(), Qt::Key_Space);
  EXPECT_THAT(form.log, Contains("cmdGo.Click"));
}

TEST_F(Input, MenuItemsChosenFromTheBarRunThroughTheRunTime) {
  // The action is used again after the item is disabled, so the native menu has to update it in
  // place. Rebuilding the menu would leave this pointer dangling.
  QAction* sound = window().menuBar()->actions()[0]->menu()->actions()[2];
  sound->trigger();
  EXPECT_THAT(form.log, ElementsAre("mnuSound.Click"));
  EXPECT_TRUE(sound->isChecked());
  app.dispatch([&] { form.mnuSound.setEnabled(false); });
  sound->trigger();  // a disabled item does nothing even if Qt fires it
  EXPECT_THAT(form.log, ElementsAre("mnuSound.Click"));
}

TEST_F(Input, APopupMenuReturnsTheChosenItem) {
  // popupMenu() does not return until the menu is closed, so the choice has to be queued
  // beforehand. It runs from the menu's own event loop. A failed ASSERT leaves only this lambda,
  // not the test.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    menu->setActiveAction(menu->actions()[1]);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  app.dispatch([&] { form.popupMenu(form.mnuPop); });
  EXPECT_THAT(form.log, ElementsAre("popTwo.Click"));
}

// A right press opens the pop-up menu, which takes the release: once the
// menu is gone, the pointer's moves reach whatever lies under it again.
TEST_F(Input, AfterAPopupMenuMovesReachTheControlUnderThePointer) {
  form.imgBack.onMouseDown = [&](const forms::MouseEvent& e) {
    if (e.button == forms::mouse::right) form.popupMenu(form.mnuPop);
  };
  form.imgBack.onMouseMove = [&](const forms::MouseEvent&) { form.log.push_back("imgBack.Move"); };
  form.lblUnder.onMouseMove = [&](const forms::MouseEvent&) {
    form.log.push_back("lblUnder.Move");
  };
  // Both ways of closing the menu are tried, because each has to give the pointer back.
  for (bool choose : {false, true}) {
    SCOPED_TRACE(choose ? "an item chosen" : "closed with Escape");
    QTimer::singleShot(0, [choose] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      // The menu receives the release of the press that opened it. The point lies outside the
      // menu, so the release picks no item.
      QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(-10, -10));
      if (choose) menu->setActiveAction(menu->actions()[0]);
      QTest::keyClick(menu, choose ? Qt::Key_Return : Qt::Key_Escape);
    });
    auto [w, p] = target(6000, 2500);  // only the background picture lies here
    QTest::mousePress(w, Qt::RightButton, {}, p);
    // The press returns only once the queued step has closed the menu, so none may be open here.
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // Choosing an item has logged popOne.Click, which would spoil the comparison of the moves.
    clearLog();
    move(300, 300);
    move(6000, 2500);
    EXPECT_THAT(form.log, ElementsAre("lblUnder.Move", "imgBack.Move"));
  }
}

TEST_F(Input, PickingAListItemRaisesClickWithItsIndex) {
  auto* list = static_cast<QListWidget*>(window().widgetFor(form.lstItems));
  QRect second = list->visualItemRect(list->item(1));
  // An item's rectangle is measured in the viewport, so the click is sent there and not to the
  // list itself.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(form.lstItems.hasFocus());
  EXPECT_THAT(form.log, ElementsAre("lstItems.Click 1"));
  QTest::keyClick(keyTarget(), Qt::Key_Down);
  EXPECT_EQ(form.lstItems.listIndex(), 2);
}

TEST_F(Input, TheCloseBoxAsksTheRunTime) {
  bool asked = false;
  form.onUnload = [&](int& cancel) {
    asked = true;
    // A cancel value other than 0 keeps the form loaded and its window on screen.
    cancel = 1;
  };
  window().close();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(form.isLoaded());
  EXPECT_TRUE(window().isVisible());
  form.onUnload = nullptr;
  window().close();
  EXPECT_FALSE(form.isLoaded());
  // The second close goes through and the window is gone, so the check asks the renderer instead
  // of calling window() again.
  EXPECT_EQ(platform.renderer()->windowOf(form), nullptr);
}

TEST_F(Input, ADisabledWindowTakesNoInputButItsTimersTick) {
  app.dispatch([&] {
    form.setEnabled(false);
    form.tmrTick.setEnabled(true);
  });
  click(1800, 800);
  // F2 is the shortcut of mnuNew, so an empty log shows that menu shortcuts are off as well.
  QTest::keyClick(&window(), Qt::Key_F2);
  EXPECT_THAT(form.log, IsEmpty());
  EXPECT_FALSE(window().menuBar()->isEnabled());
  // Waiting runs the event loop for up to five seconds. Three ticks show that the timer repeats
  // and did not just fire once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.ticks >= 3; }, 5000));
}

TEST_F(Input, AFolderListOpensADoubleClickedFolderAndGoesBackUp) {
  std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "qt_dirs";
  // Leftovers of an earlier run would add rows and upset the count of 2, which is ".." plus
  // "fotos".
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "fotos" / "playa");
  std::vector<std::string> changes;
  form.dirTree.onChange = [&] { changes.push_back(form.dirTree.path().toUtf8()); };
  app.dispatch([&] { form.dirTree.setPath(forms::fromPath(root)); });
  auto* list = static_cast<QListWidget*>(window().widgetFor(form.dirTree));
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "..");
  EXPECT_EQ(list->item(1)->text(), "fotos");

  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                     list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(forms::toPath(form.dirTree.path()), root / "fotos");
  // The same native list is refilled for the new folder, with ".." still in row 0.
  EXPECT_EQ(list->item(1)->text(), "playa");
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                     list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(forms::toPath(form.dirTree.path()), root);
  // One change for setPath(), one for opening "fotos" and one for going back up.
  EXPECT_EQ(changes.size(), 3u);
  std::filesystem::remove_all(root);
}

TEST_F(Input, WindowlessControlsShowTheirTooltips) {
  QPoint at = px(1800, 800);
  QHelpEvent help(QEvent::ToolTip, at, client()->mapToGlobal(at));
  // The label has no widget of its own, so the help event goes to the client area, which must find
  // the control under the point.
  QApplication::sendEvent(client(), &help);
  EXPECT_EQ(QToolTip::text(), " Rojo ");
  QToolTip::hideText();
}

// Two windows shown one after the other, before the desktop has answered
// the first activation: the last one ends up active, and the two do not
// keep handing the activation back and forth.
TEST_F(Input, TwoWindowsShownTogetherSettleOnTheLastOne) {
  struct Side : forms::Form {
    using Form::Form;
    forms::TextBox box{*this, "box"};
    void design() override {
      setWidth(3000);
      setHeight(2000);
      box.move(120, 120, 2000, 300);
    }
  };
  Side first{app, "frmFirst"}, second{app, "frmSecond"};
  app.dispatch([&] { first.show(); });
  app.dispatch([&] { second.show(); });
  // Several rounds of events give late activations the chance to arrive and, if the windows were
  // to compete, to show it.
  for (int i = 0; i < 5; ++i)
    QCoreApplication::processEvents();
  EXPECT_EQ(app.activeForm(), &second);
  // Both forms are unloaded, and the events this leaves are handled, before the local objects go
  // out of scope.
  app.dispatch([&] {
    second.unload();
    first.unload();
  });
  QCoreApplication::processEvents();
}

TEST_F(Input, CtrlVPastesTheDesktopClipboardThroughKeyPress) {
  click(150 + 300, 3300 + 200);
  ASSERT_TRUE(form.txtName.hasFocus());
  QGuiApplication::clipboard()->setText(QString::fromUtf8("año"));
  clearLog();
  QTest::keyClick(keyTarget(), Qt::Key_V, Qt::ControlModifier);
  // Ctrl+V arrives as character 22, V being the 22nd letter, and the paste follows from it.
  // Pasting from the edit menu raises no KeyPress.
  EXPECT_THAT(form.log, Contains("txtName.KeyPress 22"));
  EXPECT_EQ(form.txtName.text(), "año");
  auto* line = static_cast<QLineEdit*>(window().widgetFor(form.txtName));
  EXPECT_EQ(line->text(), QString::fromUtf8("año"));
}
