#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>

#include "GameFixture.h"
#include "board/ConfFile.h"
#include "board/basExecute.h"

using forms::MsgIcon;
using forms::Text;
using testing::ElementsAre;
using testing::ElementsAreArray;
using trelvok::ConfLines;
using trelvok::ConfRead;
using trelvok::readConfFile;
using trelvok::splitConfLines;
using trelvok::writeConfLines;
namespace fs = std::filesystem;

namespace {

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> asBytes(const std::vector<Text>& lines) {
  std::vector<std::string> out;
  for (const Text& t : lines)
    out.push_back(t.bytes());
  return out;
}

class ConfFileTest : public GameTest {};

}  // namespace

struct SplitCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(ConfFileLines, ReadingRulesSplitTheBytesIntoLines) {
  const SplitCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},  // a line end at the very end adds no line
      {"\r\n", {""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r", {"a", "b"}},  // a CR alone ends a line
      {"a\nb\n", {"a\nb\n"}},  // an LF alone stays in the text
      {"a\r\r\nb", {"a", "", "b"}},
      {"\xF1\xD1", {"\xF1\xD1"}},  // Windows-1252 bytes pass unchanged
  };
  for (const SplitCase& c : cases) {
    EXPECT_THAT(asBytes(splitConfLines(c.bytes)), ElementsAreArray(c.lines))
        << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST_F(ConfFileTest, ConfFileReaderTellsAMissingFileFromAFailedRead) {
  ConfRead missing = readConfFile(game.configFile);
  EXPECT_EQ(missing.outcome, ConfRead::Outcome::Missing);
  EXPECT_TRUE(missing.lines.empty());

  // A folder in the file's place opens but cannot be read.
  fs::create_directories(game.configFile);
  EXPECT_EQ(readConfFile(game.configFile).outcome, ConfRead::Outcome::Unreadable);
  fs::remove(game.configFile);

  std::string bytes;
  for (int i = 0; i < 18; ++i)
    bytes += "L" + std::to_string(i) + "\r\n";
  putBytes(game.configFile, bytes);
  ConfRead read = readConfFile(game.configFile);
  EXPECT_EQ(read.outcome, ConfRead::Outcome::Read);
  ASSERT_EQ(read.lines.size(), 18u);  // lines past 15 are read too
  EXPECT_EQ(read.lines[17], Text("L17"));
}

TEST_F(ConfFileTest, FirstSaveOfAFreshProcessWritesTheFirstFile) {
  game.v.Sonidos = true;  // what the sound toggle does before it saves
  trelvok::basExecute::ConfSave(game);
  EXPECT_EQ(fileBytes(game.configFile),
            "\r\n\r\n\r\n"          // picture, folder, style (unset)
            "0\r\n0\r\n0\r\n0\r\n"  // opaque, white letters, white lines, real size
            "1\r\n0\r\n0\r\n"       // sounds, automatic phrase, animation
            "\r\n"                  // theme (unset)
            "0\r\n0\r\n0\r\n"       // points, survival, countdown
            "\r\n0\r\n");           // name (unset), hidden menus
  EXPECT_TRUE(driver.messages().shown().empty());
}

TEST_F(ConfFileTest, ConfSaveWritesEachSettingAsTheFileHoldsIt) {
  auto& v = game.v;
  v.FondoJuego = "/fotos/año.jpg";
  v.CarpetaFondo = "/fotos/";
  v.EstiloDiseno = "2";  // text from the options window goes out as it stands
  v.LetraOpaca = 1;      // only True counts as on
  v.LineaBlanca = true;
  v.FraseAuto = true;
  v.NumTema = 2.5;
  v.SistemaPuntos = true;
  v.Supervivencia = true;
  v.Contratiempo = true;  // neither 1 nor 2
  v.NombreSolo = "NIÑO";
  v.OcultarMenus = true;
  trelvok::basExecute::ConfSave(game);
  EXPECT_EQ(fileBytes(game.configFile),
            "/fotos/a\xF1o.jpg\r\n/fotos/\r\n2\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n"
            "2.5\r\n1\r\n1\r\n0\r\nNI\xD1O\r\n1\r\n");

  v.Contratiempo = 2;
  v.EstiloDiseno = 3;
  v.NumTema = 23;
  trelvok::basExecute::ConfSave(game);
  ConfRead read = readConfFile(game.configFile);
  ASSERT_EQ(read.lines.size(), 16u);
  EXPECT_EQ(read.lines[2], Text("3"));
  EXPECT_EQ(read.lines[10], Text("23"));
  EXPECT_EQ(read.lines[13], Text("2"));
}

// Tests run as root, which ignores permission bits, so an unwritable folder
// is made real by putting a regular file where the folder should be.
TEST_F(ConfFileTest, AFailedSaveShowsTheMessageEachTimeAndKeepsTheOldFile) {
  auto& v = game.v;
  v.NombreSolo = "ANA";
  trelvok::basExecute::ConfSave(game);
  const std::string saved = fileBytes(game.configFile);

  const fs::path folder = game.configFile.parent_path();
  const fs::path away = configDir() / "moved";
  fs::rename(folder, away);
  putBytes(configDir() / "placeholder", "not a folder");
  fs::rename(configDir() / "placeholder", folder);

  v.NombreSolo = "BETO";
  trelvok::basExecute::ConfSave(game);
  trelvok::basExecute::ConfSave(game);
  ASSERT_EQ(driver.messages().shown().size(), 2u);
  for (const auto& box : driver.messages().shown()) {
    EXPECT_EQ(box.text, Text("No se pudo guardar, intente más tarde."));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, forms::MsgButtons::Ok);
    EXPECT_EQ(box.caption, Text("Trelvok Zafrine"));
  }
  EXPECT_EQ(v.NombreSolo, Text("BETO"));  // the variables keep their values

  fs::remove(folder);
  fs::rename(away, folder);
  EXPECT_EQ(fileBytes(game.configFile), saved);
  trelvok::basExecute::ConfSave(game);
  EXPECT_EQ(driver.messages().shown().size(), 2u);
  EXPECT_EQ(readConfFile(game.configFile).lines[14], Text("BETO"));
}

// A write that fails half-way (here the file-size limit stands in for a full
// disk) must leave the old file whole and no temporary file behind.
TEST_F(ConfFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  ConfLines lines;
  lines[0] = "old";
  ASSERT_TRUE(writeConfLines(game.configFile, lines));
  const std::string saved = fileBytes(game.configFile);

  lines[0] = Text::fromCp1252(std::string(200, 'x'));
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit small = limit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = writeConfLines(game.configFile, lines);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(fileBytes(game.configFile), saved);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(game.configFile.parent_path())) {
    left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, ElementsAre(game.configFile.filename()));
}

TEST_F(ConfFileTest, ASaveReplacesTheFileANamedLinkPointsTo) {
  const fs::path real = configDir() / "elsewhere" / "real.txt";
  putBytes(real, "x\r\n");
  fs::create_directories(game.configFile.parent_path());
  fs::create_symlink(real, game.configFile);
  ConfLines lines;
  lines[14] = "ANA";
  ASSERT_TRUE(writeConfLines(game.configFile, lines));
  EXPECT_TRUE(fs::is_symlink(game.configFile));
  EXPECT_EQ(readConfFile(real).lines[14], Text("ANA"));
}

// A save killed before its rename leaves its temporary file; the next save
// removes those of processes that are gone (and our own), and nobody else's.
TEST_F(ConfFileTest, TheNextSaveRemovesTemporariesThatKilledSavesLeft) {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that is gone
  const fs::path folder = game.configFile.parent_path();
  const std::string prefix = game.configFile.filename().string() + ".tmp-";
  putBytes(folder / (prefix + std::to_string(child) + "-1"), "half");
  putBytes(folder / (prefix + std::to_string(::getpid()) + "-9"), "half");
  const fs::path stale = folder / (prefix + "1-2");  // too old for a save still running
  putBytes(stale, "half");
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  const std::vector<std::string> kept = {prefix + "1-1",  // pid 1 runs: may still be saving
                                         prefix + "copia", "otro.txt"};
  for (const std::string& name : kept)
    putBytes(folder / name, "x");

  ConfLines lines;
  ASSERT_TRUE(writeConfLines(game.configFile, lines));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  std::vector<std::string> expected = kept;
  expected.push_back(game.configFile.filename().string());
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
}
