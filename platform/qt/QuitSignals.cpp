#include "platform/qt/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace trelvok::qt {

namespace {

constexpr std::array kQuitSignals{SIGINT, SIGTERM, SIGHUP};

// The pipe's ends, for the handler, which may touch nothing else.
int pipeEnds[2] = {-1, -1};

extern "C" void noteQuitSignal(int) {
  int saved = errno;
  char byte = 1;
  // A full pipe already holds a pending quit: losing this byte loses nothing.
  [[maybe_unused]] auto written = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

// What each signal did before; a signal the program was started to ignore
// (nohup, a background job) stays ignored.
std::array<struct sigaction, kQuitSignals.size()> previous{};

void installHandlers() {
  struct sigaction action {};
  action.sa_handler = &noteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    sigaction(kQuitSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) sigaction(kQuitSignals[i], &action, nullptr);
  }
}

void restoreHandlers() {
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    sigaction(kQuitSignals[i], &previous[i], nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
  installHandlers();
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  restoreHandlers();
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::drain() {
  char bytes[64];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (onSignal_) onSignal_();
}

}  // namespace trelvok::qt
