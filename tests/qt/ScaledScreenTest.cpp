/*
 * Checks that on a screen with two device pixels to each logical one, pictures are drawn from
 * their double-size renditions and not from enlarged small ones. The fixture shows a form with an
 * unstretched and a stretched picture, grabs its client area in device pixels and compares it
 * exactly with the rendition decoded straight from the resources. The About box and the window
 * icon are checked by the sizes they offer. The scale factor must be in the environment before the
 * application object is made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"
#include "resources/Resources.h"

// Runs with QT_SCALE_FACTOR=2: every logical pixel is two device pixels.
namespace {

class EmblemForm : public forms::Form {
 public:
  explicit EmblemForm(forms::App& app) : Form(app, "frmEmblem") {}
  forms::Image imgEmblem{*this, "imgEmblem"};
  forms::Image imgGear{*this, "imgGear"};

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
    // 3600 / 15 = 240 and 1095 / 15 = 73 logical pixels, so stretching changes nothing in logical
    // size.
    imgGear.move(3600, 0, 1095, 1095);  // the gear's own 73 pixels
    imgGear.setPicture(app().resourcePicture(205));
  }
};

// Returns the first rendition with this id that decodes, passing over entries that do not, or a
// null image when there is none.
QImage rendition(int id) {
  for (const forms::ResourceEntry& r : trelvokResources()) {
    if (r.type != "RENDITION" || r.id != id) continue;
    QImage image = QImage::fromData(r.bytes.data(), static_cast<int>(r.bytes.size()));
    if (!image.isNull()) return image;
  }
  return {};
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
    // A fatal failure in SetUp skips the test body, so a wrong scale is reported once and not as
    // differing pictures.
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    platform.attach(app);
    app.dispatch([&] { form.show(); });
    QCoreApplication::processEvents();
  }
  trelvok::qt::FormWindow& window() const { return *platform.renderer()->windowOf(form); }
  QImage grab() const {
    // QImage's comparison also looks at the format, so both sides are converted to RGB32.
    QImage image = window().client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1 the image is handled in plain device pixels.
    image.setDevicePixelRatio(1.0);
    return image;
  }
};

TEST_F(ScaledScreen, TheEmblemIsDrawnPixelForPixelFromItsDoubleSizeRendition) {
  QImage twice = rendition(204).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(twice.size(), QSize(466, 434));
  QImage shown = grab().copy(0, 0, 466, 434);
  EXPECT_EQ(shown, twice);
}

TEST_F(ScaledScreen, AStretchedGearIsScaledFromItsDoubleSizeRendition) {
  QImage twice = rendition(205).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(twice.size(), QSize(146, 146));
  // The gear begins at logical pixel 240, device pixel 480, and its 73 pixels a side become 146.
  QImage shown = grab().copy(2 * 240, 0, 146, 146);
  EXPECT_EQ(shown, twice);
}

TEST_F(ScaledScreen, TheAboutBoxShowsTheIconFromItsDoubleSizeRendition) {
  QPixmap shown;
  // showAbout blocks until the box closes, so this runs from the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->iconPixmap();
    box->accept();
  });
  platform.desktop().showAbout({"Trelvok Zafrine", "ONDRIX", form.icon()});
  // 96 device pixels at a ratio of 2 make an icon of 48 logical pixels.
  EXPECT_EQ(shown.size(), QSize(96, 96));
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
}

TEST_F(ScaledScreen, TheWindowIconHasEverySize) {
  QList<QSize> sizes = window().windowIcon().availableSizes();
  for (int side : {16, 32, 48})
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

}  // namespace
