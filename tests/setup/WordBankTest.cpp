/*
 * Checks the phrase bank through the game variables that its loaders fill. RangosLoad sets the
 * counts, TemasLoad the theme names, and PalabrasLoad puts the 20 phrases of the theme in NumTema
 * into Palabras, from index 1. One theme is held at a time, so a survey of the whole bank loads
 * and copies theme after theme, and needs RangosLoad first for the number of themes.
 */
#include <map>
#include <set>

#include "GameFixture.h"
#include "setup/basWords.h"

using forms::Text;
using forms::Variant;
using testing::ElementsAre;
namespace basWords = trelvok::basWords;

namespace {

class WordBankTest : public GameTest {
 protected:
  // Theme number and phrase index of every phrase, by text.
  std::map<Text, std::vector<std::pair<int, int>>> wholeBank() {
    // TotalTemas is 0 until this call; without it the loop would not run and the map would come
    // back empty.
    basWords::RangosLoad(game);
    std::map<Text, std::vector<std::pair<int, int>>> where;
    for (int theme = 1; theme <= game.v.TotalTemas; ++theme) {
      game.v.NumTema = theme;
      // Each load overwrites the same 20 slots, so the phrases are filed before the next theme is
      // loaded.
      basWords::PalabrasLoad(game);
      for (int i = 1; i <= 20; ++i)
        where[game.v.Palabras[i].text()].emplace_back(theme, i);
    }
    return where;
  }
  // A copy of the slots, so that a later load can be compared with it.
  std::vector<Text> palabras() const {
    std::vector<Text> out;
    for (int i = 1; i <= 20; ++i)
      out.push_back(game.v.Palabras[i].text());
    return out;
  }
};

// Accepts 2 to 35 characters: capitals without accents, Ñ, digits and single blanks between words.
// "LA RUEDA" passes; a blank at either end, or a second one in a row, fails.
bool isBankPhrase(const Text& phrase) {
  if (phrase.length() < 2 || phrase.length() > 35) return false;
  for (std::size_t i = 0; i < phrase.length(); ++i) {
    int c = phrase.code(i);
    // Codes are single bytes, and 0xD1 is Ñ in Latin-1.
    bool letter = (c >= 'A' && c <= 'Z') || c == 0xD1 || (c >= '0' && c <= '9');
    // The test i > 0 also keeps code(i - 1) from reading before the start.
    bool innerSpace = c == ' ' && i > 0 && i + 1 < phrase.length() && phrase.code(i - 1) != ' ';
    if (!letter && !innerSpace) return false;
  }
  return true;
}

}  // namespace

TEST_F(WordBankTest, RangesGiveTheThemeCountOnceLoaded) {
  EXPECT_EQ(game.v.TotalTemas, 0);
  basWords::RangosLoad(game);
  // A second load must not add to the first: the count stays 23.
  basWords::RangosLoad(game);
  EXPECT_EQ(game.v.TotalTemas, 23);
  EXPECT_EQ(game.v.RangoPalabras, 40);
  EXPECT_EQ(game.v.RangoTemas, 46);
}

TEST_F(WordBankTest, TwentyThreeThemesOfTwentyValidPhrases) {
  auto where = wholeBank();
  // Start values beyond the allowed lengths, so the first phrase replaces both.
  std::size_t count = 0, shortest = 99, longest = 0;
  std::vector<Text> twice;
  for (const auto& [phrase, places] : where) {
    EXPECT_TRUE(isBankPhrase(phrase)) << phrase.toUtf8();
    count += places.size();
    shortest = std::min(shortest, phrase.length());
    longest = std::max(longest, phrase.length());
    if (places.size() > 1) twice.push_back(phrase);
  }
  // 23 themes of 20 phrases; three phrases occur twice, which leaves 457 different ones.
  EXPECT_EQ(count, 460u);
  EXPECT_EQ(where.size(), 457u);
  EXPECT_EQ(shortest, 2u);  // "HP"
  EXPECT_EQ(longest, 35u);  // "ALICIA EN EL PAIS DE LAS MARAVILLAS"
  // In the order of the map's keys, where N comes before Ñ.
  EXPECT_THAT(twice, ElementsAre(Text("BANJO"), Text("BAÑO"), Text("PATIO")));
  using P = std::pair<int, int>;
  // Theme first, then index: PATIO is phrase 14 of theme 3 and phrase 15 of theme 17.
  EXPECT_THAT(where[Text("PATIO")], ElementsAre(P{3, 14}, P{17, 15}));
  EXPECT_THAT(where[Text("BAÑO")], ElementsAre(P{3, 17}, P{17, 10}));
  EXPECT_THAT(where[Text("BANJO")], ElementsAre(P{5, 20}, P{18, 4}));
  EXPECT_THAT(where[Text("HP")], ElementsAre(P{16, 18}));
  EXPECT_THAT(where[Text("ALICIA EN EL PAIS DE LAS MARAVILLAS")], ElementsAre(P{6, 20}));
}

TEST_F(WordBankTest, ThemeNamesKeepTheirAccentsAndLoadingSaves) {
  basWords::TemasLoad(game);
  EXPECT_EQ(game.v.Temas[1], Text("COMIDA MEXICANA"));
  // Á is the one byte C1. The literal is split because a hex escape takes in every hex digit that
  // follows, and the B of "BULA" is one.
  EXPECT_EQ(game.v.Temas[6].text().bytes(),
            "CUENTO O F\xC1"
            "BULA");
  EXPECT_EQ(game.v.Temas[12], Text("PAÍS DEL MUNDO"));
  EXPECT_EQ(game.v.Temas[19], Text("GÉNERO MUSICAL"));
  EXPECT_EQ(game.v.Temas[22], Text("MATEMÁTICAS"));
  EXPECT_EQ(game.v.Temas[23], Text("ASTRONOMÍA"));
  EXPECT_TRUE(std::filesystem::exists(game.configFile));
  // Removed so that the check below can only be met by a new save.
  std::filesystem::remove(game.configFile);
  basWords::TemasLoad(game);  // the names are there already; it saves anyway
  EXPECT_TRUE(std::filesystem::exists(game.configFile));
}

TEST_F(WordBankTest, PalabrasLoadFillsTheSelectedThemeInIndexOrder) {
  basWords::RangosLoad(game);
  game.v.NumTema = 7;
  basWords::PalabrasLoad(game);
  EXPECT_EQ(game.v.Palabras[1], Text("LA RUEDA"));
  EXPECT_EQ(game.v.Palabras[20], Text("EL REFRIGERADOR"));
  game.v.NumTema = 23;
  basWords::PalabrasLoad(game);
  EXPECT_EQ(game.v.Palabras[1], Text("MERCURIO"));
  EXPECT_EQ(game.v.Palabras[20], Text("ORBITA"));
  // Themes 3 and 17 both hold BAÑO, at 17 and at 10. After the second load slot 17 must read
  // REFRIGERADOR, so nothing of theme 3 is left there.
  game.v.NumTema = 3;
  basWords::PalabrasLoad(game);
  game.v.NumTema = 17;
  basWords::PalabrasLoad(game);
  EXPECT_EQ(game.v.Palabras[10], Text("BAÑO"));
  EXPECT_EQ(game.v.Palabras[17], Text("REFRIGERADOR"));
  game.v.NumTema = "5";  // text, as the options window stores it
  basWords::PalabrasLoad(game);
  EXPECT_EQ(game.v.Palabras[1], Text("YOSHI"));
}

TEST_F(WordBankTest, AThemeNumberOutsideTheBankLoadsNothing) {
  // The neighbours of the range 1 to 23, a fraction inside it, a negative number, text that is no
  // number, an empty value and one far too big for an int.
  for (Variant theme : {Variant(0), Variant(24), Variant(2.5), Variant(-1), Variant("abc"),
                        Variant(), Variant(1e300)}) {
    game.v.NumTema = theme;
    basWords::PalabrasLoad(game);
  }
  EXPECT_THAT(palabras(), testing::Each(Text("")));
  game.v.NumTema = 9;
  basWords::PalabrasLoad(game);
  auto before = palabras();
  // With phrases already loaded, a bad number must leave them as they are rather than clear them.
  game.v.NumTema = 2.5;
  basWords::PalabrasLoad(game);
  EXPECT_EQ(palabras(), before);
}
