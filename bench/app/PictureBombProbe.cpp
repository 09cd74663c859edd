// Picture bomb probe, run by hand (not a test): the design window's picture
// browser and the board's load on the Qt platform, each with an ordinary
// 3000 x 2000 progressive photo and with a progressive JPEG whose last scan
// comes 20,000 times (a few hundred kB that libjpeg decodes for about a
// minute). Prints the median and longest time of each, over fresh loads.
//
//   QT_QPA_PLATFORM=offscreen picture_bomb_probe
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "forms/App.h"
#include "platform/qt/QtPlatform.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"
#include "tests/support/ProgressiveJpeg.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 7;

// Something like a photo to the encoder: gradients, waves and grain.
QImage photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      int grain = static_cast<int>(rng.bounded(24));
      line[x] = qRgb((x / 24 + grain) & 255, (y / 16 + grain) & 255,
                     static_cast<int>(127 + 120 * std::sin(x * 0.01 + y * 0.013)) & 255);
    }
  }
  return image;
}

void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// One run of the game: its own App, so that every board load is a first one.
struct Session {
  forms::App app;
  trelvok::Game game;
  Session(trelvok::qt::QtPlatform& platform, const fs::path& config)
      : app(forms::AppServices{&platform.messages(), nullptr, &platform.desktop(), nullptr,
                               &platform.clock(), trelvokResources(), &platform.clipboard(),
                               &platform.pictures()}),
        game(app, config) {
    platform.attach(app);
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
  }
  // The renderer it was attached to goes with the next session's attach.
  ~Session() { app.setObserver(nullptr); }
};

struct Figures {
  std::vector<qint64> ms;
  std::string outcome;
  void print(const char* what) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median=%5lld ms  max=%5lld ms  %s\n", what,
                static_cast<long long>(ms[ms.size() / 2]), static_cast<long long>(ms.back()),
                outcome.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  trelvok::qt::QtPlatform platform(argc, argv);
  const fs::path folder = freshTempFolder("trelvok-bomb");
  fs::create_directories(folder / "config");
  QImage flat(2000, 2000, QImage::Format_RGB32);
  flat.fill(QColor(200, 120, 30));
  const std::vector<std::uint8_t> bomb = repeatingItsLastScan(progressiveJpeg(flat), 20000);
  const std::vector<std::uint8_t> ordinary = progressiveJpeg(photo(3000, 2000), 90);
  writeFile(folder / "bomb.jpg", bomb);
  writeFile(folder / "ordinary.jpg", ordinary);
  std::printf("bomb.jpg %zu bytes, ordinary.jpg %zu bytes\n", bomb.size(), ordinary.size());
  const fs::path config = folder / "config" / "Trelvok4.txt";
  std::list<Session> sessions;  // each lives while the renderer may hold it

  // The board's load at start, with the picture saved as its background.
  for (const char* name : {"ordinary.jpg", "bomb.jpg"}) {
    Figures load;
    for (int round = 0; round < kRounds; ++round) {
      std::ofstream(config, std::ios::binary) << (folder / name).string() << "\r\n"
                                              << folder.string() << "\r\n";
      Session& s = sessions.emplace_back(platform, config);
      trelvok::frmTvkZf& board = s.game.form<trelvok::frmTvkZf>();
      QElapsedTimer t;
      t.start();
      s.app.dispatch([&] { board.show(); });
      load.ms.push_back(t.elapsed());
      load.outcome = board.lblStatus.toolTip().toUtf8();
      QCoreApplication::processEvents();
    }
    load.print((std::string("board load, ") + name).c_str());
  }

  // The browser's click on each picture in turn.
  std::ofstream(config, std::ios::binary) << "";
  Session& s = sessions.emplace_back(platform, config);
  trelvok::frmTvkZf& board = s.game.form<trelvok::frmTvkZf>();
  trelvok::frmDiseño& design = s.game.form<trelvok::frmDiseño>();
  s.app.dispatch([&] { board.show(); });
  s.app.dispatch([&] { design.show(); });
  s.app.dispatch([&] { design.Dir1.setPath(forms::fromPath(folder)); });
  QCoreApplication::processEvents();
  Figures clicks[2];
  const char* names[2] = {"ordinary.jpg", "bomb.jpg"};
  for (int round = 0; round < kRounds; ++round) {
    for (int k = 0; k < 2; ++k) {
      const auto& items = design.File1.items();
      const int index = static_cast<int>(
          std::find(items.begin(), items.end(), forms::Text(names[k])) - items.begin());
      QElapsedTimer t;
      t.start();
      s.app.dispatch([&] { design.File1.setListIndex(index); });
      clicks[k].ms.push_back(t.elapsed());
      clicks[k].outcome =
          "background=" + fs::path(s.game.v.FondoJuego.text().toUtf8()).filename().string();
      QCoreApplication::processEvents();
    }
  }
  clicks[0].print("browser click, ordinary.jpg");
  clicks[1].print("browser click, bomb.jpg");
  std::error_code ec;
  fs::remove_all(folder, ec);
  return 0;
}
