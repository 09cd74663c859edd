/*
 * Checks the rows of the options window: which images can be ticked together, what the style,
 * theme and name boxes accept, and how the page markers follow the pointer. A test prepares the
 * configuration file, opens the window from the start menu, brings up a page, acts through the
 * driver and reads back ticks, box texts and messages. The page has to be chosen before a control
 * on it is clicked or hovered. The message log lives on between cases, so tests that expect
 * messages clear it.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "OptionsFixture.h"

namespace {

const char* const kFreeStyleOnly =
    "Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre.";
const char* const kNoMoreStyles = "No existen más estilos en los diseños.";
const char* const kNoMoreThemes = "No existen más temas para jugar.";

// Pages of the check images, to show an image before clicking it.
int pageOf(int image) {
  // Image 10, the hard countdown, sits on the first page with images 0 to 2, out of numeric order;
  // 6 gives page 1 and 9 gives page 2.
  if (image <= 2 || image == 10) return 0;
  return image <= 6 ? 1 : 2;
}

// The lambdas of the marker test run in a class derived from this one, and C++ does not let them
// reach protected members through an OptionsRowsTest&. Naming driver and options again as public
// is what makes those accesses compile.
class OptionsRowsTest : public OptionsTest {
 public:
  using OptionsTest::driver;
  using OptionsTest::options;

 protected:
  void openOn(std::vector<std::string> lines) {
    writeLines(lines);
    open();
  }
  void clickImage(int i) {
    choosePage(pageOf(i));
    driver.click(options.imgChk(i));
  }
};

// The clicks are made in order, and the set is the complete state expected after the last one.
// With {0, 1, 0, 0}, points and survival go on, both go off, and points comes back alone, leaving
// {0}.
struct Clicks {
  const char* name;
  std::vector<int> clicks;
  std::set<int> ticked;
};

TEST_F(OptionsRowsTest, SurvivalNeedsPointsAndTheHardCountdownNeedsTheCountdown) {
  const Clicks cases[] = {
      {"survival alone", {1}, {}},
      {"points, then survival", {0, 1}, {0, 1}},
      {"points off again takes survival with it", {0, 1, 0}, {}},
      {"points back on leaves survival off", {0, 1, 0, 0}, {0}},
      {"hard countdown alone", {10}, {}},
      {"countdown, then hard", {2, 10}, {2, 10}},
      {"countdown off takes hard with it", {2, 10, 2}, {}},
  };
  std::vector<std::string> lines = savedLines();
  // savedLines() has "1" here, which ticks image 7. Clearing it starts the cases from an empty
  // set.
  lines[7] = "0";
  for (const Clicks& c : cases) {
    SCOPED_TRACE(c.name);
    openOn(lines);
    for (int i : c.clicks)
      clickImage(i);
    EXPECT_EQ(ticked(), c.ticked);
    driver.closeBox(options);
  }
  // A click that the rules refuse is dropped silently here, unlike shading and white letters,
  // which answer with a message.
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(OptionsRowsTest, TheFirstClickOnAnyImageAppliesTheRulesToWhatTheFileTicked) {
  std::vector<std::string> lines = savedLines();
  lines[12] = "1";  // survival without points
  // One line holds both countdown rows: "2" ticks image 2 and image 10 together.
  lines[13] = "2";
  openOn(lines);
  EXPECT_EQ(ticked(), (std::set<int>{1, 2, 7, 10}));
  // Image 8 has nothing to do with survival, yet clicking it runs the rules over the whole window
  // and unticks image 1, since points is off.
  clickImage(8);
  EXPECT_EQ(ticked(), (std::set<int>{2, 7, 8, 10}));
}

TEST_F(OptionsRowsTest, ShadingAndWhiteLettersAreFreeOnlyInTheFreeStyle) {
  std::vector<std::string> lines = savedLines();
  lines[2] = "1";
  openOn(lines);
  for (const char* style : {"1", ""}) {
    SCOPED_TRACE(style);
    // The rule goes by what the style box holds, not by the style in the file, which stays "1"
    // throughout. An empty box does not count as the free style.
    setBox(0, style);
    driver.messages().clearLog();
    clickImage(3);
    clickImage(4);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{kFreeStyleOnly, kFreeStyleOnly}));
    EXPECT_EQ(driver.messages().shown()[0].icon, forms::MsgIcon::Exclamation);
    EXPECT_EQ(ticked(), (std::set<int>{7}));
  }
  setBox(0, "0");
  clickImage(3);
  EXPECT_EQ(ticked(), (std::set<int>{3, 7}));
}

struct StyleCase {
  const char* typed;
  std::vector<std::string> messages;
  const char* box;
  std::set<int> ticked;  // of shading (3) and white letters (4)
};

TEST_F(OptionsRowsTest, TheStyleBoxSetsShadingAndWhiteLetters) {
  const StyleCase cases[] = {
      {"2", {}, "2", {3}},
      {"3", {}, "3", {3, 4}},
      {"1", {}, "1", {}},
      {"0", {}, "0", {4}},  // the free style keeps what was there
      {"7", {kNoMoreStyles}, "3", {3, 4}},
      {"x", {kNoMoreStyles}, "3", {3, 4}},
  };
  std::vector<std::string> lines = savedLines();
  // White letters start ticked, so the cases can tell keeping from setting: "0" leaves {4}, "1"
  // clears it, and "2" swaps it for shading.
  lines[4] = "1";
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.typed);
    openOn(lines);
    choosePage(1);
    // Empties the box so that the typed key becomes its whole text. A refused key falls back to
    // the last style, 3, and brings that style's switches with it.
    setBox(0, "");
    driver.click(options.txtChk(0));
    driver.messages().clearLog();
    driver.type(c.typed);
    EXPECT_EQ(shownMessages(), c.messages);
    EXPECT_EQ(box(0), c.box);
    std::set<int> pair;
    for (int i : {3, 4}) {
      if (options.isTicked(i)) pair.insert(i);
    }
    EXPECT_EQ(pair, c.ticked);
    driver.closeBox(options);
  }
}

struct ThemeCase {
  const char* typed;
  std::vector<std::string> messages;
  const char* box;
};

TEST_F(OptionsRowsTest, TheThemeBoxStopsAtTheLastTheme) {
  const ThemeCase cases[] = {
      {"30", {kNoMoreThemes}, "23"},  // the message comes with the second key
      {"23", {}, "23"},
      {"24", {kNoMoreThemes}, "23"},
      {"0", {}, "0"},
  };
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(c.typed);
    openOn(savedLines());
    choosePage(2);
    setBox(1, "");
    driver.click(options.txtChk(1));
    // Keys go in one at a time to show that the first never raises the message: "3" passes, then
    // "30" exceeds 23 and is replaced by it. For "0" the second part is empty and types nothing.
    driver.type(forms::Text(c.typed).substr(0, 1));
    EXPECT_TRUE(driver.messages().shown().empty());
    driver.type(forms::Text(c.typed).substr(1));
    EXPECT_EQ(shownMessages(), c.messages);
    EXPECT_EQ(box(1), c.box);
    driver.closeBox(options);
    driver.messages().clearLog();
  }
}

TEST_F(OptionsRowsTest, TheNameBoxOffersTheDefaultNameForTypingOver) {
  std::vector<std::string> lines = savedLines();
  lines[14] = "JUGADOR 1";
  openOn(lines);
  choosePage(0);
  driver.click(options.txtChk(2));
  EXPECT_EQ(box(2), "");
  // Moving the focus away while the box is still empty puts the default name back.
  driver.run([&] { options.lstOptions.setFocus(); });
  EXPECT_EQ(box(2), "JUGADOR 1");
  driver.closeBox(options);

  std::filesystem::remove(game.configFile);
  open();  // the design text "JUGADOR" is a name like any other
  choosePage(0);
  driver.click(options.txtChk(2));
  EXPECT_EQ(box(2), "JUGADOR");
}

struct MarkerCase {
  const char* over;
  int page;
  std::function<void(OptionsRowsTest&)> point;
  int marker;  // 1..3
  int top;
};

TEST_F(OptionsRowsTest, EachPageMarkerFollowsThePointerToItsRow) {
  // Turns a function that picks a control into one that hovers over it. The pickers return auto&
  // so that they hand back the window's own control and not a copy.
  auto over = [](auto control) {
    return [control](OptionsRowsTest& t) { t.driver.hover(control(t.options)); };
  };
  const MarkerCase cases[] = {
      {"survival", 0, over([](auto& o) -> auto& { return o.imgChk(1); }), 1, 600},
      {"hard countdown", 0, over([](auto& o) -> auto& { return o.imgChk(10); }), 1, 1800},
      // The name row's label shows right of the name box.
      {"name row", 0,
       [](OptionsRowsTest& t) { t.driver.moveTo(t.options, 1920 + 4600, 120 + 2650); }, 1, 2400},
      {"name box", 0, over([](auto& o) -> auto& { return o.txtChk(2); }), 1, 0},
      {"real size", 1, over([](auto& o) -> auto& { return o.imgChk(6); }), 2, 2400},
      {"animation", 2, over([](auto& o) -> auto& { return o.imgChk(9); }), 3, 1200},
      {"theme box", 2, over([](auto& o) -> auto& { return o.txtChk(1); }), 3, 1800},
      {"theme caption", 2, over([](auto& o) -> auto& { return o.lblOpts(11); }), 3, 0},
  };
  open();
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.over);
    forms::Label* markers[] = {&options.lblG1, &options.lblG2, &options.lblG3};
    // Puts the markers back to 0 so that no position left by an earlier case can pass. An expected
    // top of 0 therefore means that pointing there must not move the marker.
    for (forms::Label* marker : markers)
      driver.run([&] { marker->setTop(0); });
    choosePage(c.page);
    c.point(*this);
    EXPECT_EQ(markers[c.marker - 1]->top(), c.top);
  }
}

}  // namespace
