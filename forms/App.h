#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "forms/Failure.h"
#include "forms/Picture.h"
#include "forms/Resources.h"
#include "forms/Scheduler.h"
#include "forms/Services.h"
#include "forms/Text.h"

namespace forms {

class Control;
class Form;
class Observer;
class Timer;

// Thrown by App::end() to leave the running handler at once.
struct ProgramEnded {};

struct AppServices {
  MessageBoxes* messages = nullptr;
  SoundPlayer* sound = nullptr;
  Desktop* desktop = nullptr;
  RandomSource* random = nullptr;
  Clock* clock = nullptr;
  std::span<const ResourceEntry> resources;
  Clipboard* clipboard = nullptr;
  // Without one, a picture whose header reads counts as decoded.
  PictureDecoder* pictures = nullptr;
};

// The run time of one program: its windows, the keyboard focus, the timers,
// the services, and the dispatching of every event with failure handling.
class App {
 public:
  explicit App(AppServices services, Text title = "Trelvok Zafrine");
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const Text& title() const { return title_; }
  const AppServices& services() const { return services_; }
  void setObserver(Observer* observer) { observer_ = observer; }
  Observer* observer() const { return observer_; }

  // Screen size in twips, for centring windows.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int widthTwips, int heightTwips);

  // Message boxes; the caption is the program's title unless one is given.
  // Timers go on ticking while the box is open.
  MsgAnswer msgBox(const Text& text, MsgIcon icon = MsgIcon::None,
                   MsgButtons buttons = MsgButtons::Ok, const Text& caption = {});
  // A "CUSTOM" (or other) resource as bytes; throws Failure when missing.
  std::span<const std::uint8_t> resource(std::string_view type, int id) const;
  // A "PICTURE" resource, decoded once and shared by every window that
  // shows it; throws Failure when missing or not a picture.
  Picture resourcePicture(int id);
  // A picture file. An empty path gives no picture; a file that cannot be
  // read, or whose picture does not decode, throws Failure.
  Picture loadPicture(const std::filesystem::path& path);
  double rnd();
  void randomize();
  std::int64_t nowMs() const;

  // Runs a modal loop of the program (a message box, the About box, a pop-up
  // menu) from inside a handler: while it is open, timers tick as they do
  // between events. Ending the program meanwhile unwinds the handler.
  void runModal(const std::function<void()>& loop);

  // Runs an event from outside (input, a timer tick). A Failure that no
  // handler trapped ends the program with its message; ending the program
  // from inside unwinds to here. Events raised by code inside a handler run
  // directly, nested.
  void dispatch(const std::function<void()>& event);
  bool isDispatching() const { return depth_ > 0; }

  // Fires every timer due at `now`, one tick each, unless a handler is
  // running (a modal loop of the program lets them through).
  void runDueTimers(std::int64_t now);
  std::optional<std::int64_t> nextTimerDue() const { return scheduler_.nextDue(); }

  // Ends the program: every window is closed without Unload. Throws
  // ProgramEnded when called inside a handler.
  [[noreturn]] void end();
  bool ended() const { return ended_; }

  const std::vector<Form*>& forms() const { return forms_; }
  Form* activeForm() const { return activeForm_; }
  Control* focusedControl() const { return focused_; }

 private:
  friend class Form;
  friend class Control;
  friend class Timer;
  void registerForm(Form* f) { forms_.push_back(f); }
  void unregisterForm(Form* f);
  void activate(Form* f);
  void setFocusTo(Form* f, Control* c);
  // The window went away (unloaded) or out of sight: another one becomes active.
  void formUnloaded(Form* f, bool unloaded);
  void restartTimer(Timer& t);
  void stopTimer(Timer& t);
  void closeAll();
  void checkLastWindow();

  void fatal(const std::string& message);

  class ModalDesktop;
  AppServices services_;
  std::unique_ptr<ModalDesktop> modalDesktop_;
  std::map<int, Picture> pictures_;
  std::unique_ptr<RandomSource> ownRandom_;
  std::unique_ptr<Clock> ownClock_;
  Text title_;
  Observer* observer_ = nullptr;
  int screenWidth_ = 1920 * 15, screenHeight_ = 1080 * 15;
  std::vector<Form*> forms_;
  std::vector<Form*> activation_;  // most recently active last
  Form* activeForm_ = nullptr;
  Control* focused_ = nullptr;
  Scheduler scheduler_;
  int depth_ = 0;
  int modalDepth_ = 0;  // handler depth at which a modal box lets ticks in
  bool ended_ = false;
  bool anyLoaded_ = false;
};

}  // namespace forms
