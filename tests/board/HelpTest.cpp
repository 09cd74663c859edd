/*
 * Checks the help commands through the driver's simulated desktop, which the tests set up
 * beforehand (network state, whether opening succeeds, what happens while the About box is open)
 * and which records the pages opened and the boxes shown. Commands arrive by menu click or by F1,
 * and F1 is tried with the menu bar both shown and hidden.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace key = forms::key;

namespace {

struct Help : BoardTest {
  void SetUp() override { openBoard(); }
  // F1 as the menu bar takes it, or with the bar hidden as the main
  // button takes it while it holds the focus.
  void pressF1(bool barHidden) {
    // Click only while the caption still offers to hide the bar, so a repeated call does not click
    // the entry again.
    if (barHidden && board.Pop1.caption() == "Ocultar barra de menús") {
      driver.clickMenu(board, "Pop1");
    }
    if (barHidden) driver.run([&] { board.cmdGame.setFocus(); });
    driver.press(key::f1);
  }
};

}  // namespace

TEST_F(Help, WithoutANetworkF1ShowsTheMessageAndOpensNothing) {
  driver.desktop().networkAlive = false;
  // The shown bar comes first because pressF1 hides it and does not bring it back.
  for (bool barHidden : {false, true}) {
    // Without this the second pass would also count the first pass's message.
    driver.messages().clearLog();
    pressF1(barHidden);
    const std::string what = barHidden ? "bar hidden" : "bar shown";
    ASSERT_EQ(driver.messages().shown().size(), 1u) << what;
    const forms::MessageRequest& box = driver.messages().shown()[0];
    EXPECT_EQ(box.text, "Se requiere una conexión a Internet, intente más tarde.") << what;
    EXPECT_EQ(box.icon, forms::MsgIcon::Information) << what;
    EXPECT_EQ(box.buttons, forms::MsgButtons::Ok) << what;
    EXPECT_EQ(box.caption, "Trelvok Zafrine") << what;
  }
  EXPECT_TRUE(driver.desktop().opened.empty());
}

TEST_F(Help, WithANetworkTheHelpPageOpensFromTheMenuAndFromF1) {
  driver.clickMenu(board, "mnuHelpAyuda");
  pressF1(false);
  pressF1(true);
  ASSERT_EQ(driver.desktop().opened.size(), 3u);
  for (const forms::Text& url : driver.desktop().opened) {
    EXPECT_EQ(url, trelvok::frmTvkZf::kPaginaAyuda);
  }
  // Comparing with the constant alone would accept whatever it held, so its two ends are checked
  // separately.
  const std::string address = trelvok::frmTvkZf::kPaginaAyuda;
  EXPECT_TRUE(address.starts_with("https://")) << address;
  EXPECT_TRUE(address.ends_with("/trvok-zf-help.html")) << address;
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(Help, ABrowserThatCannotOpenEndsTheCommandSilently) {
  driver.desktop().openSucceeds = false;
  driver.clickMenu(board, "mnuHelpAyuda");
  // The attempt is recorded even though it fails, which shows that the command got as far as the
  // browser.
  EXPECT_EQ(driver.desktop().opened.size(), 1u);
  EXPECT_TRUE(driver.messages().shown().empty());
  EXPECT_TRUE(board.enabled());
  EXPECT_TRUE(board.isLoaded());
}

TEST_F(Help, TheAboutBoxShowsTitleMakerVersionAndTheWindowIcon) {
  driver.clickMenu(board, "mnuHelpAbout");
  ASSERT_EQ(driver.desktop().abouts.size(), 1u);
  const forms::AboutInfo& about = driver.desktop().abouts[0];
  EXPECT_EQ(about.title, "Trelvok Zafrine");
  EXPECT_EQ(about.text, "ONDRIX\r\nTrelvok Zafrine: Versión 4.7");
  // Two empty icons would also compare equal, so this rules that out first.
  EXPECT_FALSE(about.icon.empty());
  EXPECT_EQ(about.icon, board.icon());
  EXPECT_TRUE(driver.desktop().opened.empty());
}

// The About box is modal, but the board's timers go on behind it: the
// animated status text keeps moving (and so would the countdown).
TEST_F(Help, TheStatusTextGoesOnMovingWhileTheAboutBoxIsOpen) {
  driver.clickMenu(board, "mnuMenuTime");
  driver.advance(500);
  ASSERT_EQ(board.lblGame.caption(), "NUEVO JUEGO");
  std::vector<std::string> shown;
  // The callback runs while the box is open, so time advances inside the clickMenu call below. If
  // it did not run, shown would stay empty and the last check would fail.
  driver.desktop().whileAboutOpen = [&] {
    for (int i = 0; i < 2; ++i) {
      driver.advance(500);
      shown.push_back(board.lblGame.caption().toUtf8());
    }
  };
  driver.clickMenu(board, "mnuHelpAbout");
  // The plain caption was seen 500 ms after the menu click; the two further steps of 500 ms add
  // one ">" each.
  EXPECT_EQ(shown, (std::vector<std::string>{"NUEVO JUEGO >", "NUEVO JUEGO >>"}));
}
