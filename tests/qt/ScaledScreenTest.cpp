#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <vector>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"
#include "resources/Resources.h"

// Runs at several screen scales (QT_SCALE_FACTOR, set by tests/qt/CMakeLists.txt).
// Above a scale of 1 a picture comes from its double-size rendition, as Qt
// picks an "@2x" file for any scale up to 2, smoothly scaled to the screen's
// pixels; at 1 the picture's own pixels are drawn as they are.
namespace {

class EmblemForm : public forms::Form {
 public:
  explicit EmblemForm(forms::App& app) : Form(app, "frmEmblem") {}
  forms::Image imgEmblem{*this, "imgEmblem"};
  forms::Image imgGear{*this, "imgGear"};
  forms::CommandButton cmdGo{*this, "cmdGo"};

 protected:
  void design() override {
    setBorderStyle(forms::FormBorder::FixedSingle);
    setBackColor(forms::colors::white);
    move(0, 0);
    setWidth(5000);
    setHeight(4000);
    setIcon(app().resourcePicture(201));
    imgEmblem.move(0, 0);
    imgEmblem.setPicture(app().resourcePicture(204));
    imgGear.setStretch(true);
    imgGear.move(3600, 0, 1110, 1110);  // 74 pixels: whole device pixels at 1.5
    imgGear.setPicture(app().resourcePicture(205));
    cmdGo.setStyle(forms::ButtonStyle::Graphical);
    cmdGo.move(3600, 1500, 645, 615);  // 43 x 41: the 33-pixel picture at (6, 4)
    cmdGo.setPicture(app().resourcePicture(211));
  }
};

constexpr QPoint kGoPicture(246, 104);

qreal screenScale() {
  return qApp->devicePixelRatio();
}

std::vector<QImage> decoded(const char* type, int id) {
  std::vector<QImage> images;
  for (const forms::ResourceEntry& r : trelvokResources()) {
    if (r.type == type && r.id == id)
      images.push_back(QImage::fromData(r.bytes.data(), static_cast<int>(r.bytes.size())));
  }
  return images;
}

// The picture `id` as Qt picks an "@Nx" file for this screen: its own pixels
// at a scale of 1, else the rendition of twice its size.
QImage forThisScreen(int id) {
  QImage own = decoded("PICTURE", id).at(0);
  if (screenScale() <= 1.0) return own;
  for (const QImage& r : decoded("RENDITION", id)) {
    if (r.size() == own.size() * 2) return r;
  }
  ADD_FAILURE() << id << " has no double-size rendition";
  return own;
}

// The picture `id` shown `logical` pixels large on this screen, in the
// pixels of a pixmap as the windows draw it.
QImage expected(int id, QSize logical) {
  QImage image = QPixmap::fromImage(forThisScreen(id)).toImage();
  QSize device = logical * screenScale();
  if (image.size() != device)
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  image.setDevicePixelRatio(1.0);
  return image;
}

QImage onBackground(const QImage& image, const QColor& back) {
  QImage shown(image.size(), QImage::Format_RGB32);
  shown.fill(back);
  QPainter(&shown).drawImage(0, 0, image);
  return shown;
}

// Images compared in one format, told apart by the pixels that differ.
testing::AssertionResult samePixels(const QImage& shown, const QImage& want) {
  if (shown.size() != want.size())
    return testing::AssertionFailure() << "sizes differ: " << shown.width() << "x" << shown.height()
                                       << ", wanted " << want.width() << "x" << want.height();
  QImage a = shown.convertToFormat(QImage::Format_ARGB32);
  QImage b = want.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) first = {x, y};
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << differing << " of " << a.width() * a.height() << " pixels differ, first at ("
         << first.x() << ", " << first.y() << "): " << std::hex << a.pixel(first) << ", wanted "
         << b.pixel(first);
}

QPoint onScreen(QPoint logical) {
  return (QPointF(logical) * screenScale()).toPoint();
}

struct ScaledScreen : testing::Test {
  int argc = 1;
  char name[8] = "qt";
  char* argv[2] = {name, nullptr};
  // The platform, the app and the form are declared in this order because each is built from the
  // one before.
  trelvok::qt::QtPlatform platform{argc, argv};
  forms::App app{forms::AppServices{&platform.messages(), nullptr, &platform.desktop(), nullptr,
                                    &platform.clock(), trelvokResources()}};
  EmblemForm form{app};

  void SetUp() override {
    platform.attach(app);
    app.dispatch([&] { form.show(); });
    QCoreApplication::processEvents();
  }
  trelvok::qt::FormWindow& window() const { return *platform.renderer()->windowOf(form); }
  QImage grab() const {
    QImage image = window().client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
  }
};

TEST_F(ScaledScreen, PicturesAreDrawnFromTheRenditionForTheScreen) {
  struct Case {
    const char* what;
    int id;
    QPoint at;  // logical pixels
    QSize size;
    QColor back;
  };
  const Case cases[] = {
      {"emblem at its own size", 204, {0, 0}, {233, 217}, Qt::white},
      {"stretched gear", 205, {240, 0}, {74, 74}, Qt::white},
      {"button picture", 211, kGoPicture, {33, 33}, QColor(236, 233, 216)},
  };
  QImage screen = grab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage want = onBackground(expected(c.id, c.size), c.back);
    // At 1.5 an odd logical size ends inside a device pixel: only whole ones compare.
    QSize whole(static_cast<int>(c.size.width() * screenScale()),
                static_cast<int>(c.size.height() * screenScale()));
    EXPECT_TRUE(
        samePixels(screen.copy(QRect(onScreen(c.at), whole)), want.copy(QRect({0, 0}, whole))));
  }
}

TEST_F(ScaledScreen, TheAboutBoxShowsTheIconFromTheRenditionForTheScreen) {
  QPixmap shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->iconPixmap();
    box->accept();
  });
  platform.desktop().showAbout({"Trelvok Zafrine", "ONDRIX", form.icon()});
  EXPECT_EQ(shown.devicePixelRatio(), screenScale());
  EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(48, 48));
  QImage image = shown.toImage();
  image.setDevicePixelRatio(1.0);
  EXPECT_TRUE(samePixels(image, expected(201, {48, 48})));
}

TEST_F(ScaledScreen, TheWindowIconHasEverySize) {
  QList<QSize> sizes = window().windowIcon().availableSizes();
  for (int side : {16, 32, 48})
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

}  // namespace
