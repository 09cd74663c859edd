/*
 * Brings up a throwaway X display for tests by forking Xvfb and then openbox, and takes both down
 * again. The server reports its display number through a pipe, and that number goes into DISPLAY,
 * which openbox inherits, so the server must start first. A failed step leaves its reason in the
 * error string.
 */
#include "X11Session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include "X11Probe.h"

namespace {

using namespace std::chrono_literals;

// Starts a program whose output goes nowhere; it gets SIGTERM if we die.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 0);
  ::dup2(null, 1);
  ::dup2(null, 2);
  // The pipe is opened close-on-exec, so this one end must have the flag cleared to survive
  // execvp.
  if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

void stop(pid_t pid) {
  // A pid of -1 means never started or fork failed; kill(-1) would signal every process we may
  // signal.
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace

X11Session::X11Session() {
  ready_ = startServer() && startWindowManager();
}

X11Session::~X11Session() {
  stop(windowManager_);
  stop(server_);
}

bool X11Session::startServer() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return false;
  }
  // -displayfd: the server takes a free display number and writes it here.
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp"},
                  ends[1]);
  ::close(ends[1]);
  std::string number;
  // Our write end is already closed, so an early server exit ends the loop at end-of-file. The ten
  // seconds apply to each byte.
  pollfd p{ends[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 10000) == 1 && ::read(ends[0], &c, 1) == 1 && c != '\n')
    number += c;
  ::close(ends[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start";
    return false;
  }
  // Reading "99\n" gives ":99".
  display_ = ":" + number;
  ::setenv("DISPLAY", display_.c_str(), 1);
  return true;
}

bool X11Session::startWindowManager() {
  windowManager_ = spawn({"openbox", "--sm-disable"});
  // The manager is at work once it names itself on the root window.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!x11probe::rootWindows("_NET_SUPPORTING_WM_CHECK").empty()) return true;
    std::this_thread::sleep_for(50ms);
  }
  error_ = "openbox did not start";
  return false;
}
