/*
 * Checks how the bytes of a settings file become values in game.v. loadBytes writes the bytes to
 * game.configFile, reads them back as lines, distributes the lines into game.v and lets three
 * readers turn them into settings. The readers receive nothing but game.v, so distribution has to
 * come first. Values already held in game.v matter too, since some lines overwrite a setting and
 * others leave it as it was.
 */
#include <fstream>
#include <functional>

#include "GameFixture.h"
#include "board/ConfFile.h"
#include "setup/basWords.h"

using forms::Text;
using forms::Variant;
using trelvok::basVariables;
namespace fs = std::filesystem;

namespace {

// The board load's handling of the file, minus the steps on its window.
class ConfLoadTest : public GameTest {
 protected:
  void loadBytes(const std::string& bytes) {
    fs::create_directories(game.configFile.parent_path());
    // Binary mode keeps CR and LF exactly as given, and the temporary stream closes at the end of
    // the statement, so the bytes are on disk before the read.
    std::ofstream(game.configFile, std::ios::binary) << bytes;
    trelvok::basWords::RangosLoad(game);
    trelvok::ConfRead read = trelvok::readConfFile(game.configFile);
    // A failed ASSERT returns from this helper alone; the calling test carries on with the lines
    // undistributed.
    ASSERT_EQ(read.outcome, trelvok::ConfRead::Outcome::Read);
    trelvok::distributeConfLines(game.v, read.lines);
    trelvok::readStyleLine(game.v);
    trelvok::readFlagLines(game.v);
    trelvok::readMenuAndThemeLines(game.v);
  }
  // Sixteen lines of "0" with one line replaced.
  void loadWithLine(std::size_t number, const std::string& text) {
    std::string bytes;
    // The number counts from 0: number 2 with text "3" gives "0", "0", "3" and then thirteen more
    // lines of "0".
    for (std::size_t i = 0; i < 16; ++i)
      bytes += (i == number ? text : "0") + "\r\n";
    loadBytes(bytes);
  }
};

struct LineCase {
  std::size_t line;
  std::string text;
  // Returning a Variant lets plain bool members and Variant members share one table.
  std::function<Variant(const basVariables&)> setting;
  Variant expected;
};

Variant numTema(const basVariables& v) {
  return v.NumTema;
}

}  // namespace

// Style and flag lines must match exactly, so " 2", "1 " and "01" have no effect. The theme line
// is read as a leading number instead: "7abc" gives 7, "abc" gives 0, and 24 or -1 falls outside 0
// to 23 and keeps the 5 set beforehand.
TEST_F(ConfLoadTest, EachLineValueGivesItsSetting) {
  auto style = [](const basVariables& v) { return v.EstiloDiseno; };
  auto sounds = [](const basVariables& v) { return v.Sonidos; };
  auto countdown = [](const basVariables& v) { return v.Contratiempo; };
  auto survival = [](const basVariables& v) { return Variant(v.Supervivencia); };
  auto hiddenMenus = [](const basVariables& v) { return Variant(v.OcultarMenus); };
  const LineCase cases[] = {
      {2, "2", style, 2},
      {2, "3", style, 3},
      {2, " 2", style, 0},
      {2, "4", style, 0},
      {2, "", style, 0},
      {7, "1", sounds, true},
      {7, "1 ", sounds, Variant()},
      {7, "01", sounds, Variant()},
      {12, "1", survival, true},
      {12, "True", survival, false},
      {13, "1", countdown, 1},
      {13, "2", countdown, 2},
      {13, " 2", countdown, Variant()},
      {15, "1", hiddenMenus, true},
      {10, "23", numTema, 23},
      {10, "0", numTema, 0},
      {10, "24", numTema, 5},
      {10, "-1", numTema, 5},
      {10, "7abc", numTema, 7},
      {10, " 2", numTema, 2},
      {10, "01", numTema, 1},
      {10, "2.5", numTema, 2.5},
      {10, "abc", numTema, 0},
      {10, "99999999999999999999999", numTema, 5},
  };
  for (const LineCase& c : cases) {
    // Start afresh for every case, because a flag switched on by an earlier one would survive a
    // line that does not switch it off.
    game.v = basVariables{};
    game.v.NumTema = 5;  // what an out-of-range theme leaves alone
    loadWithLine(c.line, c.text);
    Variant got = c.setting(game.v);
    // The kind must agree as well, so that an untouched Variant() is told apart from a stored
    // false or 0.
    EXPECT_TRUE(got == c.expected && got.kind() == c.expected.kind())
        << "line " << c.line << " \"" << c.text << "\" gave \"" << got.text().toUtf8() << "\"";
  }
}

TEST_F(ConfLoadTest, AnEmptyFileGivesTheDefaults) {
  // Starting from 5 shows that the 0 below was written by the load and not merely left over.
  game.v.NumTema = 5;
  loadBytes("");
  EXPECT_EQ(game.v.EstiloDiseno, 0);
  EXPECT_EQ(game.v.NumTema, 0);
  EXPECT_EQ(game.v.NumTema.kind(), Variant::Kind::Whole);
  EXPECT_EQ(game.v.FondoJuego.kind(), Variant::Kind::String);
  EXPECT_EQ(game.v.FondoJuego, Text(""));
  EXPECT_EQ(game.v.NombreSolo, Text(""));
  EXPECT_FALSE(game.v.Sonidos.isTrue());
  EXPECT_FALSE(game.v.OcultarMenus);
}

TEST_F(ConfLoadTest, AShortFileReadsTheMissingLinesAsEmpty) {
  game.v.NumTema = 5;
  game.v.NombreSolo = "ANA";
  loadBytes("/a.jpg\r\n/fotos/\r\n1");
  EXPECT_EQ(game.v.FondoJuego, Text("/a.jpg"));
  EXPECT_EQ(game.v.CarpetaFondo, Text("/fotos/"));
  EXPECT_EQ(game.v.EstiloDiseno, 1);
  EXPECT_EQ(game.v.NumTema, 0);
  EXPECT_EQ(game.v.NombreSolo, Text(""));  // the store replaces whatever was held
  for (std::size_t i = 3; i <= 15; ++i)
    EXPECT_EQ(game.v.ConfLinea[i], Text("")) << i;
}

TEST_F(ConfLoadTest, AFileWithLineFeedsOnlyIsOneLine) {
  loadBytes("x\n0\n2\n1\n1\n1\n1\n1\n1\n1\n7\n1\n1\n1\nANA\n1\n");
  EXPECT_EQ(game.v.FondoJuego, Text("x\n0\n2\n1\n1\n1\n1\n1\n1\n1\n7\n1\n1\n1\nANA\n1\n"));
  EXPECT_EQ(game.v.EstiloDiseno, 0);
  EXPECT_FALSE(game.v.Sonidos.isTrue());
  EXPECT_EQ(game.v.NumTema, 0);
  EXPECT_EQ(game.v.NombreSolo, Text(""));
}

TEST_F(ConfLoadTest, ALineOnlySwitchesSettingsOn) {
  game.v.LetraOpaca = true;
  game.v.Supervivencia = true;
  game.v.Contratiempo = 2;
  game.v.OcultarMenus = true;
  loadWithLine(0, "");
  EXPECT_TRUE(game.v.LetraOpaca.isTrue());
  EXPECT_TRUE(game.v.Supervivencia);
  EXPECT_EQ(game.v.Contratiempo, 2);
  EXPECT_TRUE(game.v.OcultarMenus);
  loadBytes("\r\n\r\n\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n\r\n1\r\n1\r\n1\r\n\r\n1\r\n");
  for (const Variant* flag :
       {&game.v.LetraOpaca, &game.v.LetraBlanca, &game.v.LineaBlanca, &game.v.TamanoReal,
        &game.v.Sonidos, &game.v.FraseAuto, &game.v.Animacion, &game.v.SistemaPuntos}) {
    EXPECT_TRUE(flag->isTrue());
  }
  // The countdown has two active values, so a "1" replaces the earlier 2, although the "0" of the
  // first load left it alone.
  EXPECT_EQ(game.v.Contratiempo, 1);
}
