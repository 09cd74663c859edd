// Every reader of a file from outside checks the path, then opens it. A
// test seam between the two swaps the checked file for a pipe, or makes it
// grow past the reader's bound, at exactly that moment: the read must
// return, and give the reader's own outcome for a file it cannot read.
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "HostileFiles.h"
#include "LoadFixture.h"
#include "board/ConfFile.h"
#include "board/UserFolders.h"
#include "forms/Failure.h"
#include "forms/OrdinaryFileSeam.h"
#include "forms/Picture.h"
#include "tests/support/Environment.h"

namespace fs = std::filesystem;

namespace {

// Runs `swap` on `target` between its check and its open, for as long as
// it lives; counts how often it ran.
class SwapBeforeOpen {
 public:
  SwapBeforeOpen(fs::path target, std::function<void(const fs::path&)> swap) {
    forms::setBetweenCheckAndOpen([this, target, swap](const fs::path& file) {
      if (file != target) return;
      swap(file);
      ++swaps;
    });
  }
  ~SwapBeforeOpen() { forms::setBetweenCheckAndOpen({}); }
  SwapBeforeOpen(const SwapBeforeOpen&) = delete;
  SwapBeforeOpen& operator=(const SwapBeforeOpen&) = delete;

  int swaps = 0;
};

struct Swap {
  const char* name;
  std::function<void(const fs::path& file, std::uintmax_t largest)> make;
};

const Swap kSwaps[] = {
    {"a pipe",
     [](const fs::path& file, std::uintmax_t) {
       fs::remove(file);
       ::mkfifo(file.c_str(), 0600);
     }},
    {"a file grown past the bound",
     [](const fs::path& file, std::uintmax_t largest) { fs::resize_file(file, largest + 1); }},
};

class SwappedFileTest : public LoadTest {
 protected:
  Environment env;
  const fs::path home = configDir() / "casa";
  const fs::path userDirs = configDir() / "xdg" / "user-dirs.dirs";

  void SetUp() override {
    fs::create_directories(home / "Imágenes");
    fs::create_directories(userDirs.parent_path());
    env.set("HOME", home.c_str());
    env.set("XDG_CONFIG_HOME", userDirs.parent_path().c_str());
  }

  static void put(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
  }
};

// Each reader: its file, a file it reads, its bound, and whether a read of
// it failed as that reader tells a failure.
struct Reader {
  const char* name;
  fs::path file;
  std::string good;
  std::uintmax_t largest;
  std::function<bool()> failed;
};

}  // namespace

TEST_F(SwappedFileTest, ASwapBetweenCheckAndOpenNeitherBlocksNorReadsPastTheBound) {
  const fs::path picture = configDir() / "fondo.png";
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x14\0\0\0\x10", 24);
  fs::create_directories(game.configFile.parent_path());
  const Reader readers[] = {
      {"the settings", game.configFile, confWith({}), trelvok::kConfFileLargest,
       [&] {
         loadBoard();
         return board.lblStatus.backColor() == forms::rgb(255, 0, 0);
       }},
      {"a picture", picture, png, forms::kLargestPictureFile,
       [&] {
         try {
           forms::loadPicture(picture);
           return false;
         } catch (const forms::Failure& failure) {
           return failure.what() == "No se puede abrir la imagen: " + picture.string();
         }
       }},
      {"the user's folders", userDirs, "XDG_PICTURES_DIR=\"$HOME/Imágenes\"\n", 64u << 10,
       [&] { return trelvok::picturesFolder() == home; }},
  };
  for (const Reader& reader : readers) {
    for (const Swap& swap : kSwaps) {
      SCOPED_TRACE(std::string(reader.name) + " swapped for " + swap.name);
      put(reader.file, reader.good);
      bool failed = true;
      loadReturns([&] { failed = reader.failed(); }, configDir());
      ASSERT_FALSE(failed) << "the file as checked reads";

      SwapBeforeOpen swapped(reader.file,
                             [&](const fs::path& file) { swap.make(file, reader.largest); });
      loadReturns([&] { failed = reader.failed(); }, configDir());
      EXPECT_EQ(swapped.swaps, 1);
      EXPECT_TRUE(failed);
    }
  }
}
