// Picture browse probe, run by hand (not a test): the board and the design
// window on the Qt platform, clicking through 30 photos of 6000 x 4000
// pixels (made in the given folder when missing). Prints the time each
// click takes (the decode), the longest the event loop stalls beyond that
// click, and the peak resident memory.
//
//   QT_QPA_PLATFORM=offscreen picture_browse_probe /tmp/trelvok-photos
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "forms/App.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPhotos = 30;

// Something like a photo to the JPEG encoder: gradients, waves and grain.
void makePhoto(const fs::path& file, int seed) {
  // At four bytes a pixel each decoded photo takes 96,000,000 bytes, which is what makes the
  // memory figures telling.
  QImage image(6000, 4000, QImage::Format_RGB32);
  // Seeding with the photo's number makes the same picture for the same name on each run.
  QRandomGenerator rng(static_cast<quint32>(seed));
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // One grain value from 0 to 23 serves both red and green; the masks below wrap sums above
      // 255 round to 0.
      int grain = static_cast<int>(rng.bounded(24));
      line[x] = qRgb((x / 24 + seed * 9 + grain) & 255, (y / 16 + grain) & 255,
                     static_cast<int>(127 + 120 * std::sin(x * 0.01 + y * 0.013 + seed)) & 255);
    }
  }
  image.save(QString::fromStdString(file.string()), "JPEG", 90);
}

// Reads the file word by word and returns the number after the key, so the key must carry its
// colon, as in "VmRSS:". Gives -1 when the file or the key is not there.
long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string word;
  while (in >> word) {
    if (word == key) {
      long kb = 0;
      in >> kb;
      return kb;
    }
  }
  return -1;
}

// Runs the event loop for a while; the longest gap between ticks of a
// 16 ms timer is the longest the window could not repaint.
qint64 longestGap(int ms, const std::function<void()>& during) {
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  // Starting `last` at 0 counts the wait for the first tick as a gap. The stretch after the final
  // tick is not counted.
  qint64 last = 0, longest = 0;
  QTimer frames;
  // Qt's default coarse timer may drift by some percent, which would show up here as false gaps.
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  frames.start(16);
  // The 50 ms delay lets a few ticks pass first, so the gap around the work starts at a recent
  // tick and not at the loop's start.
  QTimer::singleShot(50, during);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return longest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picture_browse_probe FOLDER\n");
    return 2;
  }
  // Taken before the platform receives argc and argv, because Qt removes the options it knows from
  // them.
  const fs::path folder = argv[1];
  trelvok::qt::QtPlatform platform(argc, argv);
  fs::create_directories(folder);
  std::vector<std::string> names;
  for (int i = 0; i < kPhotos; ++i) {
    char name[32];
    // Two digits keep the names in photo order, from foto00.jpg to foto29.jpg; existing files are
    // reused, so later runs start faster.
    std::snprintf(name, sizeof name, "foto%02d.jpg", i);
    names.emplace_back(name);
    if (!fs::exists(folder / name)) makePhoto(folder / name, i);
  }

  forms::App app(forms::AppServices{&platform.messages(), nullptr, &platform.desktop(), nullptr,
                                    &platform.clock(), trelvokResources(), &platform.clipboard(),
                                    &platform.pictures()});
  // A subfolder keeps the settings apart from the photos, and opening the stream empties what an
  // earlier run saved there.
  const fs::path config = folder / "config" / "Trelvok4.txt";
  fs::create_directories(config.parent_path());
  std::ofstream(config, std::ios::binary) << "";
  trelvok::Game game(app, config);
  platform.attach(app);
  // A one-player game is set up by hand, since the probe opens the board without going through the
  // set-up windows.
  game.v.NumJugadores = 1;
  game.v.TotalJugadores = 1;
  game.v.JugadorActual = 1;
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();
  trelvok::frmDiseño& design = game.form<trelvok::frmDiseño>();
  app.dispatch([&] { board.show(); });
  app.dispatch([&] { design.show(); });
  app.dispatch([&] { design.Dir1.setPath(forms::fromPath(folder)); });
  // Lets the windows finish their first work, so the starting memory figure includes them and the
  // later growth comes from the photos.
  longestGap(300, [] {});
  const long startKb = statusKb("VmRSS:");

  std::vector<qint64> decodeMs, beyondMs, paintAfterMs;
  for (const std::string& name : names) {
    // The row is looked up by name because the folder may hold other pictures as well as these
    // thirty.
    const auto& items = design.File1.items();
    const int index = static_cast<int>(
        std::find(items.begin(), items.end(), forms::Text(name.c_str())) - items.begin());
    qint64 clickMs = 0, paintMs = 0;
    qint64 gap = longestGap(700, [&] {
      QElapsedTimer t;
      t.start();
      app.dispatch([&] { design.File1.setListIndex(index); });
      // Read before any events are processed, so it holds the click's own work; the repaints are
      // timed separately just below.
      clickMs = t.elapsed();
      QCoreApplication::processEvents();  // the repaints the click asked for
      paintMs = t.elapsed() - clickMs;
    });
    decodeMs.push_back(clickMs);
    paintAfterMs.push_back(paintMs);
    // The gap contains the click itself, so a 215 ms gap around a 180 ms click leaves 35 ms. What
    // remains still includes the repaint and the normal wait for a tick.
    beyondMs.push_back(std::max<qint64>(0, gap - clickMs));
  }
  // Sorting puts the median of thirty at index 15 and the maximum last. After this the three lists
  // no longer match photo by photo.
  std::sort(decodeMs.begin(), decodeMs.end());
  std::sort(beyondMs.begin(), beyondMs.end());
  std::sort(paintAfterMs.begin(), paintAfterMs.end());
  // Compares the game's background with the last photo's path, to show that the clicks really
  // chose pictures.
  std::printf("photos=%d accepted=%s\n", kPhotos,
              game.v.FondoJuego.text().toUtf8() == (folder / names.back()).string() ? "yes" : "NO");
  std::printf("click_ms median=%lld max=%lld (decode of 6000x4000)\n",
              static_cast<long long>(decodeMs[decodeMs.size() / 2]),
              static_cast<long long>(decodeMs.back()));
  std::printf("stall_beyond_click_ms median=%lld max=%lld (16 ms timer gaps)\n",
              static_cast<long long>(beyondMs[beyondMs.size() / 2]),
              static_cast<long long>(beyondMs.back()));
  std::printf("repaint_after_click_ms median=%lld max=%lld (both windows)\n",
              static_cast<long long>(paintAfterMs[paintAfterMs.size() / 2]),
              static_cast<long long>(paintAfterMs.back()));
  // VmHWM is the peak of the whole process, so a run that also made the photos includes the memory
  // used for making them.
  std::printf("rss_before_kb=%ld rss_after_kb=%ld peak_rss_kb=%ld cache_bytes=%lld\n", startKb,
              statusKb("VmRSS:"), statusKb("VmHWM:"),
              static_cast<long long>(platform.pictures().bytesHeld()));
  return 0;
}
