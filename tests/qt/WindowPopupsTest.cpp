// What a window has open over it (a text box's edit menu, a pop-up or menu
// bar menu, a drop-down list) closes when a timer hides or unloads the
// window: nothing is left on screen to act on a window that is gone.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QMenuBar>

#include "QtFixture.h"
#include "tests/support/PopupPick.h"

using testing::Contains;
using testing::Not;

namespace {

// A window that stays loaded, unseen: the program goes on while the
// controls window unloads.
class Keeper : public forms::Form {
 public:
  explicit Keeper(forms::App& app) : Form(app, "frmKeeper") {}

 protected:
  void design() override {}
};

struct WindowPopups : QtFixture {
  Keeper keeper{app};

  void SetUp() override {
    QtFixture::SetUp();
    app.dispatch([&] { keeper.load(); });
  }
};

}  // namespace

TEST_F(WindowPopups, CloseWithTheirWindowWhenATimerHidesOrUnloadsIt) {
  QGuiApplication::clipboard()->setText("zz");
  struct Opener {
    const char* what;
    std::function<void()> open;
    QString pick;  // the item that would act on the window
  };
  const Opener openers[] = {
      {"edit menu", [&] { click(150 + 300, 3300 + 200, Qt::RightButton); }, "Pegar"},
      {"pop-up menu", [&] { app.dispatch([&] { form.popupMenu(form.mnuPop); }); }, "Uno"},
      {"menu bar menu",
       [&] {
         QMenuBar* bar = window().menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {},
                           bar->actionGeometry(bar->actions()[0]).center());
       },
       "Nuevo juego"},
      {"drop-down list", [&] { click(150 + 1200, 4500 + 180); }, ""},
  };
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"hide", [&] { form.hide(); }},
      {"unload", [&] { form.unload(); }},
  };
  for (const Opener& opener : openers) {
    for (const auto& [how, close] : closings) {
      SCOPED_TRACE(std::string(opener.what) + ", " + how);
      app.dispatch([&] { form.show(); });
      clearLog();
      // The window goes by itself, at the first tick that finds it open.
      form.tmrTick.onTimer = [&] {
        if (!popupShown()) return;
        form.tmrTick.setEnabled(false);
        close();
      };
      app.dispatch([&] { form.tmrTick.setEnabled(true); });

      PopupOutcome outcome = openUntilGone(
          opener.open, [&] { return !form.visible(); }, opener.pick);
      EXPECT_TRUE(outcome.opened);
      EXPECT_FALSE(outcome.leftOpen);
      EXPECT_FALSE(popupShown());
      EXPECT_EQ(form.txtName.text(), "");
      EXPECT_THAT(form.log, Not(Contains("popOne.Click")));
      EXPECT_THAT(form.log, Not(Contains("mnuNew.Click")));
    }
  }
}
