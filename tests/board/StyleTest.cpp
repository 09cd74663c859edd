/*
 * Checks how the cell style and the opaque, white-letter and white-line settings become colours on
 * the board. Two tests go the whole way from a written settings file through loadBoard; two others
 * load the board first, then change game.v and run EstiloLoad alone. The last kind asks the rule
 * functions directly, without a board. The cycle colours expected are worked out here from kCycle,
 * not taken from the code under test.
 */
#include <string>

#include "LoadFixture.h"
#include "board/basExecute_Estilo.h"

using forms::BackStyle;
using forms::rgb;

namespace {

constexpr forms::Color kWhite = rgb(255, 255, 255), kBlack = rgb(0, 0, 0);

// The five-colour cycle of "Colores", cell by cell: it runs on across the
// row ends, so the rows begin red, blue and green.
const std::string kCycle =
    "ROYGBROYGBROYG"
    "BROYGBROYGBROY"
    "GBROYGBROYGBRO";

// B has no case of its own and falls to the default, so a mistyped letter in kCycle would pass as
// blue.
forms::Color cycleColour(char c) {
  switch (c) {
    case 'R':
      return rgb(255, 0, 0);
    case 'O':
      return rgb(255, 128, 0);
    case 'Y':
      return rgb(255, 255, 0);
    case 'G':
      return rgb(0, 255, 0);
    default:
      return rgb(0, 0, 255);
  }
}

// What a cell must look like once painted. The line colour is left out because it follows the
// white-line setting alone, whatever the style.
struct Look {
  bool cycle;  // the back colour comes from the cycle
  // Not compared when cycle is true; the style 2 row holds white only to fill the place.
  forms::Color back;
  BackStyle backStyle;
  forms::Color letter;
};

}  // namespace

TEST_F(LoadTest, EachStylePaintsAllFortyTwoCells) {
  struct Case {
    const char* style;
    bool opaque, whiteLetters, whiteLines;
    Look look;
  };
  // Only style 0 follows the opaque and white-letter settings, hence its four rows. Style 1 has
  // both switched on and still expects a transparent cell with a black letter; style 3 expects
  // white on opaque black with both off and with both on.
  const Case cases[] = {
      {"0", false, false, false, {false, kWhite, BackStyle::Transparent, kBlack}},
      {"0", true, false, false, {false, kWhite, BackStyle::Opaque, kBlack}},
      {"0", false, true, false, {false, kWhite, BackStyle::Transparent, kWhite}},
      {"0", true, true, true, {false, kWhite, BackStyle::Opaque, kWhite}},
      {"1", true, true, false, {false, kWhite, BackStyle::Transparent, kBlack}},
      {"2", false, true, false, {true, kWhite, BackStyle::Opaque, kBlack}},
      {"3", false, false, true, {false, kBlack, BackStyle::Opaque, kWhite}},
      {"3", true, true, false, {false, kBlack, BackStyle::Opaque, kWhite}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " opaque " << c.opaque << " white letters "
                 << c.whiteLetters << " white lines " << c.whiteLines);
    // A line only switches a flag on, so each case starts from a fresh state.
    game.v = trelvok::basVariables{};
    // The settings go in as text, 1 for on and 0 for off, so reading the file is tested along with
    // the painting.
    writeConf(confWith({{2, c.style},
                        {3, c.opaque ? "1" : "0"},
                        {4, c.whiteLetters ? "1" : "0"},
                        {5, c.whiteLines ? "1" : "0"}}));
    loadBoard();
    for (int i = 1; i <= 42; ++i) {
      SCOPED_TRACE(i);
      const forms::Label& cell = board.lblLetter(i);
      // Cells count from 1 and kCycle from 0: cell 15, the first of the second row, reads index
      // 14, a B, and must be blue.
      EXPECT_EQ(cell.backColor(),
                c.look.cycle ? cycleColour(kCycle[static_cast<std::size_t>(i - 1)]) : c.look.back);
      EXPECT_EQ(cell.backStyle(), c.look.backStyle);
      EXPECT_EQ(cell.foreColor(), c.look.letter);
      EXPECT_EQ(board.lnLetter(i).borderColor(), c.whiteLines ? kWhite : kBlack);
    }
  }
}

TEST_F(LoadTest, AStyleLeavesNothingOfThePreviousOne) {
  writeConf("");
  loadBoard();
  // The order matters: 2 leaves cycle colours on opaque cells and 3 leaves black ones with white
  // letters, so 1, coming last, has to set back colour, back style and letter colour itself.
  for (int style : {2, 3, 1}) {
    game.v.EstiloDiseno = style;
    driver.run([&] { trelvok::basExecute::EstiloLoad(game); });
  }
  driver.run([&] { trelvok::basExecute::EstiloLoad(game); });  // again: no change
  for (int i = 1; i <= 42; ++i) {
    EXPECT_EQ(board.lblLetter(i).backColor(), kWhite) << i;
    EXPECT_EQ(board.lblLetter(i).backStyle(), BackStyle::Transparent) << i;
    EXPECT_EQ(board.lblLetter(i).foreColor(), kBlack) << i;
  }
  // The style touches only colours: the cells stay hidden, without caption.
  EXPECT_FALSE(board.lblLetter(1).visible());
  EXPECT_EQ(board.lblLetter(1).caption(), "");
}

// White lines make the board blue in every style listed with them, white letters only when the
// style is not 3. So style 3 with white letters alone stays white, and adding white lines turns it
// blue.
TEST_F(LoadTest, TheBoardIsLightBlueWithWhiteLinesOrWhiteLettersOutsideNegro) {
  struct Case {
    const char* style;
    bool whiteLetters, whiteLines, blue;
  };
  const Case cases[] = {
      {"0", false, false, false}, {"0", true, false, true},   {"1", true, false, true},
      {"2", true, false, true},   {"3", true, false, false},  {"3", false, true, true},
      {"3", true, true, true},    {"2", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " white letters " << c.whiteLetters
                                    << " white lines " << c.whiteLines);
    game.v = trelvok::basVariables{};
    writeConf(
        confWith({{2, c.style}, {4, c.whiteLetters ? "1" : "0"}, {5, c.whiteLines ? "1" : "0"}}));
    loadBoard();
    EXPECT_EQ(board.backColor(), c.blue ? rgb(110, 160, 255) : kWhite);
    // The rule function must agree with what was painted.
    EXPECT_EQ(trelvok::ColorTablero(game.v), board.backColor());
  }
}

TEST(StyleRule, AStyleHeldAsTextCountsAsItsNumber) {
  trelvok::basVariables v;
  v.LetraBlanca = true;
  v.EstiloDiseno = "3";  // as the options window stores it
  // White letters would turn the board blue in styles 0 to 2, so false here shows that the text
  // was read as 3.
  EXPECT_FALSE(trelvok::TableroAzul(v));
  EXPECT_EQ(trelvok::EstiloDeCelda(v, 1).fondo, kBlack);
  v.EstiloDiseno = "2";
  EXPECT_TRUE(trelvok::TableroAzul(v));
  // Cell 5 is the B that ends the first run of the cycle.
  EXPECT_EQ(trelvok::EstiloDeCelda(v, 5).fondo, rgb(0, 0, 255));
}

TEST_F(LoadTest, AStyleOutsideTheFourOnlyRecoloursTheLines) {
  // Style 2 comes first because its cells are opaque and differ in colour, so a fall back to
  // another style would show.
  writeConf(confWith({{2, "2"}}));
  loadBoard();
  // A raw line 2 that the options window kept is none of the four styles.
  for (trelvok::Variant style :
       {trelvok::Variant("7"), trelvok::Variant(2.5), trelvok::Variant(-1)}) {
    SCOPED_TRACE(style.text().toUtf8());
    game.v.EstiloDiseno = style;
    game.v.LineaBlanca = true;
    driver.run([&] { trelvok::basExecute::EstiloLoad(game); });
    for (int i = 1; i <= 42; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(board.lblLetter(i).backColor(),
                cycleColour(kCycle[static_cast<std::size_t>(i - 1)]));
      EXPECT_EQ(board.lblLetter(i).backStyle(), BackStyle::Opaque);
      EXPECT_EQ(board.lblLetter(i).foreColor(), kBlack);
      EXPECT_EQ(board.lnLetter(i).borderColor(), kWhite);
    }
  }
}
