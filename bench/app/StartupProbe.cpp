// Start-up probe: the real program, with a watch on its first painted frame,
// its peak memory and its idle CPU use. Used by tools/measure-startup.sh.
//
//   startup_probe splash   prints the wall-clock time of the first paint and
//                          the peak resident memory once the menu is shown
//   startup_probe idle     opens the board with no round and prints the CPU
//                          used over ten seconds of idling
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/Program.h"
#include "board/frmTvkZf.h"
#include "setup/frmMenu.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first_paint_ns=%lld\n",
                  static_cast<long long>(std::chrono::nanoseconds(now).count()));
      std::fflush(stdout);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

// Runs the event loop for a while as the real program does, without the
// polling of QTest::qWait.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
  trelvok::Program program(argc, argv);
  FirstPaint watch;
  qApp->installEventFilter(&watch);

  if (idle) {
    program.app.dispatch([&] { program.game.form<trelvok::frmTvkZf>().show(); });
    runFor(1000);  // let the window settle
    double before = cpuSeconds();
    auto start = std::chrono::steady_clock::now();
    runFor(10000);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("idle_cpu_percent=%.3f\n", 100.0 * (cpuSeconds() - before) / wall);
  } else {
    program.start();
    auto& menu = program.game.form<trelvok::frmMenu>();
    if (!QTest::qWaitFor([&] { return menu.visible(); }, 10000)) std::puts("menu_not_shown");
    QTest::qWait(200);
    std::printf("peak_rss_kb=%ld\n", peakKilobytes());
  }
  std::fflush(stdout);
  std::_Exit(0);  // a probe: no orderly shutdown to measure
}
