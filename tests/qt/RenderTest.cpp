#include <gmock/gmock.h>

#include <QBuffer>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>

#include "QtFixture.h"

using testing::ElementsAre;

namespace {

using Render = QtFixture;

// Compares channel by channel and ignores alpha: with the default tolerance a green of 120 passes
// for 128, while 115 fails.
bool near(QRgb a, QRgb b, int tolerance = 12) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Records the areas a widget repaints.
struct PaintSpy : QObject {
  QRegion painted;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      // Joins the areas of successive paint events, so the region must be emptied before each
      // measured change.
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    // False lets the event go on to the widget, which still paints as usual.
    return false;
  }
};

}  // namespace

TEST_F(Render, TheClientAreaHasTheFormsClientSizeBelowItsMenuBar) {
  EXPECT_EQ(client()->size(), QSize(600, 400));
  EXPECT_EQ(client()->y(), window().menuBar()->height());
  EXPECT_TRUE(window().menuBar()->isVisible());
  EXPECT_EQ(window().windowTitle(), "Controles");
  EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);

  app.dispatch([&] { form.mnuFile.setVisible(false); });
  EXPECT_FALSE(window().menuBar()->isVisible());
  EXPECT_EQ(client()->y(), 0);
  // Hiding the bar moves the client area up to 0 and gives it the bar's height.
  EXPECT_EQ(client()->height(), 400 + forms::kMenuBarPx);  // the outer height stayed
}

TEST_F(Render, WindowlessControlsAreDrawnBackToFrontWithTheirColours) {
  // One grab serves all the samples below, so they describe the same moment.
  QImage shot = grab();
  auto at = [&](int x, int y) { return shot.pixel(px(x, y)); };
  EXPECT_EQ(at(300, 300), qRgb(0, 160, 0));          // the part of lblUnder left uncovered
  EXPECT_EQ(at(1800, 800), qRgb(255, 0, 0));         // lblOpaque over it
  EXPECT_EQ(at(2500, 700), ControlsForm::backdrop);  // a transparent label shows what lies behind
  EXPECT_EQ(at(4500, 450), QGuiApplication::palette().color(QPalette::Highlight).rgb());
  EXPECT_EQ(at(5700, 450), qRgb(255, 255, 0));  // shape fill
  // The border's two pixels are 5100 / 15 = 340 and 5115 / 15 = 341; at 5130, pixel 342, the fill
  // begins.
  EXPECT_EQ(at(5100, 450), qRgb(0, 0, 0));      // its border, 2 px
  EXPECT_EQ(at(5115, 450), qRgb(0, 0, 0));
  EXPECT_EQ(at(5130, 450), qRgb(255, 255, 0));
  EXPECT_TRUE(near(at(7350, 150), qRgb(0, 0, 0), 40));  // the circle's top
  EXPECT_EQ(at(6915, 165), ControlsForm::backdrop);     // outside the circle, inside its box
  // JPEG is lossy, so the colour is compared with a tolerance instead of exactly.
  EXPECT_TRUE(near(at(3700, 1300), qRgb(0, 128, 0)));   // a JPEG picture at its own size
  EXPECT_EQ(at(3600 + 300, 1300), ControlsForm::backdrop);
}

TEST_F(Render, ALineOfWidthSevenIsSevenPixelsWide) {
  QImage shot = grab();
  // Column 100. The loop adds 1 for each pure blue pixel from top to bottom, so nothing else of
  // that blue may cross this column.
  int column = trelvok::qt::toPx(1500);
  int blue = 0;
  for (int y = 0; y < shot.height(); ++y)
    blue += shot.pixel(column, y) == qRgb(0, 0, 255);
  EXPECT_EQ(blue, 7);
  EXPECT_EQ(shot.pixel(column, trelvok::qt::toPx(1500)), qRgb(0, 0, 255));
}

TEST_F(Render, AFrameClipsItsControlsAndWindowedControlsLieAbove) {
  QImage shot = grab();
  auto at = [&](int x, int y) { return shot.pixel(px(x, y)); };
  EXPECT_EQ(at(3900 + 2700, 3900 + 300), qRgb(255, 128, 0));          // lblKey inside the frame
  // 7050 twips across is pixel 470, ten pixels past the 7000 - 100 = 6900 twips where the label is
  // cut.
  EXPECT_EQ(at(3900 + 3000 + 150, 3900 + 300), qRgb(255, 255, 255));  // cut at the frame's edge
  EXPECT_EQ(at(3900 + 60, 3900 + 60), qRgb(64, 64, 64));
  EXPECT_EQ(at(5100 + 100, 3300 + 100), qRgb(0, 80, 230));  // the button's back colour
}

TEST_F(Render, WindowedControlsShowTheControlsState) {
  auto* line = static_cast<QLineEdit*>(window().widgetFor(form.txtName));
  app.dispatch([&] {
    form.txtName.setText("hola");
    // The start counts from zero, so two characters from position 1 of "hola" are "ol".
    form.txtName.setSelStart(1);
    form.txtName.setSelLength(2);
    form.chkPlain.setValue(1);
    form.cboPick.setListIndex(1);
  });
  EXPECT_EQ(line->text(), "hola");
  EXPECT_EQ(line->selectedText(), "ol");
  EXPECT_EQ(line->toolTip(), " Nombre ");
  EXPECT_EQ(static_cast<QCheckBox*>(window().widgetFor(form.chkPlain))->checkState(), Qt::Checked);
  EXPECT_EQ(static_cast<QComboBox*>(window().widgetFor(form.cboPick))->currentText(), "dos");
  EXPECT_FALSE(window().widgetFor(form.txtOff)->isEnabled());

  app.dispatch([&] { form.txtName.setPasswordChar("*"); });
  // The line edit's own text is the mask, one star for each of the four characters of "hola".
  EXPECT_EQ(line->text(), "****");
  // Nothing hides optA itself; it disappears together with the frame.
  app.dispatch([&] { form.fraKeys.setVisible(false); });
  EXPECT_FALSE(window().widgetFor(form.optA)->isVisible());
}

TEST_F(Render, OnlyTheChangedControlIsRepaintedAndAHeldValueRepaintsNothing) {
  PaintSpy spy;
  client()->installEventFilter(&spy);
  // Lets paints still pending from the start arrive now, so that they are not counted against the
  // changes below.
  QCoreApplication::processEvents();
  spy.painted = {};
  spy.paints = 0;

  app.dispatch([&] { form.lblOpaque.setCaption("ROJO"); });  // already held
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.paints, 0);

  app.dispatch([&] { form.lblClear.setCaption("otro"); });
  QCoreApplication::processEvents();
  // Just the label's own box is repainted: 2400 / 15 = 160 across, 150 / 15 = 10 down, 100 by 40
  // pixels.
  EXPECT_EQ(spy.painted.boundingRect(), QRect(px(2400, 150), QSize(100, 40)));

  spy.painted = {};
  // The corners come to (280, 10) and (320, 120). A QRect built from two points includes its
  // second one, hence the QPoint(1, 1) taken off, which gives (319, 119).
  app.dispatch([&] { form.lblHigh.move(4200, 1200); });
  QCoreApplication::processEvents();
  // Where it was and where it is (Qt may join the two into one rectangle).
  EXPECT_EQ(spy.painted.boundingRect(), QRect(px(4200, 150), px(4800, 1800) - QPoint(1, 1)));
  client()->removeEventFilter(&spy);
}

TEST_F(Render, MenusShowTheirItemsSeparatorsChecksAndShortcutTexts) {
  QList<QAction*> top = window().menuBar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "Archivo");
  EXPECT_FALSE(top[1]->isVisible());  // the pop-up menu stays off the bar
  QList<QAction*> items = top[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  // Qt shows the part of an action's text after a tab in the shortcut column.
  EXPECT_EQ(items[0]->text(), "Nuevo juego\tF2");
  EXPECT_TRUE(items[0]->shortcut().isEmpty());  // the run time handles the key
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Mostrar sonidos\tCtrl+S");
  // A separator is a thin line, not a row showing its "-" caption.
  EXPECT_TRUE(items[1]->text().isEmpty());
  QMenu* file = top[0]->menu();
  // Lays the menu out without opening it, so that the rows have real heights to compare.
  file->adjustSize();
  EXPECT_LT(file->actionGeometry(items[1]).height(), file->actionGeometry(items[0]).height() / 2);

  app.dispatch([&] {
    form.mnuSound.setChecked(true);
    form.mnuNew.setEnabled(false);
  });
  // The action pointers were taken before the change, so the state must have reached the same
  // QAction objects.
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_FALSE(items[0]->isEnabled());
}

TEST(QtFonts, WindowsFontsFallBackToTheInstalledStandIns) {
  trelvok::qt::installFontSubstitutions();
  struct Case {
    const char* asked;
    QString family;
    bool bold;
  };
  for (const Case& c :
       {Case{"Arial Rounded MT Bold", "Quicksand", true},
        Case{"Comic Sans MS", "Comic Neue", false}, Case{"Arial", "Liberation Sans", false}}) {
    // Points become pixels by 96 / 72, so 20.25 * 96 / 72 = 27.
    QFontInfo info(trelvok::qt::toQFont({c.asked, 20.25, false, false}));
    EXPECT_EQ(info.family(), c.family) << c.asked;
    EXPECT_EQ(info.bold(), c.bold) << c.asked;
    EXPECT_EQ(info.pixelSize(), 27) << c.asked;  // 20.25 points at 96 dots per inch
  }
}

namespace {

// A splash: no border, no title bar, not in the task bar, centred; its size
// is its client area.
class SplashForm : public forms::Form {
 public:
  explicit SplashForm(forms::App& app) : Form(app, "frmSplash") {}
  forms::Label lblWord{*this, "lblWord"};

 protected:
  void design() override {
    setBorderStyle(forms::FormBorder::None);
    setShowInTaskbar(false);
    setCentred(true);
    // 7815 / 15 = 521 and 4455 / 15 = 297, the pixel size expected of the window.
    setWidth(7815);
    setHeight(4455);
    setIcon(solidPicture(16, 16, Qt::red));
    lblWord.move(1200, 2400, 3000, 495);
  }
};

}  // namespace

TEST_F(Render, ASplashHasNoFrameStaysOutOfTheTaskBarAndIsCentred) {
  SplashForm splash(app);
  app.dispatch([&] { splash.show(); });
  auto* w = platform.renderer()->windowOf(splash);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->windowType(), Qt::SplashScreen);
  EXPECT_FALSE(w->menuBar()->isVisible());
  EXPECT_EQ(w->size(), QSize(521, 297));
  QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // Centring is done in twips: a screen 1920 pixels wide has 28800, which leaves (28800 - 7815) /
  // 2 = 10492 on the left after integer division.
  EXPECT_EQ(splash.left(), (screen.width() * 15 - 7815) / 2);
  EXPECT_EQ(w->pos(), px(splash.left(), splash.top()));
  EXPECT_FALSE(w->windowIcon().isNull());
  // Closes the window while the local form still exists.
  app.dispatch([&] { splash.unload(); });
}

TEST_F(Render, ACheckBoxFillsItsBackColour) {
  app.dispatch([&] { form.chkPlain.setBackColor(forms::rgb(224, 224, 224)); });
  EXPECT_EQ(pixel(1700, 4050), qRgb(224, 224, 224));  // right of the caption
}

// A picture larger than the screen at its own size, moved so that the
// window shows a part of its middle: the window shows that part's own
// pixels, decoded without the rest.
TEST_F(Render, AnImageAtItsOwnSizeShowsThePartOfALargePictureTheWindowShows) {
  QImage photo(2400, 1800, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 7 & 255, y * 3 & 255, (x ^ y) & 255));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  photo.save(&buffer, "PNG");
  const forms::Picture picture =
      forms::Picture::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  app.dispatch([&] {
    form.imgBack.setStretch(false);
    form.imgBack.setPicture(picture);
    form.imgBack.move(-600 * 15, -300 * 15);
  });
  QImage shot = grab();
  // Clear of the other controls.
  for (QPoint at :
       {QPoint(300, 150), QPoint(550, 190), QPoint(450, 120), QPoint(5, 90), QPoint(10, 205)}) {
    EXPECT_EQ(shot.pixel(at), photo.pixel(at + QPoint(600, 300))) << at.x() << ", " << at.y();
  }
}
