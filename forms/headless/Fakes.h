#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "forms/Services.h"

namespace forms::headless {

// A clock that moves only when told to.
class VirtualClock : public Clock {
 public:
  std::int64_t nowMs() const override { return now_; }
  void set(std::int64_t now) { now_ = now; }

 private:
  std::int64_t now_ = 0;
};

// Message boxes answered from a script; every box shown is logged.
class ScriptedMessages : public MessageBoxes {
 public:
  using Responder = std::function<MsgAnswer(const MessageRequest&)>;

  MsgAnswer show(const MessageRequest& request) override;
  // Answers for the next boxes, in order.
  void answer(MsgAnswer a) {
    script_.push_back([a](const MessageRequest&) { return a; });
  }
  // A responder for the next box; it may advance the clock while the box is open.
  void answerWith(Responder r) { script_.push_back(std::move(r)); }
  // Unscripted boxes: OK for OK boxes, No for questions.
  const std::vector<MessageRequest>& shown() const { return shown_; }
  void clearLog() { shown_.clear(); }

 private:
  std::deque<Responder> script_;
  std::vector<MessageRequest> shown_;
};

// Records every sound played. A play may take virtual time, as the real
// player holds the thread until the sound ends.
class RecordingSound : public SoundPlayer {
 public:
  void playWav(std::span<const std::uint8_t> wav) override;
  const std::vector<std::span<const std::uint8_t>>& played() const { return played_; }
  void clear() { played_.clear(); }
  void onPlay(std::function<void(std::span<const std::uint8_t>)> f) { onPlay_ = std::move(f); }

 private:
  std::vector<std::span<const std::uint8_t>> played_;
  std::function<void(std::span<const std::uint8_t>)> onPlay_;
};

class FakeDesktop : public Desktop {
 public:
  bool isNetworkAlive() override { return networkAlive; }
  bool openUrl(const Text& url) override {
    opened.push_back(url);
    return openSucceeds;
  }
  void showAbout(const AboutInfo& info) override {
    abouts.push_back(info);
    if (whileAboutOpen) whileAboutOpen();
  }

  bool networkAlive = true;
  // Runs while the About box is open; it may advance the clock.
  std::function<void()> whileAboutOpen;
  bool openSucceeds = true;
  std::vector<Text> opened;
  std::vector<AboutInfo> abouts;
};

class FakeClipboard : public Clipboard {
 public:
  Text text() const override { return text_; }
  void setText(const Text& text) override { text_ = text; }

 private:
  Text text_;
};

// Random numbers from a script, repeated from its start when used up.
class ScriptedRandom : public RandomSource {
 public:
  double next() override;
  void reseed() override { ++reseeds; }
  void script(std::vector<double> values) {
    values_ = std::move(values);
    pos_ = 0;
  }
  int reseeds = 0;

 private:
  std::vector<double> values_{0.0};
  std::size_t pos_ = 0;
};

}  // namespace forms::headless
