/*
 * Checks how windows load, show, lose and regain the focus, and unload, and when the program ends.
 * Each test makes its own driver and windows, because the number of open windows decides whether
 * the program goes on. Steps inside one driver.run count as one handler, and the end of the
 * program is decided after it, not at the unload itself. Several tests therefore put steps
 * together or apart on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "FixtureForm.h"
#include "forms/headless/Driver.h"

using forms::Text;
using forms::headless::Driver;
using testing::ElementsAre;

TEST(Lifecycle, EachLoadRestoresTheDesignStateAndKeepsWindowVariables) {
  Driver driver;
  FixtureForm form{driver.app()};
  // Without a second open window, unloading form would close the last one and end the program
  // before it could be shown again.
  FixtureForm other{driver.app(), "frmOther"};  // keeps the program alive
  driver.run([&] { other.show(); });
  driver.run([&] {
    form.show();
    form.lblOpaque.setCaption("changed");
    form.lblOpaque.setBackColor(forms::rgb(1, 2, 3));
    form.txtName.setText("abc");
    form.mnuNew.setChecked(true);
    form.lstItems.addItem("one");
    form.tmrFast.setEnabled(true);
    form.setCaption("Other");
  });
  EXPECT_EQ(form.loads, 1);
  driver.run([&] { form.unload(); });
  EXPECT_FALSE(form.isLoaded());
  driver.run([&] { form.show(); });
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(form.lblOpaque.caption(), Text("opaque"));
  // design() never sets this colour, so a load must first restore the defaults and not just run
  // design() again. The same holds for the list items and the check mark.
  EXPECT_EQ(form.lblOpaque.backColor(), forms::rgb(236, 233, 216));
  EXPECT_EQ(form.txtName.text(), Text(""));
  EXPECT_FALSE(form.mnuNew.checked());
  EXPECT_EQ(form.lstItems.listCount(), 0);
  EXPECT_FALSE(form.tmrFast.enabled());
  EXPECT_EQ(form.caption(), Text("Fixture"));
}

TEST(Lifecycle, AnUnloadMayBeCancelled) {
  Driver driver;
  FixtureForm form{driver.app()};
  driver.run([&] { form.show(); });
  form.refuseUnload = true;
  driver.closeBox(form);
  EXPECT_TRUE(form.isLoaded());
  EXPECT_TRUE(form.visible());
  form.refuseUnload = false;
  driver.closeBox(form);
  EXPECT_FALSE(form.isLoaded());
  // One Load and one GotFocus but two Unloads: the refused attempt ran the handler and neither
  // reloaded the window nor moved its focus.
  EXPECT_THAT(form.log, ElementsAre("Load", "txtName.GotFocus", "Unload", "Unload"));
}

TEST(Lifecycle, TheProgramEndsWhenTheLastWindowCloses) {
  Driver driver;
  FixtureForm first{driver.app(), "frmFirst"};
  FixtureForm second{driver.app(), "frmSecond"};
  driver.run([&] { first.show(); });
  // Closing one window and opening another in the same handler goes on.
  driver.run([&] {
    // For a moment no window is open, but the program does not end before the handler is done.
    first.unload();
    second.show();
  });
  EXPECT_FALSE(driver.app().ended());
  driver.closeBox(second);
  EXPECT_TRUE(driver.app().ended());
}

TEST(Lifecycle, ShowingCentresAndFocusesTheFirstControlInTabOrder) {
  Driver driver;
  driver.app().setScreenSize(1920 * 15, 1080 * 15);
  struct Centred : FixtureForm {
    using FixtureForm::FixtureForm;
    // The base version runs first, so that the values set after it are the ones that last.
    void design() override {
      FixtureForm::design();
      setCentred(true);
      // An index below the others puts cmdGo ahead of txtName, which is otherwise first.
      cmdGo.setTabIndex(-1);
    }
  } form{driver.app()};
  driver.run([&] { form.show(); });
  // The screen is 1920 * 15 = 28800 units wide, so the left edge is at 11400; in the same way the
  // top is at 6100.
  EXPECT_EQ(form.left(), (28800 - 6000) / 2);
  EXPECT_EQ(form.top(), (16200 - 4000) / 2);
  EXPECT_TRUE(form.cmdGo.hasFocus());
  EXPECT_TRUE(form.isActive());
}

TEST(Lifecycle, TheClientAreaLeavesRoomForTheWindowFrame) {
  Driver driver;
  FixtureForm form{driver.app()};
  driver.run([&] {
    form.show();
    form.setHeight(5655);
  });
  // The frame takes 5655 - 4920 = 735 units. Without the menu bar it takes 435, so the bar
  // accounts for 300.
  EXPECT_EQ(form.clientHeight(), 4920);  // caption, menu bar and borders
  // mnuPop is hidden by design, so with mnuFile gone the bar has nothing left to show.
  driver.run([&] { form.mnuFile.setVisible(false); });
  EXPECT_EQ(form.clientHeight(), 5220);
  EXPECT_EQ(form.clientWidth(), 6000 - 90);
  driver.run([&] { form.setSizing(forms::FormSizing::ClientSize); });
  // With this sizing the height that was set is the client height, and nothing is taken off.
  EXPECT_EQ(form.clientHeight(), 5655);
}

TEST(Lifecycle, AWindowShownOverAnotherIsOwnedByItUntilItUnloads) {
  Driver driver;
  FixtureForm board{driver.app(), "frmBoard"};
  FixtureForm dialog{driver.app(), "frmDialog"};
  FixtureForm other{driver.app(), "frmOther"};
  driver.run([&] {
    board.show();
    other.show();
    dialog.show(board);
  });
  EXPECT_EQ(dialog.owner(), &board);
  EXPECT_EQ(driver.app().activeForm(), &dialog);
  // A new owner is ignored while the window is in view; only unloading clears the old one.
  driver.run([&] { dialog.show(other); });  // in view: it keeps its owner
  EXPECT_EQ(dialog.owner(), &board);
  driver.run([&] { dialog.unload(); });
  EXPECT_EQ(dialog.owner(), nullptr);
  driver.run([&] { dialog.show(); });
  EXPECT_EQ(dialog.owner(), nullptr);
  EXPECT_EQ(board.owner(), nullptr);
}

// A dialog over a disabled window closes: the window comes back with the
// focus where it was, or on the first control that can take it, or on the
// window itself when none can.
TEST(Lifecycle, AWindowActivatedAgainGetsItsFocusBack) {
  Driver driver;
  FixtureForm owner{driver.app()}, dialog{driver.app(), "frmDialog"};
  driver.run([&] { owner.show(); });
  driver.run([&] { owner.cmdGo.setFocus(); });
  struct Case {
    const char* how;
    std::function<void()> whileAway;
    forms::Control* focused;
  };
  // The cases build on each other: nothing shows a hidden control again, so their order matters.
  const Case cases[] = {
      {"unchanged", [] {}, &owner.cmdGo},
      {"its control hidden", [&] { owner.cmdGo.setVisible(false); }, &owner.txtName},
      {"no control left",
       [&] {
         for (forms::Control* c : owner.allControls())
           c->setVisible(false);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    driver.run([&] {
      dialog.show();
      owner.setEnabled(false);
    });
    driver.run(c.whileAway);
    driver.run([&] {
      // The owner is enabled before the dialog goes, so it can become active again at once.
      owner.setEnabled(true);
      dialog.unload();
    });
    EXPECT_TRUE(owner.isActive());
    EXPECT_EQ(driver.app().focusedControl(), c.focused);
    EXPECT_EQ(owner.activeControl(), c.focused);
  }
  owner.log.clear();
  // The last case left every control hidden, so the key goes to the window itself.
  driver.type("x");
  EXPECT_THAT(owner.log, testing::Contains("Form.KeyPress 120"));
}
