// What pictures cost the game, run by hand (not a test): the board's load
// with a picture saved as its background, and the design window's browser
// click on it, each in a process of its own, over pictures the probe makes
// itself: ordinary photos and wallpapers, and hostile files. Prints the
// main thread's time (the load or click and the repaint of every window)
// and the process's peak memory, beside a 24-megapixel progressive camera
// photo as the yardstick; then the cost of play over large backgrounds
// and the memory the game holds after their load.
//
//   xvfb-run -s "-screen 0 1920x1080x24" picture_cost_probe [folder]
//
// (or QT_QPA_PLATFORM=offscreen). The pictures are made in a temporary
// folder, or kept in the folder named, which is reused when it holds them.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "JpegFile.h"
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"
#include "custom/frmDiseno.h"
#include "forms/App.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"
#include "tests/support/PngFile.h"
#include "tests/support/ProgressiveJpeg.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Pictures

// Something like a photo to an encoder: gradients, waves and grain.
std::uint8_t photoSample(int x, int y, int c) {
  // The grain is a hash of the position, not a random stream, so a pixel has the same value on
  // every run and in any order of calls.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
  const double wave = 127 + 100 * std::sin(x * 0.004 + y * 0.006 + c);
  // The wave runs from 27 to 227, the steps add 0 to 39 and the grain 0 to 23. The sum can reach
  // 289, so it is cut to 255; a plain cast would wrap it round to a dark value.
  return static_cast<std::uint8_t>(
      std::clamp(wave + (x / 37 + y / 23) % 40 + static_cast<int>(h % 24), 0.0, 255.0));
}

// CMYK as a converter makes it of the photo: black takes what the three
// inks share.
void cmykOf(int x, int y, std::uint8_t* out) {
  const int c = 255 - photoSample(x, y, 0), m = 255 - photoSample(x, y, 1),
            j = 255 - photoSample(x, y, 2);
  // Samples of 200, 150 and 100 give inks of 55, 105 and 155. Black takes the shared 55, which
  // leaves 0, 50, 100 and 55 in the row.
  const int k = std::min({c, m, j});
  out[0] = static_cast<std::uint8_t>(c - k), out[1] = static_cast<std::uint8_t>(m - k);
  out[2] = static_cast<std::uint8_t>(j - k), out[3] = static_cast<std::uint8_t>(k);
}

// Codes the photo pattern with the given options. The sample count worked out here must agree with
// the input_components that jpeg_file::file derives from the same colour, since the row buffer is
// sized by that.
Bytes jpegPhoto(int width, int height, jpeg_file::Options options) {
  const int samples = options.colour == jpeg_file::Colour::Rgb    ? 3
                      : options.colour == jpeg_file::Colour::Grey ? 1
                                                                  : 4;
  return jpeg_file::file(width, height, options, [&](int y, std::uint8_t* row) {
    for (int x = 0; x < width; ++x) {
      if (samples == 4) {
        cmykOf(x, y, row + 4 * x);
        continue;
      }
      for (int c = 0; c < samples; ++c)
        row[x * samples + c] = photoSample(x, y, c);
    }
  });
}

// One colour throughout, so the file stays small for its dimensions while the decoder still has
// every pixel to produce.
Bytes flatJpeg(int width, int height) {
  return jpeg_file::file(width, height, {.progressive = true}, [&](int, std::uint8_t* row) {
    for (int x = 0; x < width; ++x)
      row[3 * x] = 40, row[3 * x + 1] = 90, row[3 * x + 2] = 160;
  });
}

// The PNG counterpart of flatJpeg, with the same colour in its first three samples.
Bytes flatPng(int width, int height, int colour = 2) {
  png_file::Image image;
  image.width = width, image.height = height, image.colour = colour;
  image.samples = [](int, int) -> std::array<std::uint16_t, 4> { return {40, 90, 160, 0}; };
  return png_file::file(image);
}

Bytes photoPng(int width, int height, int depth, bool interlaced) {
  png_file::Image image;
  image.width = width, image.height = height, image.depth = depth, image.interlaced = interlaced;
  image.samples = [depth](int x, int y) -> std::array<std::uint16_t, 4> {
    // Multiplying by 257 spreads 8 bits over the full 16: 255 becomes 65,535 and 128 becomes
    // 32,896, which is 0x8080.
    const int k = depth == 16 ? 257 : 1;
    return {static_cast<std::uint16_t>(photoSample(x, y, 0) * k),
            static_cast<std::uint16_t>(photoSample(x, y, 1) * k),
            static_cast<std::uint16_t>(photoSample(x, y, 2) * k), 0};
  };
  return png_file::file(image);
}

// A 7.9 MB colour profile in the APP2 segments of a small JPEG.
Bytes profileJpeg() {
  Bytes b = jpegPhoto(64, 64, {});
  // A segment's length field has 16 bits and counts its own 2 bytes, the 14-byte profile header
  // and the data. 65,519 bytes of data therefore fill it exactly, at 65,535.
  constexpr std::size_t kProfile = 7'900'000, kChunk = 65'519;
  // Rounded up, this gives 121 chunks: 120 full ones and a last one of 37,720 bytes. The count and
  // the chunk number, which starts at 1, each go into a single byte of the header, so there can be
  // at most 255 chunks.
  const std::size_t chunks = (kProfile + kChunk - 1) / kChunk;
  Bytes segments;
  for (std::size_t i = 0; i < chunks; ++i) {
    const std::size_t n = std::min(kChunk, kProfile - i * kChunk);
    const std::size_t length = 2 + 14 + n;
    const std::uint8_t header[] = {0xFF,
                                   0xE2,
                                   static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(length),
                                   'I',
                                   'C',
                                   'C',
                                   '_',
                                   'P',
                                   'R',
                                   'O',
                                   'F',
                                   'I',
                                   'L',
                                   'E',
                                   0,
                                   static_cast<std::uint8_t>(i + 1),
                                   static_cast<std::uint8_t>(chunks)};
    segments.insert(segments.end(), std::begin(header), std::end(header));
    segments.insert(segments.end(), n, static_cast<std::uint8_t>(i));
  }
  // The segments go in right after the two bytes of the start-of-image marker, ahead of the
  // picture's own segments.
  b.insert(b.begin() + 2, segments.begin(), segments.end());
  return b;
}

// A progressive JPEG of `scans` scans in all, whose frame header may
// promise another size.
Bytes scanBomb(int scans, int width, int height) {
  QImage flat(64, 64, QImage::Format_RGB32);
  flat.fill(QColor(200, 120, 30));
  Bytes b = progressiveJpeg(flat);
  const Bytes sos{0xFF, 0xDA};
  // Counts start-of-scan markers. Coded data cannot contain FF DA by chance, because JPEG puts a
  // zero byte after each FF in it. Stepping one byte on after a match keeps the search from
  // finding the same marker again.
  const auto count = [&] {
    int n = 0;
    for (auto it = b.begin(); (it = std::search(it, b.end(), sos.begin(), sos.end())) != b.end();
         ++it)
      ++n;
    return n;
  };
  // The scans the encoder wrote count towards the total: if it wrote 10 and 101 are wanted, the
  // repeat count is 91.
  b = repeatingItsLastScan(b, scans - count());
  const Bytes sof{0xFF, 0xC2};
  // FF C2 opens the frame header of a progressive JPEG. After the marker come two length bytes and
  // one of precision, so the height lies at 5 and 6 and the width at 7 and 8, high byte first. A
  // side of 16,000 is written as 3E 80, while the coded data stays that of a 64 x 64 picture.
  auto frame = std::search(b.begin(), b.end(), sof.begin(), sof.end());
  frame[5] = static_cast<std::uint8_t>(height >> 8), frame[6] = static_cast<std::uint8_t>(height);
  frame[7] = static_cast<std::uint8_t>(width >> 8), frame[8] = static_cast<std::uint8_t>(width);
  return b;
}

// 8192 x 8192 in runs of 255 pixels: half a megabyte.
Bytes runLengthBmp() {
  constexpr int kSide = 8192;
  Bytes data;
  for (int y = 0; y < kSide; ++y) {
    // A run's length is one byte, so a line of 8192 takes 32 runs of 255 and one of 32. Each run
    // is a length and the palette index 1; with the end of line that makes 68 bytes a line.
    for (int left = kSide; left > 0; left -= 255)
      data.push_back(static_cast<std::uint8_t>(std::min(left, 255))), data.push_back(1);
    data.push_back(0), data.push_back(0);  // end of line
  }
  data.push_back(0), data.push_back(1);  // end of bitmap
  const auto le32 = [](Bytes& b, std::uint32_t v) {
    for (int shift : {0, 8, 16, 24})
      b.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  Bytes b{'B', 'M'};
  // The pixel data starts after the 14-byte file header, the 40-byte info header and a palette of
  // 256 entries of 4 bytes, so at byte 1078.
  const std::uint32_t offset = 14 + 40 + 256 * 4;
  le32(b, offset + static_cast<std::uint32_t>(data.size())), le32(b, 0), le32(b, offset);
  le32(b, 40), le32(b, kSide), le32(b, kSide);
  // Two 16-bit fields, low byte first: one plane and 8 bits a pixel.
  b.insert(b.end(), {1, 0, 8, 0});
  // Compression 1 is RLE8. The size of the coded data and the resolution in pixels a metre follow,
  // then the number of palette colours.
  le32(b, 1), le32(b, static_cast<std::uint32_t>(data.size())), le32(b, 2835), le32(b, 2835);
  le32(b, 256), le32(b, 0);
  // A grey ramp: entry 5 is 0x050505, with the fourth byte zero.
  for (int i = 0; i < 256; ++i)
    le32(b, static_cast<std::uint32_t>(i * 0x010101));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// Keeps the headers at the front and loses the later half of the coded data together with the end
// marker.
Bytes cutInHalf(Bytes b) {
  b.resize(b.size() / 2);
  return b;
}

// One row of the results table. The file name is also the key by which a picture is made once and
// found again, so two cases may share a file; the second then leaves make empty.
struct Case {
  const char* file;
  const char* what;
  std::function<Bytes()> make;
  bool ownSize = false;  // the board shows it at its own size
};

// The yardstick must stay first, because the parent takes entry 0 as the base of its ratios. The
// last entry has no maker and relies on the earlier case that makes b12000.jpg.
const std::vector<Case>& yardstickAndOrdinary() {
  using jpeg_file::Colour;
  static const std::vector<Case> cases{
      {"yardstick.jpg", "6000 x 4000 progressive (yardstick)",
       [] { return jpegPhoto(6000, 4000, {.progressive = true}); }},
      {"p3000.jpg", "3000 x 2000 progressive",
       [] { return jpegPhoto(3000, 2000, {.progressive = true}); }},
      {"b6000.jpg", "6000 x 4000 baseline", [] { return jpegPhoto(6000, 4000, {}); }},
      {"p6000-444.jpg", "6000 x 4000 progressive 4:4:4",
       [] { return jpegPhoto(6000, 4000, {.progressive = true, .fullChroma = true}); }},
      {"p6000-cmyk.jpg", "6000 x 4000 progressive CMYK",
       [] { return jpegPhoto(6000, 4000, {.progressive = true, .colour = Colour::Cmyk}); }},
      {"p6000-grey.jpg", "6000 x 4000 progressive grey",
       [] { return jpegPhoto(6000, 4000, {.progressive = true, .colour = Colour::Grey}); }},
      {"b7360.jpg", "7360 x 4912 baseline", [] { return jpegPhoto(7360, 4912, {}); }},
      {"p8192.jpg", "8192 x 6144 progressive",
       [] { return jpegPhoto(8192, 6144, {.progressive = true}); }},
      {"b12000.jpg", "12000 x 9000 baseline", [] { return jpegPhoto(12000, 9000, {}); }},
      {"b16320.jpg", "16320 x 12240 baseline (200 MP)", [] { return jpegPhoto(16320, 12240, {}); }},
      {"flat6000.png", "flat 6000 x 4000 PNG", [] { return flatPng(6000, 4000); }},
      {"flat6000.jpg", "flat 6000 x 4000 progressive JPEG", [] { return flatJpeg(6000, 4000); }},
      {"flat7680.png", "flat 7680 x 4320 PNG", [] { return flatPng(7680, 4320); }},
      {"deep6000.png", "16-bit 6000 x 4000 PNG", [] { return photoPng(6000, 4000, 16, false); }},
      {"adam6000.png", "interlaced 6000 x 4000 PNG", [] { return photoPng(6000, 4000, 8, true); }},
      {"b12000.jpg", "12000 x 9000 baseline, Tamaño Real", nullptr, true},
  };
  return cases;
}

// The makers run only when the parent finds their file absent, so building this list encodes
// nothing.
const std::vector<Case>& hostile() {
  static const std::vector<Case> cases{
      {"scans20000.jpg", "20,000 scans",
       [] {
         return repeatingItsLastScan(progressiveJpeg([] {
                                       QImage flat(2000, 2000, QImage::Format_RGB32);
                                       flat.fill(QColor(200, 120, 30));
                                       return flat;
                                     }()),
                                     20000);
       }},
      {"scans101.jpg", "101 scans", [] { return scanBomb(101, 64, 64); }},
      {"frame16000.jpg", "16000 x 16000 frame, 100 scans",
       [] { return scanBomb(100, 16000, 16000); }},
      {"ztxt.png", "zTXt PNG (36 x 7.9 MB of text)", [] { return png_file::textBomb("zTXt"); }},
      {"itxt.png", "iTXt PNG (36 x 7.9 MB of text)", [] { return png_file::textBomb("iTXt"); }},
      {"iccp.png", "7.9 MB colour profile, PNG",
       [] { return png_file::smallPictureWith(png_file::compressedChunk("iCCP", 7'900'000)); }},
      {"icc.jpg", "7.9 MB colour profile, JPEG", profileJpeg},
      {"zeros.png", "PNG 8192 x 8192 RGBA of zeros",
       [] {
         png_file::Image image;
         image.width = image.height = 8192, image.colour = 6;
         image.samples = [](int, int) -> std::array<std::uint16_t, 4> { return {}; };
         return png_file::file(image);
       }},
      {"rle.bmp", "BMP RLE8 8192 x 8192", runLengthBmp},
      {"cut-baseline.jpg", "6000 x 4000 baseline cut in half",
       [] { return cutInHalf(jpegPhoto(6000, 4000, {})); }},
      {"cut-progressive.jpg", "6000 x 4000 progressive cut in half",
       [] { return cutInHalf(jpegPhoto(6000, 4000, {.progressive = true})); }},
  };
  return cases;
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// a child is started to read it.
void writeFile(const fs::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The game, in the child process

// The high-water mark of this program's memory: getrusage's would keep the
// parent's from before the exec.
long peakMb() {
  // The file is read word by word until the label turns up; the number after it is in kB. If the
  // label is absent the result is 0.
  std::ifstream status("/proc/self/status");
  std::string field;
  long kb = 0;
  while (status >> field) {
    if (field == "VmHWM:") {
      status >> kb;
      break;
    }
  }
  return kb / 1024;
}

// The first two numbers in statm are the total and the resident size, both in pages. With pages of
// 4096 bytes, 51,200 resident pages come to 200 MB.
double residentMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One game in a child process. Members are built in the order declared: the game needs the app,
// and the board's initialiser asks the game for its form, so board must stay after game. The
// platform is only referred to and must outlive the session.
struct Session {
  trelvok::qt::QtPlatform& platform;
  forms::App app;
  trelvok::Game game;
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();
  Session(trelvok::qt::QtPlatform& p, const fs::path& config)
      : platform(p),
        app(forms::AppServices{&p.messages(), nullptr, &p.desktop(), nullptr, &p.clock(),
                               trelvokResources(), &p.clipboard(), &p.pictures()}),
        game(app, config) {
    platform.attach(app);
    game.v.ModoAmigos = false;
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
  }
};

// The events waiting, then every window painted now.
void settle() {
  // Waiting events go first, as they may still change what the windows show. repaint() paints at
  // once instead of queuing, so the painting falls inside the caller's timing; the last pass
  // handles events that the painting posted.
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) w->repaint();
  }
  QCoreApplication::processEvents();
}

// Writes the settings a game starts from and returns their path. The folder carries the process
// id, so each child has its own settings, and the parent finds these folders by the "config-"
// prefix when it tidies up. The first line is the background, blank for none, the second the
// picture folder and the seventh the own-size switch. The stream closes on return, so the file is
// complete before the Session is built from it.
fs::path configFor(const fs::path& folder, const std::string& file, bool ownSize) {
  const fs::path config = folder / ("config-" + std::to_string(getpid())) / "Trelvok4.txt";
  fs::create_directories(config.parent_path());
  std::ofstream out(config, std::ios::binary);
  out << (file.empty() ? std::string() : (folder / file).string()) << "\r\n"
      << folder.string() << "\r\n\r\n0\r\n0\r\n0\r\n"
      << (ownSize ? "1" : "0") << "\r\n";
  return config;
}

// The outcome is read from the board itself: a blue status label counts as drawn, and any other
// colour as refused.
std::string status(const Session& s) {
  return s.board.lblStatus.backColor() == forms::rgb(0, 0, 255) ? "drawn" : "refused";
}

// Times showing the board with the picture already in its settings. Building the Session is left
// out of the time, while the repaint in settle() is in it. The output is one line of time, peak
// and outcome, as parse() expects.
int childLoad(trelvok::qt::QtPlatform& platform, const fs::path& folder, const std::string& file,
              bool ownSize) {
  Session s(platform, configFor(folder, file, ownSize));
  QElapsedTimer t;
  t.start();
  s.app.dispatch([&] { s.board.show(); });
  settle();
  std::printf("%lld %ld %s\n", static_cast<long long>(t.elapsed()), peakMb(), status(s).c_str());
  return 0;
}

// Times the browser's click. The settings name no background, so the picture comes in through the
// click and not through the board's load, and both windows are open and painted before the clock
// starts.
int childClick(trelvok::qt::QtPlatform& platform, const fs::path& folder, const std::string& file) {
  Session s(platform, configFor(folder, "", false));
  trelvok::frmDiseño& design = s.game.form<trelvok::frmDiseño>();
  s.app.dispatch([&] { s.board.show(); });
  s.app.dispatch([&] { design.show(); });
  s.app.dispatch([&] { design.Dir1.setPath(forms::fromPath(folder)); });
  settle();
  // The browser lists JPEG files only.
  const auto& items = design.File1.items();
  // A file the browser does not list has no index to click, so the child reports zeros and
  // "unlisted", which the parent prints as dashes.
  const auto listed = std::find(items.begin(), items.end(), forms::Text(file.c_str()));
  if (listed == items.end()) {
    std::printf("0 0 unlisted\n");
    return 0;
  }
  const int index = static_cast<int>(listed - items.begin());
  QElapsedTimer t;
  t.start();
  s.app.dispatch([&] { design.File1.setListIndex(index); });
  settle();
  // The click counts as taken when the game's background now has this file's name; it began blank,
  // so a refused picture cannot match.
  const bool taken = fs::path(s.game.v.FondoJuego.text().toUtf8()).filename() == file;
  std::printf("%lld %ld %s\n", static_cast<long long>(t.elapsed()), peakMb(),
              taken ? "drawn" : "refused");
  return 0;
}

// A round running on a 42-character phrase, then Ctrl+S and letters that
// are all in it, typed on the board's window.
int childPlay(trelvok::qt::QtPlatform& platform, const fs::path& folder, const std::string& file) {
  Session s(platform, configFor(folder, file, false));
  s.app.dispatch([&] { s.board.show(); });
  settle();
  // The round is set up by hand, with a fixed phrase, so that runs over different backgrounds do
  // the same work. The phrase and captions are in place before FraseLoad, which gets nothing but
  // the game.
  s.app.dispatch([&] {
    const forms::Text phrase("EL VELOZ MURCIELAGO HINDU COMIA FELIZ CARD");
    s.game.v.Frase = phrase;
    s.game.v.NumLetras = 35;
    s.board.cmdGame.setCaption("NUEVO JUEGO");
    s.board.lblGame.setCaption("JUGANDO...");
    trelvok::basExecute::FraseLoad(s.game);
  });
  settle();
  // Taken before the key presses and before the design window opens, so neither adds to the
  // figure.
  const double resident = residentMb();
  QWidget* window = platform.renderer()->windowOf(s.board);
  // Times nine presses, each with its repaint, and returns the fifth in order. The figures are
  // whole microseconds, despite the vector's name; the final print divides them by 1000.
  const auto median = [&](const std::function<void(int)>& press) {
    std::vector<qint64> ms;
    for (int i = 0; i < 9; ++i) {
      QElapsedTimer t;
      t.start();
      press(i);
      settle();
      ms.push_back(t.nsecsElapsed() / 1000);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  };
  const qint64 sound =
      median([&](int) { QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier); });
  // Nine different letters, one for each press, so no press repeats a letter already played. The
  // string must stay at least as long as the number of presses in median().
  const char letters[] = "ELVOZMURC";
  const qint64 letter = median([&](int i) {
    // Qt's letter keys are consecutive: E is 4 past A, so it gives Key_E.
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_A + (letters[i] - 'A')));
  });
  // Read before the design window opens, so its preview is not counted.
  const double held = static_cast<double>(platform.pictures().bytesHeld()) / (1 << 20);
  // The design window shows the background in its preview.
  QElapsedTimer t;
  t.start();
  s.app.dispatch([&] { s.game.form<trelvok::frmDiseño>().show(); });
  settle();
  // The parent reads the five numbers, in this order; the word at the end is for someone running
  // this mode by hand.
  std::printf("%.1f %.1f %.1f %.1f %lld %s\n", sound / 1000.0, letter / 1000.0, resident, held,
              static_cast<long long>(t.elapsed()), status(s).c_str());
  return 0;
}

// The parent: makes the pictures, runs each case in a child, prints tables

std::string runChild(const char* self, const QStringList& args) {
  QProcess child;
  // Only standard output is captured for the figures; Qt's warnings go straight to the terminal
  // and cannot mix with the numbers.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QString::fromLocal8Bit(self), args);
  // Waiting here keeps the children one after another, so they do not compete for the processor
  // while timed. The limit is ten minutes; a child still running then is killed when the QProcess
  // goes out of scope.
  child.waitForFinished(600'000);
  return child.readAllStandardOutput().trimmed().toStdString();
}

struct Figures {
  double ms = 0;
  long peak = 0;
  std::string outcome;
};

// "1234 210 drawn" gives 1234 ms, 210 MB and "drawn". An empty line, as from a child that printed
// nothing, leaves zeros and an empty outcome. The width 31 leaves room for the closing null in the
// 32-byte buffer.
Figures parse(const std::string& line) {
  Figures f;
  char outcome[32] = {};
  std::sscanf(line.c_str(), "%lf %ld %31s", &f.ms, &f.peak, outcome);
  f.outcome = outcome;
  return f;
}

int parent(const char* self, const fs::path& folder) {
  // All pictures are made here, before any timing, so the encoders' time and memory stay out of
  // the children's figures. Files already present are kept, which makes a second run over a named
  // folder start sooner.
  for (const auto* cases : {&yardstickAndOrdinary(), &hostile()}) {
    for (const Case& c : *cases) {
      if (c.make && !fs::exists(folder / c.file)) writeFile(folder / c.file, c.make());
    }
  }
  const QString dir = QString::fromStdString(folder.string());
  // Each figure is the median time of three fresh processes, with the
  // largest peak of the three.
  const auto median = [&](const QStringList& args) {
    std::vector<Figures> runs;
    for (int i = 0; i < 3; ++i)
      runs.push_back(parse(runChild(self, args)));
    std::sort(runs.begin(), runs.end(),
              [](const Figures& a, const Figures& b) { return a.ms < b.ms; });
    // Times of 480, 510 and 700 give 510, with that run's outcome; only the peak is then raised to
    // the largest of the three.
    Figures f = runs[1];
    for (const Figures& r : runs)
      f.peak = std::max(f.peak, r.peak);
    return f;
  };
  const auto load = [&](const Case& c) {
    // main() compares this word with "own"; any other word means stretched.
    return median({"load", dir, c.file, c.ownSize ? "own" : "stretched"});
  };
  const auto click = [&](const Case& c) { return median({"click", dir, c.file}); };
  // The yardstick is measured here and again as a row of the table, so its own ratio there is near
  // 1.00 but need not equal it.
  const Figures yardLoad = load(yardstickAndOrdinary()[0]),
                yardClick = click(yardstickAndOrdinary()[0]);
  std::printf("yardstick: board load %.0f ms, browser click %.0f ms\n\n", yardLoad.ms,
              yardClick.ms);
  std::printf(
      "| picture | file | board load ms (x yardstick) | peak MB | browser click ms (x yardstick) | "
      "peak MB | outcome |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const auto* cases : {&yardstickAndOrdinary(), &hostile()}) {
    for (const Case& c : *cases) {
      const Figures l = load(c);
      // The own-size case measures the load alone; its file already has a click figure in its
      // earlier row.
      const Figures k = c.ownSize ? Figures{} : click(c);
      const bool clicked = !c.ownSize && k.outcome != "unlisted";
      const auto size = fs::file_size(folder / c.file);
      // File sizes are in millions of bytes, while the peaks are in units of 1024 x 1024. The
      // floor of 1 ms under the yardstick keeps the ratio from dividing by zero: 1200 ms against
      // 800 prints as 1.50.
      std::printf("| %s | %.1f MB | %.0f (%.2f) | %ld | ", c.what, static_cast<double>(size) / 1e6,
                  l.ms, l.ms / std::max(1.0, yardLoad.ms), l.peak);
      if (!clicked)
        std::printf("– | – | %s |\n", l.outcome.c_str());
      else
        std::printf("%.0f (%.2f) | %ld | %s%s |\n", k.ms, k.ms / std::max(1.0, yardClick.ms),
                    k.peak, l.outcome.c_str(),
                    l.outcome == k.outcome ? "" : (" / click " + k.outcome).c_str());
    }
  }
  std::printf(
      "\n| background | Ctrl+S ms | letter ms | resident MB after the load | pictures held MB "
      "| design window opens ms |\n|---|---|---|---|---|---|\n");
  // The empty name is the run with no background, to compare the others with. It is still passed
  // as an argument, so the child's argc reaches the 4 that main() asks for. The named files come
  // from the first list of cases.
  for (const char* file : {"", "p3000.jpg", "b7360.jpg", "b12000.jpg", "b16320.jpg"}) {
    const std::string line = runChild(self, {"play", dir, file});
    double sound = 0, letter = 0;
    double resident = 0, cached = 0, design = 0;
    std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf", &sound, &letter, &resident, &cached, &design);
    std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.0f |\n", *file ? file : "none", sound, letter,
                resident, cached, design);
  }
  return 0;
}

}  // namespace

// One program in two roles. With a mode, a folder and a file it is a child that measures one thing
// and prints one line; otherwise it is the parent that makes the pictures, starts the children and
// prints the tables. The children alone build the Qt platform.
int main(int argc, char** argv) {
  if (argc >= 4) {
    trelvok::qt::QtPlatform platform(argc, argv);
    const std::string mode = argv[1];
    const fs::path folder = argv[2];
    const std::string file = argv[3];
    if (mode == "load")
      return childLoad(platform, folder, file, argc > 4 && std::string(argv[4]) == "own");
    if (mode == "click") return childClick(platform, folder, file);
    if (mode == "play") return childPlay(platform, folder, file);
    // An unknown mode prints nothing and ends with code 2.
    return 2;
  }
  // The parent shows no window; it needs the core application only to run its child processes.
  QCoreApplication app(argc, argv);
  // The children's Qt wants a runtime folder of the user's own.
  const fs::path runtime = freshTempFolder("trelvok-picture-cost-runtime");
  // Set before the first child starts, since children inherit the environment. A folder the user
  // has already set is left alone.
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.c_str());
  // Just one argument names a folder to keep; without it the pictures go into a temporary folder
  // that is removed at the end.
  const bool kept = argc == 2;
  const fs::path folder = kept ? fs::path(argv[1]) : freshTempFolder("trelvok-picture-cost");
  fs::create_directories(folder);
  const int result = parent(argv[0], folder);
  std::error_code ec;
  // The children's settings folders go even when the folder is kept, so repeated runs do not pile
  // them up beside the pictures.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (e.path().filename().string().starts_with("config-")) fs::remove_all(e.path(), ec);
  }
  if (!kept) fs::remove_all(folder, ec);
  fs::remove_all(runtime, ec);
  return result;
}
