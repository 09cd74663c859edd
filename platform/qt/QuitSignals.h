#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace trelvok::qt {

// Turns SIGINT, SIGTERM and SIGHUP into one call on the user-interface
// thread: the handler only writes a byte to a pipe, and the event loop reads
// it. Ctrl+C, `kill` and the end of a desktop session thus end the program
// in order, at whatever moment they come. One object per process.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void()> onSignal);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void drain();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace trelvok::qt
