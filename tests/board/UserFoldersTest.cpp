/*
 * Checks how the settings folder and the pictures folder are found from HOME, XDG_CONFIG_HOME, the
 * user database and the text of user-dirs.dirs. The fixture points HOME at a folder under
 * configDir() before each of its tests, which then change the variables or write the file and ask
 * again. The parsing of the file's text is tested apart, on plain strings, without fixture or
 * disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "GameFixture.h"
#include "board/Game.h"
#include "board/UserFolders.h"
#include "tests/support/Environment.h"

namespace fs = std::filesystem;

namespace {

class UserFoldersTest : public GameTest {
 protected:
  Environment env;
  const fs::path home = configDir() / "casa";

  void SetUp() override {
    fs::create_directories(home);
    env.set("HOME", home.c_str());
    // Null means unset here, so a value inherited from the machine running the tests cannot steer
    // the paths.
    env.set("XDG_CONFIG_HOME", nullptr);
  }
  void writeUserDirs(const fs::path& configHome, const std::string& text) {
    // The folder may already exist, and opening the stream truncates the file, so a second call
    // replaces the first text.
    fs::create_directories(configHome);
    std::ofstream(configHome / "user-dirs.dirs") << text;
  }
};

}  // namespace

TEST_F(UserFoldersTest, ARelativeXdgConfigHomeIsIgnored) {
  const fs::path absolute = configDir() / "cfg";
  struct Case {
    const char* xdg;
    fs::path expected;
  };
  const Case cases[] = {
      {absolute.c_str(), absolute},
      {"cfg/relativo", home / ".config"},
      {"", home / ".config"},
      {nullptr, home / ".config"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    env.set("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(trelvok::configHome(), c.expected);
    EXPECT_EQ(trelvok::defaultConfigFile(), c.expected / "trelvok" / "Trelvok4.txt");
  }
}

TEST_F(UserFoldersTest, WithoutAnAbsoluteHomeTheUserDatabaseGivesTheHomeFolder) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const fs::path working = fs::current_path();
  fs::current_path(configDir());  // the working folder must play no part
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // deduce.
  for (const char* value : {static_cast<const char*>(nullptr), "", "ana", "./ana"}) {
    SCOPED_TRACE(value ? value : "unset");
    env.set("HOME", value);
    EXPECT_EQ(trelvok::homeFolder(), fs::path(user->pw_dir));
    EXPECT_EQ(trelvok::configHome(), fs::path(user->pw_dir) / ".config");
  }
  // Reached even after a failed check, since EXPECT carries on and the ASSERT stands before the
  // folder change.
  fs::current_path(working);
}

TEST(UserDirsFile, ThePicturesLineNamesAFolderUnderHomeOrAnAbsoluteOne) {
  const fs::path home = "/home/ana";
  struct Case {
    const char* text;
    fs::path expected;
  };
  // An empty expected path means no folder was named. $HOMEX begins with $HOME but is another
  // variable, so it is not expanded to /home/anaX/fotos.
  const Case cases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n",
       home / "Imágenes"},
      {"XDG_PICTURES_DIR=\"/srv/fotos\"", "/srv/fotos"},
      {"  XDG_PICTURES_DIR=\"$HOME/Mis \\\"fotos\\\"\"\n", home / "Mis \"fotos\""},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", home},  // switched off: the home folder
      {"XDG_PICTURES_DIR=\"fotos\"\n", ""},     // relative: not a place
      {"XDG_PICTURES_DIR=\"$HOMEX/fotos\"\n", ""},
      {"# XDG_PICTURES_DIR=\"/srv/fotos\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trelvok::picturesFolderIn(c.text, home), c.expected) << c.text;
  }
}

TEST_F(UserFoldersTest, TheBrowserStartsInThePicturesFolderElseAtHome) {
  const fs::path config = configDir() / "cfg";
  env.set("XDG_CONFIG_HOME", config.c_str());
  EXPECT_EQ(trelvok::picturesFolder(), home);  // no user-dirs file
  fs::create_directories(config);
  ::mkfifo((config / "user-dirs.dirs").c_str(), 0600);
  EXPECT_EQ(trelvok::picturesFolder(), home);  // a pipe is not read (nor waited for)
  // The pipe must go first: opening it for writing in writeUserDirs would wait for a reader.
  fs::remove(config / "user-dirs.dirs");

  writeUserDirs(config, "XDG_PICTURES_DIR=\"$HOME/Imágenes\"\n");
  EXPECT_EQ(trelvok::picturesFolder(), home);  // named, but not there
  fs::create_directory(home / "Imágenes");
  EXPECT_EQ(trelvok::picturesFolder(), home / "Imágenes");
  // A new Game is built now that the folder exists, and its startFolder is read straight after
  // construction.
  trelvok::Game other(driver.app(), game.configFile);
  EXPECT_EQ(other.startFolder, home / "Imágenes");

  // A name the game's text cannot hold could not be opened by it: home.
  writeUserDirs(config, "XDG_PICTURES_DIR=\"$HOME/写真\"\n");
  // The folder really exists, so the fallback to home below comes from its name alone.
  fs::create_directory(home / "写真");
  EXPECT_EQ(trelvok::picturesFolder(), home / "写真");
  EXPECT_EQ(trelvok::Game(driver.app(), game.configFile).startFolder, home);
}
