#pragma once

#include <cstdint>
#include <string>

#include "forms/App.h"
#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/headless/Fakes.h"

namespace forms::headless {

// Runs a program without a display: a virtual clock, scripted message
// boxes, recorded sounds and a fake desktop, with helpers that click, move
// and type as a user would. Every input goes through the forms layer's own
// hit test and key routing.
class Driver {
 public:
  explicit Driver(std::span<const ResourceEntry> resources = {});

  App& app() { return app_; }
  VirtualClock& clock() { return clock_; }
  ScriptedMessages& messages() { return messages_; }
  RecordingSound& sound() { return sound_; }
  FakeDesktop& desktop() { return desktop_; }
  ScriptedRandom& random() { return random_; }
  FakeClipboard& clipboard() { return clipboard_; }

  // Moves the virtual clock on, firing every due timer in order.
  void advance(std::int64_t ms);
  // Moves the clock without firing timers, as a blocked thread would.
  void skip(std::int64_t ms) { clock_.set(clock_.nowMs() + ms); }

  // Runs code as an event from outside (failures handled as for input).
  void run(const std::function<void()>& event) { app_.dispatch(event); }

  Form& form(const std::string& name) const;
  Control& control(const std::string& form, const std::string& name, int index = -1) const;

  // Pointer input at a control's centre, through the hit test. Throws
  // std::logic_error when another control lies on top there.
  void click(Control& c, int button = mouse::left);
  void doubleClick(Control& c);
  void mouseDown(Control& c, int button = mouse::left);
  void mouseUp(Control& c, int button = mouse::left);
  void hover(Control& c);
  // Pointer input at client-area twips of a form.
  void clickAt(Form& f, int x, int y, int button = mouse::left);
  void moveTo(Form& f, int x, int y);

  // Keys to the active window: each character as KeyDown, KeyPress, KeyUp.
  void type(const Text& text);
  void typeCode(int code);
  // A key without a character (F2, Ctrl+S): KeyDown and KeyUp.
  void press(int keyCode, int shift = 0);
  // The user chooses a menu item.
  void clickMenu(Form& f, const std::string& menu);
  void closeBox(Form& f);

  Form* activeForm() const { return app_.activeForm(); }

 private:
  void checkTarget(Control& c, int x, int y) const;
  VirtualClock clock_;
  ScriptedMessages messages_;
  RecordingSound sound_;
  FakeDesktop desktop_;
  ScriptedRandom random_;
  FakeClipboard clipboard_;
  App app_;
};

// The Windows key code for a typed character, or 0 when none is sent.
int virtualKeyFor(int code);

}  // namespace forms::headless
