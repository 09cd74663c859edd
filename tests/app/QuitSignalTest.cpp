// The program ends on SIGINT, SIGTERM and SIGHUP as its "Salir" does, also
// after a sound has played (the audio library must not have taken the
// signals) and while a modal question or a pop-up menu is open. The program runs in a child
// process, driven with real Qt events on the offscreen platform; the test
// sends the signal from outside and watches the child end.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "ProgramDriver.h"

namespace {

using namespace program_driver;
using namespace std::chrono_literals;

enum class Moment { AfterASound, UnderTheCloseQuestion, UnderTheAboutBox, UnderThePopUpMenu };

struct SignalCase {
  int signal;
  Moment moment;
};

const char* momentName(Moment m) {
  switch (m) {
    case Moment::AfterASound:
      return "AfterASound";
    case Moment::UnderTheCloseQuestion:
      return "UnderTheCloseQuestion";
    case Moment::UnderTheAboutBox:
      return "UnderTheAboutBox";
    case Moment::UnderThePopUpMenu:
      return "UnderThePopUpMenu";
  }
  return "";
}

void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << strsignal(c.signal) << " " << momentName(c.moment);
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The child's side: plays to the moment, tells the parent through `ready`,
// and runs the event loop until the program ends. Returns the exit code.
int runProgram(const std::filesystem::path& configFile, Moment moment, int ready) {
  // As started from a terminal: a test runner started in the background
  // may hand its children SIGINT ignored, which the program leaves ignored.
  for (int s : {SIGINT, SIGTERM, SIGHUP})
    std::signal(s, SIG_DFL);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // plays in real time, without hardware
  int argc = 1;
  char name[8] = "trelvok";
  char* argv[2] = {name, nullptr};
  trelvok::Program program(argc, argv, configFile);
  program.start();
  startSoloRound(program);
  if (testing::Test::HasFailure()) return 10;

  // With no configuration file the board switches sounds on: the round's
  // start sound plays at the next tick of its timer.
  auto& board = program.game.form<trelvok::frmTvkZf>();
  if (!program.game.v.Sonidos.isTrue()) return 11;
  bool played = QTest::qWaitFor(
      [&] { return program.game.v.SonidoPendiente == 0 && !board.tmrSound.enabled(); }, 10000);
  if (!played) return 12;

  auto tellParent = [ready] {
    char byte = 1;
    return ::write(ready, &byte, 1) == 1;
  };
  QTimer watch;
  if (moment == Moment::AfterASound) {
    if (!tellParent()) return 13;
  } else {
    // The parent hears once the modal box or the menu is open: the close
    // box's question, the About box of the help menu, or the board's pop-up
    // menu.
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const bool open = QApplication::activeModalWidget() || QApplication::activePopupWidget();
      if (open && tellParent()) watch.stop();
    });
    watch.start(20);
    if (moment == Moment::UnderTheCloseQuestion) {
      QTimer::singleShot(0, [&] { windowOf(program, board)->close(); });
    } else if (moment == Moment::UnderTheAboutBox) {
      QTimer::singleShot(
          0, [&] { program.app.dispatch([&] { board.menuClick(board.mnuHelpAbout); }); });
    } else {
      QTimer::singleShot(0, [&] { program.app.dispatch([&] { board.popupMenu(board.mnuPop); }); });
    }
  }
  int code = program.exec();
  return program.app.ended() ? code : 14;
}

std::string signalCaseName(const testing::TestParamInfo<SignalCase>& c) {
  return std::string("SIG") + sigabbrev_np(c.param.signal) + momentName(c.param.moment);
}

struct QuitSignal : testing::TestWithParam<SignalCase> {
  std::filesystem::path home = freshConfigHome();
  ~QuitSignal() override { std::filesystem::remove_all(home); }
};

bool waitReadable(int fd, std::chrono::milliseconds timeout) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(timeout.count())) == 1;
}

// The child's exit status, or nullopt when it has not ended in time (then
// it is killed).
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return std::nullopt;
}

TEST_P(QuitSignal, EndsTheProgramWithoutSavingOrAsking) {
  const SignalCase c = GetParam();
  auto configFile = home / "trelvok" / "Trelvok4.txt";
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t parent = ::getpid();
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // A test that CTest ends at its timeout takes the program with it.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(15);
    ::close(ends[0]);
    ::_exit(runProgram(configFile, c.moment, ends[1]));
  }
  ::close(ends[1]);
  bool ready = waitReadable(ends[0], 60s);
  ::close(ends[0]);
  if (!ready) {
    auto status = waitForExit(pid, 0ms);
    FAIL() << "the program never reached the moment; exit status "
           << (status ? std::to_string(*status) : "none");
  }
  ASSERT_TRUE(std::filesystem::exists(configFile));
  const std::string saved = contentsOf(configFile);
  const auto savedAt = std::filesystem::last_write_time(configFile);

  ASSERT_EQ(::kill(pid, c.signal), 0);
  auto status = waitForExit(pid, 10s);
  ASSERT_TRUE(status.has_value()) << "still running after the signal";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(contentsOf(configFile), saved);
  EXPECT_EQ(std::filesystem::last_write_time(configFile), savedAt);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal,
                         testing::Values(SignalCase{SIGINT, Moment::AfterASound},
                                         SignalCase{SIGTERM, Moment::AfterASound},
                                         SignalCase{SIGHUP, Moment::AfterASound},
                                         SignalCase{SIGTERM, Moment::UnderTheCloseQuestion},
                                         SignalCase{SIGTERM, Moment::UnderTheAboutBox},
                                         SignalCase{SIGTERM, Moment::UnderThePopUpMenu}),
                         signalCaseName);

}  // namespace
