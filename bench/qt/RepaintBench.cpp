// One full repaint of a window laid out like the game board: about 200
// labels, shapes, lines and frames over a stretched background picture, at
// 1x scale on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <deque>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"

namespace {

using namespace forms;

// The picture is encoded to JPG in memory and handed over as bytes, so the form gets it in the
// shape of a loaded file, not as a ready image.
Picture backgroundPicture() {
  QImage image(800, 420, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(180, 200, 230));
  p.setPen(Qt::darkBlue);
  for (int x = 0; x < 800; x += 40)
    p.drawLine(x, 0, 800 - x, 420);
  // The painter must let go of the image before it is encoded.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return Picture::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The constructor creates the controls and design() places them by index, so the deques must be
// filled before design() runs. With the picture and the two frames they come to 201 controls.
class BoardLike : public Form {
 public:
  explicit BoardLike(App& app) : Form(app, "frmBoardLike") {
    for (int i = 0; i < 8; ++i) {
      strikes.emplace_back(*this, "lblStrike", i);
      strikeFrames.emplace_back(*this, "Shape", i);
    }
    for (int i = 0; i < 42; ++i) {
      cells.emplace_back(*this, "lblLetter", i);
      underlines.emplace_back(*this, "lnLetter", i);
    }
    for (int i = 0; i < 12; ++i)
      figure.emplace_back(*this, "prt", i);
    for (int i = 0; i < 6; ++i)
      gallows.emplace_back(*this, "Palo", i);
    // Keys 0 to 27 belong to the letters frame and 28 to 39 to the numbers frame; a key's position
    // is relative to its frame.
    for (int i = 0; i < 40; ++i) {
      Container& frame = i < 28 ? static_cast<Container&>(letters) : numbers;
      keys.emplace_back(frame, "cmd", i);
      keyFrames.emplace_back(frame, "shpKey", i);
    }
  }

  // The frames are declared before the deques, so the keys are destroyed before the frames that
  // hold them.
  Image background{*this, "imgFondo"};
  Frame letters{*this, "Frame1"};
  Frame numbers{*this, "frmeNumbers"};
  // A deque does not move its elements when it grows, so the pointers that a container keeps to
  // its children stay good.
  std::deque<Label> strikes, cells, keys;
  std::deque<Shape> strikeFrames, keyFrames, gallows;
  std::deque<Line> underlines, figure;

 protected:
  void design() override {
    setCaption("TRELVOK ZAFRINE");
    setBorderStyle(FormBorder::FixedSingle);
    setWidth(11535);
    setHeight(6735);
    setBackColor(rgb(110, 160, 255));
    // The size differs from the picture's 800 by 420, so painting the background involves scaling
    // it.
    background.move(0, 0, 11535, 6015);
    background.setStretch(true);
    background.setPicture(backgroundPicture());
    Font big{"Arial Rounded MT Bold", 20.25, true, false};
    // The step of 720 is 15 less than the width, so neighbouring boxes overlap by a thin edge.
    for (int i = 0; i < 8; ++i) {
      strikes[i].move(120 + 720 * i, 120, 735, 495);
      strikes[i].setBackColor(rgb(0, 120, 240));
      strikes[i].setFont(big);
      strikes[i].setCaption("X");
      strikes[i].setAlignment(Alignment::Center);
      strikeFrames[i].move(120 + 720 * i, 120, 735, 495);
    }
    for (int i = 0; i < 42; ++i) {
      // Three rows of 14: cell 17 is row 1, column 3, placed at 4800, 2130.
      int r = i / 14, c = i % 14;
      cells[i].move(3000 + 600 * c, 1410 + 720 * r, 495, 495);
      cells[i].setCaption(Text::fromCode('A' + i % 26));
      cells[i].setFont(big);
      cells[i].setAlignment(Alignment::Center);
      // Odd cells let the background show through and even ones fill their own, so both ways of
      // painting a label are measured.
      cells[i].setBackStyle(i % 2 ? BackStyle::Transparent : BackStyle::Opaque);
      underlines[i].setPoints(3000 + 600 * c, 1890 + 720 * r, 3480 + 600 * c, 1890 + 720 * r);
      underlines[i].setBorderWidth(2);
    }
    for (int i = 0; i < 12; ++i) {
      // All twelve lines start at one point and fan out, with widths from 3 to 7.
      figure[i].setPoints(1800, 2040, 1560 + 40 * i, 3000 + 20 * i);
      figure[i].setBorderWidth(3 + i % 5);
    }
    for (int i = 0; i < 6; ++i) {
      gallows[i].move(240 + 300 * i, 840 + 400 * i, 900, 600);
      gallows[i].setBackStyle(BackStyle::Opaque);
      gallows[i].setBackColor(rgb(64, 0, 0));
      gallows[i].setBorderWidth(2);
      if (i == 0) gallows[i].setShape(ShapeKind::Circle);
    }
    letters.move(120, 4920, 11295, 975);
    letters.setBorderStyle(BorderStyle::None);
    letters.setBackColor(rgb(64, 64, 64));
    // This frame covers part of the letters frame's second row, which starts at the same height:
    // 4920 + 480 = 5400.
    numbers.move(3000, 5400, 8415, 495);
    numbers.setBorderStyle(BorderStyle::None);
    numbers.setBackColor(rgb(64, 64, 64));
    for (int i = 0; i < 40; ++i) {
      // Numbering starts again in the second frame. Key 15 is slot 15, at 720, 480 with caption P;
      // key 30 is slot 2, at 1440, 0 with caption 2.
      int slot = i < 28 ? i : i - 28;
      int x = 720 * (slot % 14), y = i < 28 ? 480 * (slot / 14) : 0;
      keys[i].move(x, y, 735, 495);
      keys[i].setCaption(Text::fromCode(i < 28 ? 'A' + i % 26 : '0' + slot % 10));
      keys[i].setFont(big);
      keys[i].setAlignment(Alignment::Center);
      keys[i].setBackColor(i % 5 ? colors::white : rgb(255, 192, 192));
      keyFrames[i].move(x, y, 735, 495);
    }
  }
};

// The order of the members matters: the platform takes argc by reference and argv by pointer, so
// these come first and outlive it, and the form comes after the app it is built on.
struct Setup {
  int argc = 1;
  char name[8] = "bench";
  char* argv[2] = {name, nullptr};
  trelvok::qt::QtPlatform platform{argc, argv};
  App app{AppServices{
      &platform.messages(), nullptr, &platform.desktop(), nullptr, &platform.clock(), {}}};
  BoardLike form{app};
  Setup() {
    platform.attach(app);
    app.dispatch([&] { form.show(); });
    QCoreApplication::processEvents();
  }
  // The form has to be shown first, as the constructor does, so that the renderer has a window for
  // it.
  QWidget* client() { return platform.renderer()->windowOf(form)->client(); }
};

// Built on the first call, by which time main() has chosen the offscreen platform. The benchmarks
// share this one window, so a caption changed by one stays for the next.
Setup& setup() {
  static Setup s;
  return s;
}

// Counts a frame as one control and then adds what is inside it, at any depth.
int controlCount(const Container& c) {
  int n = 0;
  for (const Control* child : c.children()) {
    ++n;
    if (auto* frame = dynamic_cast<const Frame*>(child)) n += controlCount(*frame);
  }
  return n;
}

// Paints the whole client area, frames and all, into an image.
void BM_FullRepaint(benchmark::State& state) {
  Setup& s = setup();
  QWidget* client = s.client();
  // Premultiplied ARGB is a format Qt's raster painter draws to directly, which keeps pixel
  // conversion out of the timing.
  QImage target(client->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    client->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  // Reported beside the time, so that a change in the form's size is not mistaken for a change in
  // speed.
  state.counters["controls"] = controlCount(s.form);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The same through the window's own backing store, as a real expose does.
void BM_FullRepaintOnScreen(benchmark::State& state) {
  QWidget* client = setup().client();
  for (auto _ : state)
    client->repaint();
}
BENCHMARK(BM_FullRepaintOnScreen)->Unit(benchmark::kMillisecond);

// One cell's caption changes: only its rectangle is repainted.
void BM_OneCellChanges(benchmark::State& state) {
  Setup& s = setup();
  int n = 0;
  for (auto _ : state) {
    // The letter moves on each pass, so the caption really changes. Cell 5 is a transparent one,
    // so the background beneath it has to be drawn again too.
    s.app.dispatch([&] { s.form.cells[5].setCaption(Text::fromCode('A' + n++ % 26)); });
    // Handles the paint event the change asked for, inside the timed part; without it only the
    // setting of the caption would be measured.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_OneCellChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the QApplication is made, since that is when Qt picks its platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
