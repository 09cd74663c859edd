#include "GameFixture.h"
#include "board/ConfFile.h"
#include "forms/Controls.h"
#include "setup/ThemeRow.h"
#include "setup/basWords.h"

using forms::Text;
using forms::Variant;

namespace {

// The two controls of a phrase dialog that the theme row acts on.
class RowDialog : public forms::Form {
 public:
  // The row is handed the form's own controls. Members are built in the order of their
  // declaration, so `row` has to stay declared after the two controls.
  RowDialog(trelvok::Game& game) : Form(game.app, "frmRow"), row(game, *this, lblTheme, txtWord) {}
  forms::Label lblTheme{*this, "lblTheme"};
  forms::TextBox txtWord{*this, "txtWord"};
  trelvok::ThemeRow row;

 protected:
  void design() override {
    setCaption("Tema: (Ninguno)");
    // Tests with a theme number outside the cycle find this caption unchanged, which is how they
    // see that the label was not written.
    lblTheme.setCaption("COMIDA MEXICANA");
  }
};

class ThemeRowTest : public GameTest {
 protected:
  ThemeRowTest() {
    driver.run([&] { dialog.show(); });
  }
  // What the dialogs' "<" and ">" do: step, show the theme, draw again.
  void right() {
    driver.run([&] {
      dialog.row.stepRight();
      dialog.row.BotonTema();
      dialog.row.drawPhrase();
    });
  }
  void left() {
    driver.run([&] {
      dialog.row.stepLeft();
      dialog.row.BotonTema();
      dialog.row.drawPhrase();
    });
  }
  void open() {
    driver.run([&] {
      dialog.row.BotonTema();
      dialog.row.drawPhrase();
    });
  }
  // The phrases of a bank theme.
  std::vector<Text> themePhrases(int theme) {
    // Loading a theme overwrites the shared number and phrases, so both are put back before
    // returning. The result counts from 0, so the phrase at index 11 is element 10.
    Variant keep = game.v.NumTema;
    auto keepWords = game.v.Palabras;
    game.v.NumTema = theme;
    trelvok::basWords::PalabrasLoad(game);
    std::vector<Text> out;
    for (int i = 1; i <= 20; ++i)
      out.push_back(game.v.Palabras[i].text());
    game.v.NumTema = keep;
    game.v.Palabras = keepWords;
    return out;
  }
  std::string label() const { return dialog.lblTheme.caption().toUtf8(); }

  RowDialog dialog{game};
};

}  // namespace

TEST_F(ThemeRowTest, TwentyFourStepsRightFromTheHiddenThemePassEveryTheme) {
  driver.random().script({0.5});
  open();
  ASSERT_EQ(label(), "????");
  std::vector<std::string> shown;
  for (int i = 0; i < 24; ++i) {
    right();
    shown.push_back(label());
    // The 24th step lands on the hidden theme, where NumTema holds a drawn number instead of the
    // step count.
    if (i < 23) {
      EXPECT_EQ(game.v.NumTema, i + 1);
      EXPECT_EQ(dialog.caption(), "Tema: " + dialog.lblTheme.caption());
      EXPECT_EQ(dialog.txtWord.text(), themePhrases(i + 1)[10]);  // 0.5 draws index 11
    }
  }
  EXPECT_EQ(shown.front(), "COMIDA MEXICANA");
  EXPECT_EQ(shown[5], "CUENTO O FÁBULA");
  EXPECT_EQ(shown[22], "ASTRONOMÍA");
  EXPECT_EQ(shown.back(), "????");
  EXPECT_TRUE(game.v.TemaAzar.isTrue());
  EXPECT_EQ(game.v.NumTema, 11);  // the hidden draw's theme: floor(0.5 * 46 / 2)
}

TEST_F(ThemeRowTest, StepsWrapAtBothEndsOfTheCycle) {
  game.v.NumTema = 0;
  open();
  left();
  EXPECT_EQ(label(), "ASTRONOMÍA");
  EXPECT_EQ(game.v.NumTema, 23);
  game.v.NumTema = 1;
  open();
  left();
  EXPECT_EQ(label(), "????");
  // Leaving "????" starts at the first theme whatever the hidden draw chose.
  driver.random().script({9.5 / 23});
  open();
  EXPECT_EQ(game.v.NumTema, 9);
  right();
  EXPECT_EQ(game.v.NumTema, 1);
  EXPECT_EQ(label(), "COMIDA MEXICANA");
}

TEST_F(ThemeRowTest, AHiddenDrawNeverLeavesTheThemeAtZero) {
  game.v.NumTema = 0;
  open();
  for (double r : {0.0, 0.02, 1.0 / 23, 0.5, 0.99, 0.9999999}) {
    // A hidden draw takes two numbers, one for the theme and one for the phrase.
    driver.random().script({r, r});
    const int reseeds = driver.random().reseeds;
    driver.run([&] { dialog.row.drawPhrase(); });
    EXPECT_EQ(driver.random().reseeds, reseeds + 2);  // reseeded before each number
    const double theme = game.v.NumTema.number();
    EXPECT_GE(theme, 1) << r;
    EXPECT_LE(theme, 23) << r;
    EXPECT_EQ(label(), "????");
    EXPECT_EQ(dialog.caption(), Text("Tema: ????"));
    EXPECT_EQ(game.v.TemaFrase, Text("????"));
    EXPECT_THAT(themePhrases(static_cast<int>(theme)), testing::Contains(dialog.txtWord.text()));
  }
  // 0.0 * 23 gives 0, which is the hidden theme's own number, so the draw takes 23 in its place.
  driver.random().script({0.0});
  driver.run([&] { dialog.row.drawPhrase(); });
  EXPECT_EQ(game.v.NumTema, 23);
}

TEST_F(ThemeRowTest, ANamedThemeRedrawsOnlyThePhrase) {
  game.v.NumTema = 20;
  open();
  driver.random().script({0.99});
  const int reseeds = driver.random().reseeds;
  driver.run([&] { dialog.row.drawPhrase(); });
  EXPECT_EQ(driver.random().reseeds, reseeds + 1);
  EXPECT_EQ(game.v.NumTema, 20);
  // The number is kept before 1 is added: 0.99 * 20 = 19.8 gives 19, and the box shows the phrase
  // at index 20.
  EXPECT_EQ(game.v.NumPalabra, 19);
  EXPECT_EQ(dialog.txtWord.text(), Text("PIERNAS"));
  EXPECT_EQ(dialog.caption().toUtf8(), "Tema: PARTES DEL CUERPO");
}

TEST_F(ThemeRowTest, AFractionalThemeLeavesTheLabelAndAnEmptyBox) {
  game.v.NumTema = 2.5;
  open();
  EXPECT_EQ(label(), "COMIDA MEXICANA");
  EXPECT_EQ(dialog.txtWord.text(), Text(""));
  EXPECT_EQ(dialog.caption(), Text("Tema: COMIDA MEXICANA"));
  EXPECT_FALSE(game.v.TemaAzar.isTrue());
  right();  // 3.5 never comes back into the cycle
  EXPECT_EQ(game.v.NumTema, 3.5);
  EXPECT_EQ(label(), "COMIDA MEXICANA");
}

TEST_F(ThemeRowTest, ThemeNumbersFromAHandEditedFileNeverStopTheProgram) {
  struct Case {
    Variant theme;
    std::string shown;
  };
  const Case cases[] = {
      {"abc", "????"},  // reads as 0: the hidden theme
      {"5", "PERSONAJE DE NINTENDO"},
      {1e300, "COMIDA MEXICANA"},
      {-1e300, "COMIDA MEXICANA"},
      {Variant(Text::fromCp1252(std::string(400, '9'))), "COMIDA MEXICANA"},
  };
  for (const Case& c : cases) {
    // Caption and flag are reset for each case, or the previous one could decide what this one
    // shows.
    driver.run([&] { dialog.lblTheme.setCaption("COMIDA MEXICANA"); });
    game.v.TemaAzar = false;
    game.v.NumTema = c.theme;
    open();
    EXPECT_EQ(label(), c.shown) << c.theme.text().toUtf8().substr(0, 10);
    // The result of these steps is not compared; what matters is that stepping from such a number
    // does not end the program.
    right();
    left();
    EXPECT_FALSE(game.app.ended());
  }
  // Stepping by one brings an outside number back only when it lands on 0.
  game.v.TemaAzar = false;
  game.v.NumTema = -1;
  right();
  EXPECT_EQ(label(), "????");
}

TEST_F(ThemeRowTest, ShowingAThemeSavesTheNumberHeldBeforeTheHiddenReset) {
  driver.random().script({9.5 / 23});
  game.v.NumTema = 0;
  open();  // the hidden draw picks theme 9
  open();  // saves 9, then shows "????" again
  auto lines = trelvok::readConfFile(game.configFile).lines;
  ASSERT_EQ(lines.size(), 16u);
  // Element 10 is the eleventh line of the file, where the theme number is kept.
  EXPECT_EQ(lines[10].toUtf8(), "9");
  EXPECT_EQ(label(), "????");
}
