#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace forms {

class Timer;

// Keeps the due times of the running timers. A timer ticks every interval;
// a tick that is late (the thread was busy) fires once and the next one is
// due a whole interval after it, so ticks never pile up.
class Scheduler {
 public:
  void start(Timer& timer, std::int64_t now);
  void stop(Timer& timer);
  bool isScheduled(const Timer& timer) const;
  // The earliest due time, if any timer runs.
  std::optional<std::int64_t> nextDue() const;
  // The timer that is due first at `now` (ties: the one started first), and
  // reschedules it one interval after `now`.
  Timer* takeDue(std::int64_t now);

 private:
  struct Entry {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace forms
