/*
 * Checks what saving from the options window puts in the settings and in the configuration file.
 * There are two ways to save: the first three pages store their rows in both places, while the raw
 * page, number 3, writes its list of lines to the file and leaves the settings alone. The page
 * showing when save() is called decides between them, so a test chooses that page last. A save
 * closes the window and gives the start menu back, even when writing fails.
 */
#include <string>
#include <vector>

#include "OptionsFixture.h"
#include "board/ConfFile.h"
#include "board/basExecute.h"

using forms::Text;
using forms::Variant;

namespace {

const char* const kCannotSave = "No se pudo guardar, intente más tarde.";

class OptionsSaveTest : public OptionsTest {
 protected:
  // Goes through the program's own reader, for checks on single lines; tests that need the exact
  // bytes use fileBytes().
  std::vector<std::string> savedFile() {
    std::vector<std::string> lines;
    for (const Text& line : trelvok::readConfFile(game.configFile).lines)
      lines.push_back(line.toUtf8());
    return lines;
  }
  // Reads the raw page's list as it stands, with edits that have not been saved yet.
  std::vector<std::string> rawLines() {
    std::vector<std::string> lines;
    for (const Text& line : options.List1.items())
      lines.push_back(line.toUtf8());
    return lines;
  }
  void expectClosedOverTheMenu() {
    EXPECT_FALSE(options.isLoaded());
    EXPECT_TRUE(menu.enabled());
  }
};

TEST_F(OptionsSaveTest, TheRowsOfTheFirstThreePagesGoIntoTheSettingsAndTheFile) {
  std::vector<std::string> lines = savedLines();
  lines[0] = "/fotos/playa.jpg";
  lines[15] = "1";
  writeLines(lines);
  game.v.Animacion = true;  // on in memory, unticked on its row
  open();
  choosePage(0);
  // The order matters: survival (1) is accepted only after points (0), and the hard countdown (10)
  // only after the countdown (2).
  for (int i : {0, 1, 2, 10})
    driver.click(options.imgChk(i));
  // The three boxes are left empty to show what each falls back to: the name to "JUGADOR 1", the
  // style to 0 and the theme to 0.
  setBox(2, "");
  choosePage(1);
  setBox(0, "");
  driver.click(options.imgChk(5));
  choosePage(2);
  setBox(1, "");
  // Saving from page 2 also stores what was changed on pages 0 and 1.
  save();

  expectClosedOverTheMenu();
  EXPECT_TRUE(driver.messages().shown().empty());
  const auto& v = game.v;
  EXPECT_EQ(v.Contratiempo, Variant(2));
  EXPECT_TRUE(v.Supervivencia);
  EXPECT_FALSE(v.Animacion.isTrue());
  EXPECT_EQ(v.EstiloDiseno, Variant(0));
  EXPECT_EQ(v.NumTema, Variant(0));
  EXPECT_EQ(v.NombreSolo, Variant("JUGADOR 1"));
  // The background and the hidden menu bar, which have no rows, are kept.
  EXPECT_EQ(savedFile(),
            (std::vector<std::string>{"/fotos/playa.jpg", "", "0", "0", "0", "1", "0", "1", "0",
                                      "0", "0", "1", "1", "2", "JUGADOR 1", "1"}));
}

struct ThemeText {
  const char* box;
  int theme;
};

// Only whole numbers from 0 to the last theme reach the theme number; other
// numbers would select no phrase, so they mean the hidden random theme.
TEST_F(OptionsSaveTest, TheThemeBoxIsSavedAsAThemeNumber) {
  // Leading spaces are skipped and text after the number is dropped, so "7abc" gives 7, but "2.5"
  // is not cut down to 2: it gives 0.
  const ThemeText cases[] = {{"7", 7},   {"7abc", 7}, {" 12", 12}, {"-1", 0},
                             {"2.5", 0}, {"abc", 0},  {"23", 23}};
  for (const ThemeText& c : cases) {
    SCOPED_TRACE(c.box);
    writeLines(savedLines());
    open();
    setBox(1, c.box);
    save();
    EXPECT_EQ(game.v.NumTema, Variant(c.theme));
    EXPECT_EQ(savedFile()[10], std::to_string(c.theme));
  }
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(OptionsSaveTest, ARawSaveWithoutAnEditWritesTheSameFileBack) {
  game.v.NombreSolo = "ANA";
  game.v.Sonidos = true;
  trelvok::basExecute::ConfSave(game);
  const std::string saved = fileBytes();
  // The second round opens on the raw page that the first one left showing. Comparing bytes also
  // catches a changed line ending or an added empty line.
  for (int round = 0; round < 2; ++round) {
    open();
    choosePage(3);
    save();
    expectClosedOverTheMenu();
    EXPECT_EQ(fileBytes(), saved);
  }
}

TEST_F(OptionsSaveTest, TheEditorChangesTheChosenLineWithEveryKey) {
  writeLines(savedLines());
  game.v.LetraOpaca = false;
  open();
  choosePage(3);
  // Choosing a name in List2 selects the line with the same index in List1 and loads its text into
  // the editor.
  driver.run([&] { options.List2.setListIndex(3); });
  EXPECT_EQ(options.List1.listIndex(), 3);
  EXPECT_EQ(options.txtChange.text(), Text("0"));

  driver.doubleClick(options.txtChange);
  EXPECT_EQ(rawLines()[3], "");
  driver.click(options.txtChange);
  driver.type("1");
  EXPECT_EQ(rawLines()[3], "1");
  driver.type("2");
  EXPECT_EQ(rawLines()[3], "12");
  EXPECT_EQ(options.List1.listIndex(), 3);
  EXPECT_EQ(options.List2.listIndex(), 3);
  // An edit replaces the chosen line in place, so the count stays at sixteen and both selections
  // stay on 3.
  EXPECT_EQ(rawLines().size(), 16u);

  driver.typeCode(forms::key::enter);  // saves and closes at once
  expectClosedOverTheMenu();
  std::vector<std::string> expected = savedLines();
  expected[3] = "12";
  EXPECT_EQ(savedFile(), expected);
  EXPECT_FALSE(game.v.LetraOpaca.isTrue());  // the settings are not touched
}

TEST_F(OptionsSaveTest, LinesPastTheNamedOnesAreShownWrittenBackAndNeverEdited) {
  std::vector<std::string> lines = savedLines();
  lines.push_back("extra 1");
  lines.push_back("extra 2");
  writeLines(lines);
  open();
  choosePage(3);
  driver.run([&] { options.List1.setListIndex(7); });
  driver.run([&] { options.List1.setListIndex(17); });
  EXPECT_EQ(options.List2.listIndex(), 7);  // no name for line 17
  EXPECT_EQ(options.txtChange.text(), Text("1"));
  driver.click(options.txtChange);
  driver.run([&] { options.txtChange.setSelStart(1); });  // the caret after the text
  driver.type("x");
  std::vector<std::string> expected = lines;
  expected[7] = "1x";
  EXPECT_EQ(rawLines(), expected);
  save();
  EXPECT_EQ(savedFile(), expected);
}

TEST_F(OptionsSaveTest, WithoutAFileTheRawPageHasNoLinesAndSavesAnEmptyFile) {
  open();
  choosePage(3);
  driver.run([&] { options.List2.setListIndex(4); });  // no such line
  EXPECT_EQ(options.List1.listIndex(), -1);
  driver.click(options.txtChange);
  // With no line chosen, a key typed in the editor must not add one to the list.
  driver.type("1");
  EXPECT_EQ(options.List1.listCount(), 0);
  save();
  expectClosedOverTheMenu();
  // Existence needs its own check, because fileBytes() returns an empty string for an absent file
  // too.
  EXPECT_TRUE(std::filesystem::exists(game.configFile));
  EXPECT_EQ(fileBytes(), "");
}

TEST_F(OptionsSaveTest, OpeningOnTheRawPageSelectsNothingUntilAPageIsChosenAgain) {
  writeLines(savedLines());
  open();
  choosePage(3);
  driver.run([&] { options.List1.setListIndex(14); });
  driver.closeBox(options);

  open();  // back on "LIBRE": the page came up before the lines were read
  EXPECT_EQ(options.List1.listIndex(), -1);
  EXPECT_EQ(options.txtChange.text(), Text(""));
  driver.click(options.txtChange);
  driver.type("Z");  // replaces the whole line chosen last
  EXPECT_EQ(rawLines()[14], "Z");
  EXPECT_EQ(options.List1.listIndex(), 14);
  driver.closeBox(options);

  open();
  choosePage(0);
  choosePage(3);
  EXPECT_EQ(options.List1.listIndex(), 14);
  EXPECT_EQ(options.txtChange.text(), Text("ANA"));  // the close box dropped the edit
}

TEST_F(OptionsSaveTest, EachSaveUsesOnlyItsOwnPage) {
  writeLines(savedLines());
  const std::string before = fileBytes();
  open();
  choosePage(0);
  driver.click(options.imgChk(0));
  choosePage(3);
  save();  // the tick is lost
  EXPECT_EQ(fileBytes(), before);

  open();
  // No page is chosen first, because the window comes back on the raw page it was saved from.
  driver.run([&] { options.List1.setListIndex(14); });
  driver.click(options.txtChange);
  driver.type("X");
  choosePage(1);
  save();  // the edit is lost
  EXPECT_EQ(savedFile()[14], "ANA");
}

TEST_F(OptionsSaveTest, AFailedSaveIsReportedAndTheWindowStillCloses) {
  // Page 2 takes the path through the settings and page 3 the raw one, so both ways of saving meet
  // the failure.
  for (int page : {2, 3}) {
    SCOPED_TRACE(page);
    writeLines(savedLines());
    open();
    choosePage(page);
    // The folder is blocked only now because the steps above still need it to write and read the
    // file.
    blockTheFolder();
    driver.messages().clearLog();
    save();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{kCannotSave});
    EXPECT_EQ(driver.messages().shown()[0].icon, forms::MsgIcon::Information);
    expectClosedOverTheMenu();
    // Removes the plain file that took the folder's place; otherwise writeLines() could not create
    // the folder in the next round.
    std::filesystem::remove(game.configFile.parent_path());
  }
}

}  // namespace
