/*
 * Checks what controls and pictures report after being changed: plain properties, list contents
 * and selection, the size an image takes, and the folders and files a list shows. The control
 * tests share a fixture whose form is shown through a headless driver before the test body runs.
 * The picture-loading and file-list tests work on real files in temporary folders that they remove
 * at the end. Input that cannot be honoured is expected to throw forms::Failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FixtureForm.h"
#include "forms/headless/Driver.h"
#include "tests/support/FreshTempFolder.h"

using forms::Text;
using forms::headless::Driver;

namespace {

struct Controls : testing::Test {
  // Must stay declared before the form, which is constructed from the driver's app; members are
  // initialized in declaration order.
  Driver driver;
  FixtureForm form{driver.app()};
  void SetUp() override {
    driver.run([&] { form.show(); });
  }
};

// Builds just the first 24 bytes of a PNG: the signature, the IHDR length and type, then width and
// height. There is no pixel data, so it suits tests that need only a picture's size.
std::vector<std::uint8_t> pngHeader(int w, int h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (int v : {w, h}) {
    // PNG integers are big-endian, so a width of 20 is written as 0, 0, 0, 20.
    b.push_back(std::uint8_t(v >> 24)), b.push_back(std::uint8_t(v >> 16));
    b.push_back(std::uint8_t(v >> 8)), b.push_back(std::uint8_t(v));
  }
  return b;
}

}  // namespace

TEST_F(Controls, PropertiesReadBackWhatWasSet) {
  forms::Font font{"Arial Rounded MT Bold", 20.25, true, false};
  form.lblOpaque.setFont(font);
  form.lblOpaque.setBackColor(forms::Color::highlight());
  form.lblOpaque.setToolTip(" Primer Error ");
  form.lblOpaque.setAlignment(forms::Alignment::Center);
  form.shpFrame.setBorderWidth(3);
  // The arguments run x1, y1, x2, y2, so 840 reads back as x1 and 945 as y2.
  form.lnCross.setPoints(840, 1435, 1320, 945);
  EXPECT_EQ(form.lblOpaque.font(), font);
  EXPECT_EQ(form.lblOpaque.backColor(), forms::Color::highlight());
  EXPECT_NE(form.lblOpaque.backColor(), forms::rgb(0, 0, 0));
  EXPECT_EQ(form.lblOpaque.toolTip(), Text(" Primer Error "));
  EXPECT_EQ(form.shpFrame.borderWidth(), 3);
  EXPECT_EQ(form.lnCross.x1(), 840);
  EXPECT_EQ(form.lnCross.y2(), 945);
}

TEST_F(Controls, ListItemsBeyondTheLastReadAsEmpty) {
  form.lstItems.addItem("a");
  form.lstItems.addItem("c");
  // Inserting at index 1 moves "c" down, giving a, b, c.
  form.lstItems.addItem("b", 1);
  EXPECT_EQ(form.lstItems.list(1), Text("b"));
  EXPECT_EQ(form.lstItems.list(3), Text(""));
  EXPECT_EQ(form.lstItems.list(-1), Text(""));
  form.lstItems.setListIndex(2);
  // Removing an item above the selected one moves the index from 2 to 1, so the selection stays on
  // "c".
  form.lstItems.removeItem(0);
  EXPECT_EQ(form.lstItems.listIndex(), 1);
  EXPECT_EQ(form.lstItems.text(), Text("c"));
  EXPECT_THROW(form.lstItems.setListIndex(5), forms::Failure);
}

TEST_F(Controls, AnUnstretchedImageTakesThePicturesSize) {
  forms::Picture p = forms::Picture::fromBytes(pngHeader(20, 16));
  ASSERT_FALSE(p.empty());
  form.imgBack.setStretch(false);
  form.imgBack.setPicture(p);
  // Sizes are in form units, 15 to a pixel here: 20 x 15 = 300 and 16 x 15 = 240.
  EXPECT_EQ(form.imgBack.width(), 300);
  EXPECT_EQ(form.imgBack.height(), 240);
  EXPECT_TRUE(forms::Picture::fromBytes({1, 2, 3}).empty());
}

TEST(Pictures, AnEmptyPathGivesNoneAndAnUnreadableFileFails) {
  EXPECT_TRUE(forms::loadPicture("").empty());
  EXPECT_THROW(forms::loadPicture("/nonexistent/x.jpg"), forms::Failure);
  EXPECT_THROW(forms::loadPicture("/dev/zero"), forms::Failure);  // never ends: not read
  EXPECT_THROW(forms::loadPicture("/tmp"), forms::Failure);
  auto dir = freshTempFolder("trelvok-picture-test");
  std::ofstream(dir / "bad.jpg") << "not a picture";
  EXPECT_THROW(forms::loadPicture(dir / "bad.jpg"), forms::Failure);
  std::filesystem::remove_all(dir);
}

TEST(FileLists, ListFoldersAndMatchingFilesSorted) {
  auto dir = freshTempFolder("trelvok-filelist-test");
  std::filesystem::create_directories(dir / "b");
  std::filesystem::create_directories(dir / "A");
  for (const char* name : {"z.JPG", "a.jpg", "n.png", "m.jpeg"})
    std::ofstream(dir / name) << "x";

  Driver driver;
  struct Lists : forms::Form {
    using Form::Form;
    forms::DirListBox dir{*this, "Dir1"};
    forms::FileListBox files{*this, "File1"};
    void design() override {}
  } lists{driver.app(), "frmLists"};
  driver.run([&] { lists.show(); });
  lists.dir.setPath(forms::fromPath(dir));
  EXPECT_EQ(lists.dir.items(), (std::vector<Text>{"A", "b"}));
  lists.files.setPattern("*.jpg");
  lists.files.setPath(forms::fromPath(dir));
  // The pattern ignores case, so "z.JPG" matches, but it compares the whole extension, so "m.jpeg"
  // does not.
  EXPECT_EQ(lists.files.items(), (std::vector<Text>{"a.jpg", "z.JPG"}));
  EXPECT_THROW(lists.dir.setPath("/nonexistent/folder"), forms::Failure);

  // The folder reads back in one form however it was given: no final
  // separator but at the root, no "." or "..".
  const Text folder = forms::fromPath(dir);
  // Appending an empty path adds a final separator, and "A/../." leads back to the folder itself.
  const std::pair<Text, Text> spellings[] = {
      {forms::fromPath(dir / ""), folder},
      {forms::fromPath(dir / "A" / ".." / "."), folder},
      {forms::fromPath(dir / "b" / ""), forms::fromPath(dir / "b")},
      {"/", "/"},
  };
  for (const auto& [given, read] : spellings) {
    lists.dir.setPath(given);
    EXPECT_EQ(lists.dir.path(), read) << given.toUtf8();
  }
  std::filesystem::remove_all(dir);
}
