#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "custom/frmOptions.h"
#include "setup/frmMenu.h"

// The options window opened from the start menu, over a configuration file
// that each test writes first.
class OptionsTest : public GameTest {
 protected:
  trelvok::frmMenu& menu = game.form<trelvok::frmMenu>();
  trelvok::frmOptions& options = game.form<trelvok::frmOptions>();

  // Sixteen lines as the board's first save writes them, with a style, a
  // theme and a name.
  static std::vector<std::string> savedLines() {
    return {"", "", "0", "0", "0", "0", "0", "1", "0", "0", "5", "0", "0", "0", "ANA", "0"};
  }

  // UTF-8 lines written as Windows-1252, each ended by CR LF.
  void writeLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
      bytes += forms::Text::fromUtf8(line).bytes() + "\r\n";
    writeBytes(bytes);
  }
  void writeBytes(const std::string& bytes) {
    std::filesystem::create_directories(game.configFile.parent_path());
    std::ofstream(game.configFile, std::ios::binary) << bytes;
  }
  std::string fileBytes() const {
    std::ifstream in(game.configFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Puts a plain file where the configuration folder should be, so that
  // nothing can be written there (the tests run as root, which ignores
  // permission bits).
  void blockTheFolder() {
    const std::filesystem::path folder = game.configFile.parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
  }

  // The start menu and its "0" key, which opens the options.
  void open() {
    driver.run([&] { menu.show(); });
    driver.type("0");
  }
  void choosePage(int page) {
    driver.run([&] { options.lstOptions.setListIndex(page); });
  }
  void save() { driver.click(options.lblSave); }

  std::set<int> ticked() const {
    std::set<int> on;
    for (int i = 0; i <= 10; ++i) {
      if (options.isTicked(i)) on.insert(i);
    }
    return on;
  }
  std::vector<std::string> shownMessages() {
    std::vector<std::string> texts;
    for (const auto& box : driver.messages().shown())
      texts.push_back(box.text.toUtf8());
    return texts;
  }
  std::string box(int i) const { return options.txtChk(i).text().toUtf8(); }
  void setBox(int i, const char* text) {
    driver.run([&] { options.txtChk(i).setText(text); });
  }
};
