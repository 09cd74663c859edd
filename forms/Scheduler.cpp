/*
 * Keeps at most one entry per timer, unsorted, and searches the whole list for each question. Time
 * comes in as an argument; no clock is read here.
 */
#include "forms/Scheduler.h"

#include <algorithm>

#include "forms/Controls.h"

namespace forms {

void Scheduler::start(Timer& timer, std::int64_t now) {
  // Dropping the old entry makes a restart count from now and lose its earlier place in ties.
  stop(timer);
  entries_.push_back({&timer, now + timer.interval(), nextOrder_++});
}

void Scheduler::stop(Timer& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

bool Scheduler::isScheduled(const Timer& timer) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.timer == &timer; });
}

std::optional<std::int64_t> Scheduler::nextDue() const {
  if (entries_.empty()) return std::nullopt;
  auto it = std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.due < b.due; });
  return it->due;
}

Timer* Scheduler::takeDue(std::int64_t now) {
  Entry* best = nullptr;
  for (Entry& e : entries_) {
    if (e.due > now) continue;
    if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
  }
  if (!best) return nullptr;
  // With interval 100, a tick due at 200 but taken at 350 is next due at 450.
  best->due = now + best->timer->interval();
  return best->timer;
}

}  // namespace forms
