#include <QImage>

#include "BoardQtFixture.h"
#include "tests/support/FreshTempFolder.h"

namespace {

using trelvok::qt::toPx;

bool dark(QRgb c) {
  return qRed(c) + qGreen(c) + qBlue(c) < 200;
}

// The board on the Qt platform, in the middle of a round.
struct BoardScreenshot : BoardQt {
  QImage grab() const { return platform.renderer()->windowOf(board)->client()->grab().toImage(); }
  static QRgb at(const QImage& shot, int x, int y) { return shot.pixel(toPx(x), toPx(y)); }
  // Dark pixels in a cell, above the underline that runs along its bottom.
  static int darkPixels(const QImage& shot, const forms::Control& c) {
    int count = 0;
    for (int y = toPx(c.formTop()); y < toPx(c.formTop() + c.height() - 60); ++y) {
      for (int x = toPx(c.formLeft()); x < toPx(c.formLeft() + c.width()); ++x) {
        count += dark(shot.pixel(x, y));
      }
    }
    return count;
  }
};

// Keeps a failed test's picture to look at, in a folder of its own in the
// build tree (TRELVOK_KEPT_DIR), which stays after the run; returns where it
// went.
std::string keepToLookAt(const QImage& shot, const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(TRELVOK_KEPT_DIR, ec);
  const std::filesystem::path file = freshFolderIn(TRELVOK_KEPT_DIR, "board-shot") / name;
  return shot.save(QString::fromStdString(file.string())) ? file.string() : "nowhere: not saved";
}

}  // namespace

TEST_F(BoardScreenshot, ARoundWithFourStrikesShowsItsBoxesCellsAndFigure) {
  startRound("SOPA DE HONGOS", 12);
  QTest::qWait(400);  // the keyboard opens
  for (char c : std::string("OBXSKW")) {
    app.dispatch([&] { board.keyPress(c); });
  }
  QTest::qWait(600);  // the last flash ends
  ASSERT_EQ(board.Errores, 4);
  ASSERT_TRUE(board.Frame1.visible());

  QImage shot = grab();

  // A strike box at rest after its flash, its missed letter in white.
  EXPECT_EQ(at(shot, board.lblStrike4.left() + 45, board.lblStrike4.top() + 45), qRgb(0, 80, 230));
  EXPECT_EQ(board.lblStrike4.caption(), "W");
  // A revealed cell shows its letter; a cell still to find shows only its line.
  EXPECT_GT(darkPixels(shot, board.lblLetter(2)), 20);  // "O"
  EXPECT_EQ(darkPixels(shot, board.lblLetter(3)), 0);   // "P", hidden
  EXPECT_TRUE(dark(at(shot, 3240, 1890)));              // its underline
  // The head: white inside, black border at its left edge.
  const int headMiddle = board.prt1.top() + board.prt1.height() / 2;
  EXPECT_EQ(at(shot, 1600, headMiddle), qRgb(255, 255, 255));
  EXPECT_TRUE(dark(at(shot, 1440 + (735 - 615) / 2 + 15, headMiddle)));
  // The trunk is drawn, the legs are not yet.
  EXPECT_TRUE(dark(at(shot, 1800, 2500)));
  EXPECT_FALSE(dark(at(shot, 1716, 3600)));

  if (HasFailure())
    ADD_FAILURE() << "the board as drawn: " << keepToLookAt(shot, "board-midround.png");
}
