#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <vector>

#include "ControlsForm.h"
#include "forms/Resources.h"
#include "platform/qt/PictureCache.h"
#include "resources/Resources.h"

namespace {

forms::Picture embedded(int id) {
  auto bytes = forms::findResource(trelvokResources(), "PICTURE", id).value();
  return forms::Picture::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

constexpr int kEmbeddedPictures[] = {201, 202, 203, 204, 205, 206, 207, 209, 210, 211, 212};

// On a screen at its own scale every picture is drawn from its own pixels;
// on a screen scaled by two, from a rendition of twice its size that Qt
// draws at the picture's own size.
TEST(PictureCache, EachEmbeddedPictureHasADoubleSizeRenditionForScaledScreens) {
  trelvok::qt::PictureCache cache(trelvokResources());
  for (int id : kEmbeddedPictures) {
    SCOPED_TRACE(id);
    forms::Picture picture = embedded(id);
    // Decoding the same bytes without the cache gives an independent image to compare with.
    QImage own = QImage::fromData(picture.bytes().data(), static_cast<int>(picture.bytes().size()));
    const QPixmap& plain = cache.pixmap(picture, 1.0);
    EXPECT_EQ(plain.size(), own.size());
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    // Both sides are brought to one pixel format, so a difference in storage does not count as a
    // difference in the picture.
    EXPECT_EQ(plain.toImage().convertToFormat(QImage::Format_ARGB32),
              own.convertToFormat(QImage::Format_ARGB32));
    const QPixmap& sharp = cache.pixmap(picture, 2.0);
    EXPECT_EQ(sharp.size(), own.size() * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // Twice the pixels at a ratio of 2 take up the same room: 146 pixels for a picture 73 wide are
    // still drawn as 73.
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), own.size());
  }
}

TEST(PictureCache, AStretchedPictureIsScaledFromTheSharpestRenditionOnlyOnScaledScreens) {
  trelvok::qt::PictureCache cache(trelvokResources());
  forms::Picture gear = embedded(205);  // 73 x 73, shown in 17 x 17 boxes
  // A box of 17 needs 34 pixels at a scale of two. They must come from the 146 pixel rendition,
  // not from the 73 pixel original.
  QImage twice = cache.pixmap(gear, 2.0).toImage();
  twice.setDevicePixelRatio(1.0);
  QImage fromTwice = twice.scaled(34, 34, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(cache.scaled(gear, {34, 34}, 2.0).toImage(), fromTwice);
  QImage fromOwn =
      cache.pixmap(gear).toImage().scaled(17, 17, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(cache.scaled(gear, {17, 17}, 1.0).toImage(), fromOwn);
}

// Qt's rule for "@Nx" files: above a scale of 1 the rendition for the scale
// rounded up, or the largest smaller one; here always the double-size one,
// smoothly scaled to the screen's pixels when the scale is not 2.
TEST(PictureCache, EveryScaleAboveOneDrawsFromTheDoubleSizeRendition) {
  trelvok::qt::PictureCache cache(trelvokResources());
  forms::Picture gear = embedded(205);  // 73 x 73
  QImage own = cache.pixmap(gear, 1.0).toImage();
  QImage twice = cache.pixmap(gear, 2.0).toImage();
  twice.setDevicePixelRatio(1.0);
  for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    SCOPED_TRACE(scale);
    const QPixmap& shown = cache.pixmap(gear, scale);
    QSize device = QSize(73, 73) * scale;
    EXPECT_EQ(shown.size(), device);
    EXPECT_EQ(shown.devicePixelRatio(), scale);
    const QImage& source = scale > 1.0 ? twice : own;
    EXPECT_EQ(shown.toImage(),
              source.size() == device
                  ? source
                  : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
}

// A copy made for a scaled screen is made once and counts in what the cache
// holds.
TEST(PictureCache, TheCopyForAScaledScreenIsMadeOnceAndCounted) {
  trelvok::qt::PictureCache cache(trelvokResources());
  forms::Picture emblem = embedded(204);  // 233 x 217
  cache.pixmap(emblem, 1.0);
  for (qreal scale : {1.5, 2.0}) {
    SCOPED_TRACE(scale);
    const std::int64_t before = cache.bytesHeld();
    const QPixmap& shown = cache.pixmap(emblem, scale);
    const qint64 key = shown.cacheKey();
    EXPECT_EQ(cache.bytesHeld() - before,
              std::int64_t{shown.width()} * shown.height() * shown.depth() / 8);
    EXPECT_EQ(cache.pixmap(emblem, scale).cacheKey(), key);
    EXPECT_EQ(cache.bytesHeld() - before,
              std::int64_t{shown.width()} * shown.height() * shown.depth() / 8);
  }
}

TEST(PictureCache, ThePictureOfAFileHasOnlyItsOwnSize) {
  trelvok::qt::PictureCache cache(trelvokResources());
  // This picture is not among the embedded ones, so even at a scale of two it keeps its 30 x 20
  // pixels and a ratio of 1.
  forms::Picture photo = solidPicture(30, 20, Qt::red);
  EXPECT_EQ(cache.pixmap(photo, 2.0).size(), QSize(30, 20));
  EXPECT_EQ(cache.pixmap(photo, 2.0).devicePixelRatio(), 1.0);
  EXPECT_EQ(cache.icon(photo).availableSizes(), QList<QSize>{QSize(30, 20)});
}

TEST(PictureCache, TheWindowIconComesInEverySizeItIsDrawnIn) {
  trelvok::qt::PictureCache cache(trelvokResources());
  QList<QSize> sizes = cache.icon(embedded(201)).availableSizes();
  // Further sizes are allowed, but none of these may be absent.
  for (int side : {16, 32, 48, 64, 96}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  }
}

}  // namespace
