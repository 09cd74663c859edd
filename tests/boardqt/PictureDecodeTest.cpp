// Pictures decoded by the Qt platform: a file is a picture only when its
// data decodes within the memory bound, and the decoded pictures kept for
// drawing are bounded by their bytes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QtGame.h"
#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "forms/App.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"
#include "tests/support/PngFile.h"
#include "tests/support/ProgressiveJpeg.h"

namespace {

using trelvok::qt::PictureCache;

std::vector<std::uint8_t> jpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(30, 120, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, format == std::string("JPEG") ? 95 : -1);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> progressiveJpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 120, 30));
  return progressiveJpeg(image);
}

// The frame header (SOF0) of a JPEG made by Qt: its height and width.
std::size_t frameHeader(const std::vector<std::uint8_t>& b) {
  for (std::size_t i = 2; i + 9 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xC0) return i;
  }
  return 0;
}

// A real JPEG whose header promises another size.
std::vector<std::uint8_t> promising(int width, int height, bool cutAfterHeader) {
  std::vector<std::uint8_t> b = jpeg(64, 48);
  std::size_t sof = frameHeader(b);
  b[sof + 5] = static_cast<std::uint8_t>(height >> 8), b[sof + 6] = height & 0xFF;
  b[sof + 7] = static_cast<std::uint8_t>(width >> 8), b[sof + 8] = width & 0xFF;
  if (cutAfterHeader) b.resize(sof + 2 + ((b[sof + 2] << 8) | b[sof + 3]));
  return b;
}

forms::Picture picture(std::vector<std::uint8_t> bytes) {
  return forms::Picture::fromBytes(std::move(bytes));
}

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(PictureCacheTest, OnlyAPictureThatDecodesWithinTheBoundIsAPicture) {
  PictureCache cache;
  EXPECT_TRUE(cache.decodes(picture(jpeg(64, 48))));
  EXPECT_TRUE(cache.decodes(picture(progressiveJpeg(640, 480))));
  // Each of these has a header that reads: only decoding tells.
  const std::pair<const char*, std::vector<std::uint8_t>> refused[] = {
      {"header alone, 30000 x 30000", promising(30000, 30000, true)},
      {"header alone, 1000 x 1000", promising(1000, 1000, true)},
      {"20000 x 20000: 1.6 GB to decode", promising(20000, 20000, false)},
      {"a progressive JPEG of 1000 scans", repeatingItsLastScan(progressiveJpeg(32, 32), 990)},
  };
  const std::int64_t held = cache.bytesHeld();
  for (const auto& [name, bytes] : refused) {
    forms::Picture p = picture(bytes);
    ASSERT_FALSE(p.empty()) << name;
    EXPECT_FALSE(cache.decodes(p)) << name;
    EXPECT_EQ(cache.bytesHeld(), held) << name;  // nothing of a refused file is kept
  }
}

TEST(PictureCacheTest, PicturesNothingHoldsAreBoundedByTheirBytes) {
  PictureCache cache({}, QSize(3000, 2000));
  const std::vector<std::uint8_t> photo = jpeg(3000, 2000);  // 24 MB decoded
  forms::Picture newest;
  for (int load = 0; load < 12; ++load) {
    newest = picture(photo);  // every load is a picture of its own
    ASSERT_TRUE(cache.decodes(newest));
    EXPECT_LE(cache.bytesHeld(), PictureCache::kBudgetBytes);
  }
  EXPECT_GE(cache.bytesHeld(), std::int64_t{3000} * 2000 * 4);  // the newest stays
  EXPECT_FALSE(cache.pixmap(newest).isNull());
}

// Flat pictures of many megapixels in a few kilobytes, wallpapers, are
// decoded in their own shape fitted into the largest screen.
TEST(PictureCacheTest, ALargePictureIsDecodedNoLargerThanTheScreens) {
  QImage flat(7680, 4320, QImage::Format_RGB32);
  flat.fill(QColor(40, 90, 160));
  const std::pair<const char*, forms::Picture> large[] = {
      {"7680 x 4320 PNG", picture(encoded(flat, "PNG"))},
      {"6000 x 4000 progressive JPEG", picture(progressiveJpeg(flat.copy(0, 0, 6000, 4000)))},
  };
  for (const auto& [name, p] : large) {
    PictureCache cache({}, QSize(1280, 1024));
    ASSERT_TRUE(cache.decodes(p)) << name;
    const QSize fitted =
        QSize(p.widthPixels(), p.heightPixels()).scaled(1280, 1024, Qt::KeepAspectRatio);
    EXPECT_EQ(cache.pixmap(p).size(), fitted) << name;
    // JPEG may be a step off.
    const QRgb middle = cache.pixmap(p).toImage().pixel(fitted.width() / 2, fitted.height() / 2);
    EXPECT_LE(
        std::abs(qRed(middle) - 40) + std::abs(qGreen(middle) - 90) + std::abs(qBlue(middle) - 160),
        3)
        << name;
    EXPECT_LE(cache.bytesHeld(), std::int64_t(p.bytes().size()) + 1280 * 1024 * 4) << name;
  }
}

// A photo larger than all the cache keeps of pictures nothing holds (on a
// screen as large as it) is still decoded once while it is held: a repaint
// of anything else never decodes it again.
TEST(PictureCacheTest, APictureIsDecodedOncePerLoad) {
  PictureCache cache({}, QSize(8000, 6000));
  const forms::Picture photo = picture(jpeg(8000, 6000));  // 192 MB at its own size
  const forms::Picture icon = picture(jpeg(24, 24));
  ASSERT_TRUE(cache.decodes(photo));
  ASSERT_TRUE(cache.decodes(icon));
  EXPECT_EQ(cache.decodesDone(), 2);
  ASSERT_GT(cache.bytesHeld(), PictureCache::kBudgetBytes);
  for (int repaint = 0; repaint < 3; ++repaint) {
    EXPECT_EQ(cache.scaled(photo, QSize(600, 380)).size(), QSize(600, 380));
    EXPECT_FALSE(cache.scaled(icon, QSize(17, 17)).isNull());
    EXPECT_EQ(cache.scaled(photo, QSize(593, 257)).size(), QSize(593, 257));
    EXPECT_FALSE(cache.pixmap(icon).isNull());
  }
  EXPECT_EQ(cache.decodesDone(), 2);
}

// At its own size a picture larger than the screens is drawn from a part
// of its own pixels, as large as a screen, from the corner shown.
TEST(PictureCacheTest, AtItsOwnSizeALargePictureShowsItsOwnPixels) {
  PictureCache cache({}, QSize(640, 480));
  QImage photo(3000, 2000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 7 & 255, y * 3 & 255, (x ^ y) & 255));
  }
  for (const char* format : {"JPEG", "PNG"}) {
    SCOPED_TRACE(format);
    const std::vector<std::uint8_t> bytes = encoded(photo, format);
    const forms::Picture p = picture(bytes);
    ASSERT_TRUE(cache.decodes(p));
    const QImage reference = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
                                 .convertToFormat(QImage::Format_RGB32);
    const std::int64_t decodes = cache.decodesDone();
    const PictureCache::Part part = cache.ownSize(p, QRect(2600, 50, 600, 200));
    EXPECT_EQ(part.at, QPoint(2600, 50));
    EXPECT_EQ(part.pixmap.toImage().convertToFormat(QImage::Format_RGB32),
              reference.copy(2600, 50, 400, 480));
    // The window grows, the part stays.
    EXPECT_EQ(cache.ownSize(p, QRect(2600, 50, 400, 300)).pixmap.cacheKey(),
              part.pixmap.cacheKey());
    EXPECT_EQ(cache.decodesDone(), decodes + 1);
  }
}

// The board and the design window's preview draw one picture at two sizes:
// each size is scaled once, not again at every repaint of the other.
TEST(PictureCacheTest, EachSizeDrawnIsScaledOnce) {
  PictureCache cache;
  forms::Picture p = picture(jpeg(640, 480));
  const qint64 board = cache.scaled(p, QSize(600, 380)).cacheKey();
  const qint64 preview = cache.scaled(p, QSize(593, 257)).cacheKey();
  EXPECT_NE(board, preview);
  EXPECT_EQ(cache.scaled(p, QSize(600, 380)).cacheKey(), board);
  EXPECT_EQ(cache.scaled(p, QSize(593, 257)).cacheKey(), preview);
}

namespace {

// The game on the Qt platform, with a folder holding a real picture and one
// whose header alone reads.
struct PictureGame : QtGameTest {
  std::filesystem::path folder = freshTempFolder("trelvok-pictures");
  trelvok::Game game{app, folder / "Trelvok4.txt"};
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();

  void SetUp() override {
    platform.attach(app);
    writeFile(folder / "real.jpg", jpeg(320, 200));
    writeFile(folder / "fake.jpg", promising(30000, 30000, true));
    writeFile(folder / "scans.jpg", repeatingItsLastScan(progressiveJpeg(32, 32), 990));
    writeFile(folder / "texts.png", png_file::textBomb("zTXt"));
    game.v.ModoAmigos = false;
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void loadWithPicture(const std::string& file) {
    std::ofstream(folder / "Trelvok4.txt", std::ios::binary) << (folder / file).string() << "\r\n"
                                                             << folder.string() << "\r\n";
    app.dispatch([&] { board.show(); });
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(PictureGame, ThePictureStepIsDoneOnlyWhenThePictureDecodes) {
  loadWithPicture("fake.jpg");
  EXPECT_EQ(board.lblStatus.backColor(), forms::rgb(255, 255, 255));
  EXPECT_EQ(board.lblStatus.toolTip(), "La personalización se cargó sin imágen. ");
  EXPECT_TRUE(board.imgFondo.picture().empty());
}

// Its text chunks inflate to 280 MB, which the game never reads.
TEST_F(PictureGame, APictureWithHugeTextChunksLoads) {
  loadWithPicture("texts.png");
  EXPECT_EQ(board.lblStatus.backColor(), forms::rgb(0, 0, 255));
  EXPECT_FALSE(board.imgFondo.picture().empty());
}

// A saved background that would hold back every start is not decoded.
TEST_F(PictureGame, ThePictureStepIsNotDoneWithAJpegOfTooManyScans) {
  loadWithPicture("scans.jpg");
  EXPECT_EQ(board.lblStatus.toolTip(), "La personalización se cargó sin imágen. ");
  EXPECT_TRUE(board.imgFondo.picture().empty());
}

TEST_F(PictureGame, TheBrowserRefusesAPictureThatDoesNotDecode) {
  loadWithPicture("real.jpg");
  ASSERT_EQ(board.lblStatus.backColor(), forms::rgb(0, 0, 255));
  const forms::Picture before = board.imgFondo.picture();
  trelvok::frmDiseño& design = game.form<trelvok::frmDiseño>();
  app.dispatch([&] { design.show(); });
  auto click = [&](const char* file) {
    const auto& items = design.File1.items();
    auto it = std::find(items.begin(), items.end(), forms::Text(file));
    ASSERT_NE(it, items.end());
    app.dispatch([&] { design.File1.setListIndex(static_cast<int>(it - items.begin())); });
  };
  for (const char* file : {"fake.jpg", "scans.jpg"}) {
    click(file);
    EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), (folder / "real.jpg").string()) << file;
    EXPECT_EQ(board.imgFondo.picture(), before) << file;
    EXPECT_EQ(design.Image1.picture(), before) << file;
  }
}
