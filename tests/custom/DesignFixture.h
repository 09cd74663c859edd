#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../board/LoadFixture.h"
#include "custom/frmDiseno.h"

// The design window opened from the board's menu, over a configuration file
// that the test writes first, with a folder of pictures to browse:
// "a.JPG" and "b.jpg" (the same real picture), "bad.jpg" (not a picture),
// "c.png" (a picture the ".jpg" list leaves out) and a subfolder "sub"; the
// browser starts in a folder of its own that stands for the user's pictures.
class DesignTest : public LoadTest {
 protected:
  trelvok::frmDiseño& design = game.form<trelvok::frmDiseño>();
  const std::filesystem::path pictures = configDir() / "pictures";
  const std::filesystem::path start = configDir() / "Imágenes";

  DesignTest() {
    std::filesystem::create_directories(pictures / "sub");
    std::filesystem::create_directory(start);
    game.startFolder = start;
    auto emblem = driver.app().resource("PICTURE", 204);  // 233 x 217 pixels
    for (const char* name : {"a.JPG", "b.jpg", "c.png"}) {
      std::ofstream(pictures / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(emblem.data()),
                 static_cast<std::streamsize>(emblem.size()));
    }
    std::ofstream(pictures / "bad.jpg") << "not a picture";
  }

  static std::string folder(const std::filesystem::path& p) { return forms::fromPath(p).toUtf8(); }
  std::string picturesFolder() const { return folder(pictures); }
  std::string startFolder() const { return folder(start); }

  // Opens the board over these configuration lines, then the design window.
  void openDesign(std::initializer_list<std::pair<int, std::string>> lines = {}) {
    writeConf(confWith(lines));
    loadBoard();
    driver.clickMenu(board, "mnuMenuColors");
  }

  // The player picks a file of the file list, or a style of the style box.
  void clickFile(const char* name) {
    const auto& items = design.File1.items();
    auto it = std::find(items.begin(), items.end(), forms::Text(name));
    ASSERT_NE(it, items.end()) << name;
    driver.run([&] { design.File1.setListIndex(static_cast<int>(it - items.begin())); });
  }
  void pickStyle(int style) {
    driver.run([&] { design.Estilo.setListIndex(style); });
  }
  // Lets the style timer tick once.
  void tick() { driver.advance(100); }

  // The configuration file's lines as written.
  std::vector<std::string> confLines() const {
    std::vector<std::string> lines;
    std::string bytes = confBytes();
    for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(forms::Text::fromCp1252(bytes.substr(at, end - at)).toUtf8());
    return lines;
  }
};
