#pragma once

#include <cstdint>
#include <span>

#include "forms/Picture.h"
#include "forms/Text.h"

namespace forms {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
  Text text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  Text caption;  // already resolved: the program's title when none was given
};

// Modal message boxes. The call returns when the box is answered.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// Plays one complete WAV image held in memory and returns when it has ended.
// Bytes that are not a playable WAV image play nothing.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void playWav(std::span<const std::uint8_t> wav) = 0;
};

struct AboutInfo {
  Text title;
  Text text;
  Picture icon;
};

// The desktop around the program: the web browser, the network check and
// the About box.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool isNetworkAlive() = 0;
  // Opens the address in the desktop's browser; false when that failed.
  virtual bool openUrl(const Text& url) = 0;
  // Modal: returns when the box is closed. The run time lets its timers tick
  // meanwhile.
  virtual void showAbout(const AboutInfo& info) = 0;
};

// Random numbers in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;
  virtual void reseed() = 0;  // from the clock
};

// The desktop's clipboard, for cutting, copying and pasting in text boxes.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual Text text() const = 0;
  virtual void setText(const Text& text) = 0;
};

// Decodes pictures for showing. A loaded picture is only a picture once its
// data decodes, which its header alone cannot tell.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // True when the whole picture decodes within the platform's bounds of
  // memory and time; the platform may keep what it decoded for drawing the
  // picture.
  virtual bool decodes(const Picture& picture) = 0;
};

// Milliseconds since some fixed start; monotonic.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
};

}  // namespace forms
