/*
 * Checks when timers tick, using a clock that moves only when a test moves it. advance moves the
 * time on and lets due ticks run, skip stands for a handler that keeps the thread busy, and
 * advance(0) delivers what is already due. Ticks land in the form's log, where their number and
 * order are read. They run between handlers or inside a modal loop such as a message box, but not
 * in the middle of an ordinary handler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureForm.h"
#include "forms/headless/Driver.h"

using forms::headless::Driver;
using testing::ElementsAre;

namespace {

struct Timers : testing::Test {
  Driver driver;
  FixtureForm form{driver.app()};
  void SetUp() override {
    driver.run([&] { form.show(); });
    form.log.clear();
  }
  long count(const std::string& what) const {
    return std::count(form.log.begin(), form.log.end(), what);
  }
};

}  // namespace

TEST_F(Timers, TickEveryIntervalInOrderOfDueTime) {
  driver.run([&] {
    form.tmrSlow.setEnabled(true);
    form.tmrFast.setEnabled(true);
  });
  driver.advance(50);
  // Ticks fall at 10, 20, 30, 40 and 50 ms, so entries 0 to 3 are fast ones and the next two
  // belong to 50 ms.
  EXPECT_EQ(count("tmrFast"), 5);
  EXPECT_EQ(count("tmrSlow"), 1);
  // At 50 ms both are due: the one started first ticks first.
  EXPECT_EQ(form.log[4], "tmrSlow");
  EXPECT_EQ(form.log[5], "tmrFast");
}

TEST_F(Timers, EnablingStartsAFreshIntervalAndDisablingStops) {
  driver.run([&] { form.tmrSlow.setEnabled(true); });
  driver.advance(40);
  // Setting the value it already has still restarts the wait: the tick moves from 50 ms to 40 + 50
  // = 90 ms.
  driver.run([&] { form.tmrSlow.setInterval(50); });  // restarts the interval
  driver.advance(40);
  // The clock is at 80 ms, ten short of the new due time.
  EXPECT_EQ(count("tmrSlow"), 0);
  driver.advance(10);
  EXPECT_EQ(count("tmrSlow"), 1);
  driver.run([&] { form.tmrSlow.setEnabled(false); });
  driver.advance(500);
  EXPECT_EQ(count("tmrSlow"), 1);
}

TEST_F(Timers, TicksDoNotPileUpWhileTheThreadIsBusy) {
  driver.run([&] { form.tmrFast.setEnabled(true); });
  form.cmdGo.onClick = [&] { driver.skip(1000); };  // a handler that holds the thread for 1 s
  driver.click(form.cmdGo);
  driver.advance(0);
  // A hundred intervals went by, but only one tick is delivered, and the next comes a full
  // interval later.
  EXPECT_EQ(count("tmrFast"), 1);
  driver.advance(10);
  EXPECT_EQ(count("tmrFast"), 2);
}

TEST_F(Timers, NeverTickInsideARunningHandler) {
  driver.run([&] { form.tmrFast.setEnabled(true); });
  // Replaces the fixture's own Click handler, so no Change is logged here.
  form.cmdGo.onClick = [&] {
    driver.advance(100);  // the clock moves, but the handler still runs
    form.log.push_back("click end");
  };
  driver.click(form.cmdGo);
  EXPECT_EQ(count("tmrFast"), 0);
  driver.advance(0);
  EXPECT_EQ(form.log.back(), "tmrFast");
}

TEST_F(Timers, TicksGoOnWhileAMessageBoxIsOpen) {
  driver.run([&] { form.tmrFast.setEnabled(true); });
  // Runs while the box is open, so the 30 ms pass inside msgBox and give three ticks before the
  // answer.
  driver.messages().answerWith([&](const forms::MessageRequest&) {
    driver.advance(30);
    return forms::MsgAnswer::Yes;
  });
  form.cmdGo.onClick = [&] {
    auto answer =
        driver.app().msgBox("¿Seguro?", forms::MsgIcon::Question, forms::MsgButtons::YesNo);
    form.log.push_back(answer == forms::MsgAnswer::Yes ? "yes" : "no");
  };
  driver.click(form.cmdGo);
  EXPECT_THAT(form.log, ElementsAre("txtName.LostFocus", "cmdGo.GotFocus", "tmrFast", "tmrFast",
                                    "tmrFast", "yes"));
  // The call passes no caption, so the box shows the default one.
  EXPECT_EQ(driver.messages().shown().back().caption, forms::Text("Trelvok Zafrine"));
}

// The About box and a pop-up menu are modal loops like a message box: the
// timers tick while they are open, and the handler that opened them goes
// on afterwards.
TEST_F(Timers, TicksGoOnUnderTheAboutBoxAndAPopupMenu) {
  struct Chooser : forms::Observer {
    std::function<void()> whileOpen;
    forms::Menu* choosePopupItem(forms::Form&, forms::Menu&) override {
      whileOpen();
      // No item is chosen, so no menu Click gets into the log.
      return nullptr;
    }
  } chooser;
  chooser.whileOpen = [&] { driver.advance(30); };
  driver.desktop().whileAboutOpen = [&] { driver.advance(30); };
  driver.app().setObserver(&chooser);
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"About box", [&] { driver.app().services().desktop->showAbout({}); }},
      {"pop-up menu", [&] { form.popupMenu(form.mnuPop); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Switched on afresh for each case and off at its end, so the interval starts at zero and 30
    // ms give exactly three ticks.
    driver.run([&] { form.tmrFast.setEnabled(true); });
    form.log.clear();
    form.cmdGo.onClick = [&] {
      c.open();
      form.log.push_back("closed");
    };
    driver.click(form.cmdGo);
    // Only the first case moves the focus to cmdGo; without these entries both logs are the same.
    std::erase_if(form.log,
                  [](const std::string& e) { return e.find("Focus") != std::string::npos; });
    EXPECT_THAT(form.log, ElementsAre("tmrFast", "tmrFast", "tmrFast", "closed"));
    driver.run([&] { form.tmrFast.setEnabled(false); });
  }
  // chooser is a local object, so it is detached before it goes out of scope.
  driver.app().setObserver(nullptr);
}

TEST_F(Timers, ADisabledWindowsTimersTickAndAnUnloadedWindowsStop) {
  driver.run([&] {
    form.tmrFast.setEnabled(true);
    // Disabling the window stops input, not time: 20 ms still give two ticks.
    form.setEnabled(false);
  });
  driver.advance(20);
  EXPECT_EQ(count("tmrFast"), 2);
  driver.run([&] { form.unload(); });
  driver.advance(100);
  EXPECT_EQ(count("tmrFast"), 2);
}
