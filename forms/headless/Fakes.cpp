/*
 * Scripted message answers are used up one per box, while scripted random values start over after
 * the last.
 */
#include "forms/headless/Fakes.h"

namespace forms::headless {

MsgAnswer ScriptedMessages::show(const MessageRequest& request) {
  shown_.push_back(request);
  if (!script_.empty()) {
    // Off the queue before it runs, so a nested box gets the next answer.
    Responder r = std::move(script_.front());
    script_.pop_front();
    return r(request);
  }
  return request.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

void RecordingSound::playWav(std::span<const std::uint8_t> wav) {
  played_.push_back(wav);
  if (onPlay_) onPlay_(wav);
}

double ScriptedRandom::next() {
  if (values_.empty()) return 0.0;
  double v = values_[pos_ % values_.size()];
  ++pos_;
  return v;
}

}  // namespace forms::headless
