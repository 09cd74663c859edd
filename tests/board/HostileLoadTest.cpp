// Settings paths that are not an ordinary file: the load must return, tell
// a failed read by the red light, and leave the thing in the file's place
// alone; only a later save may write, and only through to an ordinary file.
#include <unistd.h>

#include <fstream>
#include <functional>

#include "HostileFiles.h"
#include "LoadFixture.h"
#include "board/ConfFile.h"
#include "board/basExecute.h"
#include "custom/frmOptions.h"
#include "setup/frmMenu.h"
#include "tests/support/AsNobody.h"

using forms::rgb;

namespace {

constexpr forms::Color kRed = rgb(255, 0, 0), kBlue = rgb(0, 0, 255);

class HostileLoadTest : public LoadTest, public testing::WithParamInterface<HostileFile> {
 protected:
  // Permission bits do not bind root: as root, a row that needs them runs
  // as nobody in a child process, over a folder nobody can reach.
  static bool runsAsNobody() { return GetParam().needsPermissions && ::geteuid() == 0; }

  HostileLoadTest()
      : LoadTest(runsAsNobody() ? freshFolderNobodyCanReach("trelvok-test")
                                : freshTempFolder("trelvok-test")) {}

  void SetUp() override { std::filesystem::create_directories(game.configFile.parent_path()); }

  // Makes the row's thing in the file's place and runs `test` over it.
  void overTheRowsFile(const std::function<void()>& test) {
    auto makeAndTest = [&] {
      GetParam().make(game.configFile);
      if (GetParam().needsPermissions && std::ifstream(game.configFile).is_open()) {
        GTEST_SKIP() << "this user reads a file whatever its permission bits say";
      }
      test();
    };
    if (runsAsNobody()) {
      runAsNobody(configDir(), makeAndTest);
    } else {
      makeAndTest();
    }
  }
};

std::string caseName(const testing::TestParamInfo<HostileFile>& info) {
  return info.param.name;
}

}  // namespace

TEST_P(HostileLoadTest, TheLoadReturnsRedAndTheNextSaveWritesOnlyAnOrdinaryFile) {
  overTheRowsFile([&] {
    const std::string before = describePlace(game.configFile);
    loadReturns([&] { loadBoard(); }, configDir());
    EXPECT_EQ(board.lblStatus.backColor(), kRed);
    EXPECT_EQ(board.lblStatus.toolTip(), " La personalización se cargó incorrectamente. ");
    // Something is there, so this is no first start: no defaults are saved.
    EXPECT_EQ(describePlace(game.configFile), before);
    EXPECT_TRUE(driver.messages().shown().empty());

    driver.run([&] { trelvok::basExecute::ConfSave(game); });
    if (GetParam().saveWrites) {
      // An ordinary file, or a link to where one may be: written through,
      // with the file's own permissions.
      EXPECT_TRUE(driver.messages().shown().empty());
      EXPECT_EQ(std::filesystem::is_symlink(game.configFile), before.starts_with("link"));
      EXPECT_TRUE(std::filesystem::is_regular_file(game.configFile));
      trelvok::ConfRead read = trelvok::readConfFile(game.configFile);
      if (read.outcome == trelvok::ConfRead::Outcome::Read) {
        EXPECT_EQ(read.lines.size(), trelvok::conf_line::Count);
      }
    } else {
      // A pipe, a device, a folder: left as they are, and the save says so.
      EXPECT_EQ(describePlace(game.configFile), before);
      ASSERT_EQ(driver.messages().shown().size(), 1u);
      EXPECT_EQ(driver.messages().shown()[0].text, "No se pudo guardar, intente más tarde.");
    }
  });
}

TEST_P(HostileLoadTest, TheOptionsWindowReportsAFailedRead) {
  overTheRowsFile([&] {
    driver.run([&] { game.form<trelvok::frmMenu>().show(); });
    driver.type("0");
    ASSERT_TRUE(game.form<trelvok::frmOptions>().isLoaded());
    ASSERT_EQ(driver.messages().shown().size(), 1u);
    EXPECT_EQ(driver.messages().shown()[0].text,
              "Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin "
              "revisar.");
  });
}

INSTANTIATE_TEST_SUITE_P(Places, HostileLoadTest, testing::ValuesIn(hostileFiles()), caseName);

// Control characters inside the lines are only text: every setting reads,
// and the next save writes the same bytes back.
TEST_F(LoadTest, ControlCharactersInsideLinesReadAndSaveUnchanged) {
  using namespace std::string_literals;
  const std::string bytes =
      "\r\n/fotos\x1b\nsub\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n"
      "0\r\n0\r\n0\r\n0\r\nA\0B\a\r\n0\r\n"s;
  writeConf(bytes);
  loadBoard();
  EXPECT_EQ(board.lblStatus.backColor(), kBlue);
  EXPECT_EQ(game.v.NombreSolo.text().bytes(), "A\0B\a"s);
  EXPECT_TRUE(game.v.Sonidos.isTrue());
  driver.run([&] { trelvok::basExecute::ConfSave(game); });
  EXPECT_EQ(confBytes(), bytes);
}

// A CR that reaches a value (a folder's name may hold one) must not end its
// line early: every later setting would move down a line.
TEST_F(LoadTest, ASaveNeverWritesALineEndInsideALine) {
  writeConf("");
  loadBoard();
  game.v.CarpetaFondo = forms::Text::fromCp1252("/fotos\r\nnuevas");
  game.v.NombreSolo = forms::Text::fromCp1252("ANA\r");
  game.v.Animacion = true;
  driver.run([&] { trelvok::basExecute::ConfSave(game); });
  const auto lines = trelvok::readConfFile(game.configFile).lines;
  ASSERT_EQ(lines.size(), trelvok::conf_line::Count);
  EXPECT_EQ(lines[1].bytes(), "/fotos\nnuevas");
  EXPECT_EQ(lines[9], forms::Text("1"));
  EXPECT_EQ(lines[14], forms::Text("ANA"));
}
