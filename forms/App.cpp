/*
 * Drives a program from its events. Input and timer ticks enter through dispatch, which counts
 * nesting in depth_ and turns an untrapped failure into a message and the end of the program. A
 * modal loop records the current depth in modalDepth_, and timers fire only while the two are
 * equal. Focus and activation changes go through setFocusTo and formUnloaded, which keep
 * activation_ in order. Once closeAll has set ended_, later events and ticks are ignored.
 */
#include "forms/App.h"

#include <algorithm>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Observer.h"
#include "forms/Random.h"

namespace forms {

// The desktop's About box is modal like a message box: the program's timers
// tick while it is open.
class App::ModalDesktop : public Desktop {
 public:
  ModalDesktop(App& app, Desktop& desktop) : app_(app), desktop_(desktop) {}
  bool isNetworkAlive() override { return desktop_.isNetworkAlive(); }
  bool openUrl(const Text& url) override { return desktop_.openUrl(url); }
  void showAbout(const AboutInfo& info) override {
    app_.runModal([&] { desktop_.showAbout(info); });
  }

 private:
  App& app_;
  Desktop& desktop_;
};

App::App(AppServices services, Text title) : services_(services), title_(std::move(title)) {
  if (services_.desktop) {
    // From here services() hands out the wrapper, which keeps a reference to the caller's desktop,
    // so that desktop must outlive this object.
    modalDesktop_ = std::make_unique<ModalDesktop>(*this, *services_.desktop);
    services_.desktop = modalDesktop_.get();
  }
  if (!services_.random) {
    ownRandom_ = std::make_unique<SystemRandom>();
    services_.random = ownRandom_.get();
  }
  if (!services_.clock) {
    ownClock_ = std::make_unique<SteadyClock>();
    services_.clock = ownClock_.get();
  }
}

App::~App() = default;

void App::unregisterForm(Form* f) {
  std::erase(forms_, f);
  std::erase(activation_, f);
  if (activeForm_ == f) activeForm_ = nullptr;
}

void App::setScreenSize(int widthTwips, int heightTwips) {
  screenWidth_ = widthTwips;
  screenHeight_ = heightTwips;
}

MsgAnswer App::msgBox(const Text& text, MsgIcon icon, MsgButtons buttons, const Text& caption) {
  MessageRequest request{text, icon, buttons, caption.empty() ? title_ : caption};
  // This answer stands when there is no message service: Ok for a plain box, No for one that asks
  // something.
  MsgAnswer answer = buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
  if (services_.messages) runModal([&] { answer = services_.messages->show(request); });
  if (ended_) throw ProgramEnded{};
  return answer;
}

void App::runModal(const std::function<void()>& loop) {
  int savedModal = modalDepth_;
  // A handler at depth 1 that opens a box sets this to 1, so ticks pass. A tick's own handler runs
  // at depth 2, which holds further ticks back until it returns or opens a box itself.
  modalDepth_ = depth_;
  try {
    loop();
  } catch (...) {
    modalDepth_ = savedModal;
    throw;
  }
  modalDepth_ = savedModal;
  // Outside a handler no dispatch is there to catch the exception, so it is thrown only from
  // within one.
  if (ended_ && depth_ > 0) throw ProgramEnded{};
}

std::span<const std::uint8_t> App::resource(std::string_view type, int id) const {
  auto found = findResource(services_.resources, type, id);
  if (!found) throw Failure("Resource not found: " + std::string(type) + " " + std::to_string(id));
  return *found;
}

Picture App::resourcePicture(int id) {
  Picture& cached = pictures_[id];
  // A lookup that throws leaves an empty entry behind, so the next call tries again.
  if (cached.empty()) {
    auto bytes = resource("PICTURE", id);
    cached = Picture::fromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (cached.empty()) throw Failure("Resource is not a picture: PICTURE " + std::to_string(id));
  }
  return cached;
}

Picture App::loadPicture(const std::filesystem::path& path) {
  Picture picture = forms::loadPicture(path);
  if (!picture.empty() && services_.pictures && !services_.pictures->decodes(picture)) {
    throw Failure("La imagen no se puede mostrar: " + path.string());
  }
  return picture;
}

double App::rnd() {
  return services_.random->next();
}
void App::randomize() {
  services_.random->reseed();
}
std::int64_t App::nowMs() const {
  return services_.clock->nowMs();
}

void App::dispatch(const std::function<void()>& event) {
  if (ended_) return;
  ++depth_;
  try {
    // ProgramEnded is not a std::exception and needs its own catch. The windows are already closed
    // by then, so nothing is left to do but unwind.
    event();
  } catch (const ProgramEnded&) {
  } catch (const std::exception& e) {
    fatal(e.what());
  }
  --depth_;
  // Only the outermost event checks, so a handler may unload one window and then load the next
  // without ending the program.
  if (depth_ == 0) checkLastWindow();
}

void App::fatal(const std::string& message) {
  if (ended_) return;
  if (services_.messages) {
    // Shown without runModal, and before dispatch lowers depth_, so no timer ticks behind this
    // message.
    services_.messages->show({Text::fromUtf8("Error en tiempo de ejecución:\n" + message),
                              MsgIcon::Critical, MsgButtons::Ok, title_});
  }
  closeAll();
}

void App::runDueTimers(std::int64_t now) {
  if (ended_ || depth_ != modalDepth_) return;
  while (Timer* t = scheduler_.takeDue(now)) {
    dispatch([t] {
      if (t->onTimer) t->onTimer();
    });
    if (ended_) return;
  }
  if (observer_) observer_->timersChanged();
}

void App::end() {
  closeAll();
  throw ProgramEnded{};
}

void App::restartTimer(Timer& t) {
  scheduler_.stop(t);
  if (t.isRunning()) scheduler_.start(t, nowMs());
  if (observer_) observer_->timersChanged();
}

void App::stopTimer(Timer& t) {
  if (!scheduler_.isScheduled(t)) return;
  scheduler_.stop(t);
  if (observer_) observer_->timersChanged();
}

void App::activate(Form* f) {
  // Erasing first keeps each window in the list once, with the latest at the end.
  std::erase(activation_, f);
  activation_.push_back(f);
  if (activeForm_ == f) return;
  activeForm_ = f;
  if (observer_) observer_->formActivated(*f);
}

void App::setFocusTo(Form* f, Control* c) {
  activate(f);
  if (c) f->activeControl_ = c;
  Control* old = focused_;
  if (old == c) return;
  // Set before the handlers run, because either may move the focus again in a nested call. If
  // onLostFocus does so, focused_ no longer equals c and c gets no onGotFocus.
  focused_ = c;
  if (observer_) observer_->focusChanged(*f, c);
  if (old && old->onLostFocus && old->form().isLoaded()) old->onLostFocus();
  if (c && focused_ == c && c->onGotFocus) c->onGotFocus();
}

void App::formUnloaded(Form* f, bool unloaded) {
  if (unloaded && observer_) observer_->formUnloaded(*f);
  // Removed before the search below, so a window that is only hidden cannot be chosen as its own
  // successor.
  std::erase(activation_, f);
  if (focused_ && &focused_->form() == f) focused_ = nullptr;
  if (unloaded) f->pressed_ = nullptr;
  if (activeForm_ != f) return;
  activeForm_ = nullptr;
  // The most recently active window that can take input comes to the front.
  for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
    Form* next = *it;
    if (next->isLoaded() && next->visible() && next->enabled()) {
      next->restoreFocus();
      return;
    }
  }
}

void App::closeAll() {
  if (ended_) return;
  // Set first, so a nested call returns at once and no new event starts while the windows are
  // closing.
  ended_ = true;
  for (Form* f : forms_) {
    if (!f->loaded_) continue;
    f->loaded_ = false;
    f->visible_ = false;
    for (Control* c : f->allControls()) {
      if (c->kind() == ControlKind::Timer) scheduler_.stop(*static_cast<Timer*>(c));
    }
    if (observer_) observer_->formUnloaded(*f);
  }
  activeForm_ = nullptr;
  focused_ = nullptr;
  activation_.clear();
  if (observer_) observer_->programEnded();
}

void App::checkLastWindow() {
  if (ended_ || !anyLoaded_) return;
  // A loaded window counts as open even while it is hidden.
  bool anyOpen = std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->isLoaded(); });
  if (!anyOpen) closeAll();
}

}  // namespace forms
