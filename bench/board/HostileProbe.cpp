// Hostile settings files, measured by hand (not a test):
//
//   hostile_probe load    times the board's load over each thing a settings
//                         path can be besides an ordinary file, and a 50 MB file
//   hostile_probe kills   kills a process that saves over and over, 30 times at
//                         random moments, and counts the temporary files left
//                         before and after the next save
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "HostileFiles.h"
#include "board/ConfFile.h"
#include "board/Game.h"
#include "board/frmTvkZf.h"
#include "forms/headless/Driver.h"
#include "resources/Resources.h"
#include "tests/support/FreshTempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Loaded {
  double ms;
  // The tool tip of the board's lblStatus once the load is over, as UTF-8.
  std::string light;
};

// Every call builds its own driver and game, since Game keeps a window once created and a second
// show would not measure a fresh load. The clock starts after both exist, so it covers only the
// board's creation in form() and its show.
Loaded loadMs(const fs::path& file) {
  forms::headless::Driver driver(trelvokResources());
  trelvok::Game game(driver.app(), file);
  game.v.NumJugadores = 1;
  game.v.TotalJugadores = 1;
  game.v.JugadorActual = 1;
  auto start = std::chrono::steady_clock::now();
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();
  driver.run([&] { board.show(); });
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  return {ms.count(), board.lblStatus.toolTip().toUtf8()};
}

int load() {
  std::vector<HostileFile> cases = hostileFiles();
  // Goes in front so that the table opens with the plain case to compare the others with.
  cases.insert(
      cases.begin(),
      {"OrdinaryFile", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << ""; }, true});
  // 50u << 20 is 52,428,800 bytes, fifty times kConfFileLargest (1,048,576).
  cases.push_back(
      {"50MB",
       [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(50u << 20, '1'); },
       true});
  std::printf("%-18s %10s  %s\n", "case", "load ms", "light");
  for (const HostileFile& c : cases) {
    // Root passes permission checks, so a case built on a denied file would measure nothing there.
    if (c.needsPermissions && ::geteuid() == 0) {
      std::printf("%-18s %10s\n", c.name, "(root)");
      continue;
    }
    fs::path dir = freshTempFolder("trelvok-hostile");
    c.make(dir / "Trelvok4.txt");
    loadMs(dir / "Trelvok4.txt");  // warm
    // The slowest of five loads is kept whole, so the printed light belongs to the printed time.
    Loaded worst{0, {}};
    for (int i = 0; i < 5; ++i) {
      Loaded l = loadMs(dir / "Trelvok4.txt");
      if (l.ms >= worst.ms) worst = l;
    }
    std::printf("%-18s %10.2f  %s\n", c.name, worst.ms, worst.light.c_str());
    fs::remove_all(dir);
  }
  return 0;
}

// Matches the ".tmp-" that temporaryPrefix puts into names. A file from unnamedTemporary has no
// folder entry, so it counts only once linkTemporary has named it.
int countTemporaries(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    n += e.path().filename().string().find(".tmp-") != std::string::npos;
  return n;
}

int kills() {
  const fs::path dir = freshTempFolder("trelvok-hostile");
  const fs::path file = dir / "Trelvok4.txt";
  trelvok::ConfLines lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = forms::Text(std::to_string(i).c_str());
  // The file exists before the first kill, so even a child killed before its first save leaves one
  // to read.
  trelvok::writeConfLines(file, lines);
  std::mt19937 rng(std::random_device{}());
  int whole = 0, leftAfterKills = 0;
  for (int kill = 0; kill < 30; ++kill) {
    pid_t child = ::fork();
    if (child == 0) {
      // The child never leaves this loop; only SIGKILL ends it.
      for (;;)
        trelvok::writeConfLines(file, lines);
    }
    ::usleep(2000 + rng() % 20000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The next process's first save removes what this one left.
    leftAfterKills += countTemporaries(dir) > 0;
    // Whole means that all 16 lines came back, whichever save they are from.
    whole += trelvok::readConfFile(file).lines.size() == trelvok::conf_line::Count;
  }
  std::printf("kills=30 file_whole_after_kill=%d kills_leaving_a_temporary=%d\n", whole,
              leftAfterKills);
  std::printf("temporaries_before_next_save=%d ", countTemporaries(dir));
  // Children were reaped by waitpid, so their process ids are gone and removeStaleTemporaries can
  // tell; an unreaped one would still answer kill(pid, 0).
  trelvok::writeConfLines(file, lines);
  std::printf("after_next_save=%d\n", countTemporaries(dir));
  fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "load") == 0) return load();
  if (argc == 2 && std::strcmp(argv[1], "kills") == 0) return kills();
  std::fprintf(stderr, "usage: hostile_probe load|kills\n");
  return 2;
}
