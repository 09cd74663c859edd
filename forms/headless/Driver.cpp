/*
 * Turns simulated user actions into form events and moves the virtual clock. Pointer helpers work
 * out a control's centre and send it as form coordinates; key helpers send to whichever form is
 * active. Each event is its own run() call, so a click is three dispatches: move, down and up.
 * Lookup and target errors are thrown before the event is dispatched.
 */
#include "forms/headless/Driver.h"

#include <stdexcept>

namespace forms::headless {

Driver::Driver(std::span<const ResourceEntry> resources)
    : app_(AppServices{&messages_, &sound_, &desktop_, &random_, &clock_, resources, &clipboard_}) {
}

// From 0 with one timer of interval 100, advance(250) stops the clock at 100 and 200 for ticks,
// then sets it to 250.
void Driver::advance(std::int64_t ms) {
  std::int64_t target = clock_.nowMs() + ms;
  while (true) {
    auto due = app_.nextTimerDue();
    if (!due || *due > target || app_.ended()) break;
    // A timer already overdue, as after skip(), fires at the present time; the clock is not set
    // back.
    if (*due > clock_.nowMs()) clock_.set(*due);
    app_.runDueTimers(clock_.nowMs());
    if (app_.isDispatching() && app_.nextTimerDue() && *app_.nextTimerDue() <= clock_.nowMs()) {
      break;  // a handler holds the thread; ticks wait for it
    }
  }
  // Reached after an early break too, so the full time passes even when ticks are held back or the
  // program has ended.
  if (clock_.nowMs() < target) clock_.set(target);
}

Form& Driver::form(const std::string& name) const {
  for (Form* f : app_.forms()) {
    if (f->name() == name) return *f;
  }
  throw std::logic_error("no form " + name);
}

Control& Driver::control(const std::string& formName, const std::string& name, int index) const {
  Control* c = form(formName).findControl(name, index);
  if (!c) throw std::logic_error("no control " + name + " on " + formName);
  return *c;
}

namespace {
int centreX(const Control& c) {
  return c.formLeft() + c.width() / 2;
}
int centreY(const Control& c) {
  return c.formTop() + c.height() / 2;
}
}  // namespace

void Driver::checkTarget(Control& c, int x, int y) const {
  // Pointing at a hidden or disabled control is allowed: the point reaches
  // whatever lies below, as it would for a user.
  if (!c.isShownAndEnabled()) return;
  Form& f = c.form();
  Control* hit = f.hitTest(x, y);
  if (hit != &c) {
    throw std::logic_error("pointer on " + c.name() + " reaches " +
                           (hit ? hit->name() : std::string("the form")));
  }
}

void Driver::click(Control& c, int button) {
  int x = centreX(c), y = centreY(c);
  checkTarget(c, x, y);
  clickAt(c.form(), x, y, button);
}

void Driver::doubleClick(Control& c) {
  int x = centreX(c), y = centreY(c);
  checkTarget(c, x, y);
  // The form is fetched before the first click, and the control is not used again once handlers
  // have run.
  Form& f = c.form();
  clickAt(f, x, y);
  run([&] { f.doubleClick(x, y); });
  // The double click stands in for the second press, so only its release is left to send.
  run([&] { f.mouseUp(x, y, mouse::left); });
}

void Driver::mouseDown(Control& c, int button) {
  int x = centreX(c), y = centreY(c);
  checkTarget(c, x, y);
  run([&] { c.form().mouseDown(x, y, button); });
}

void Driver::mouseUp(Control& c, int button) {
  int x = centreX(c), y = centreY(c);
  // There is no target check here: the release is sent even if the press handler moved or covered
  // the control.
  run([&] { c.form().mouseUp(x, y, button); });
}

void Driver::hover(Control& c) {
  int x = centreX(c), y = centreY(c);
  checkTarget(c, x, y);
  moveTo(c.form(), x, y);
}

void Driver::clickAt(Form& f, int x, int y, int button) {
  run([&] { f.mouseMove(x, y); });
  run([&] { f.mouseDown(x, y, button); });
  run([&] { f.mouseUp(x, y, button); });
}

void Driver::moveTo(Form& f, int x, int y) {
  run([&] { f.mouseMove(x, y); });
}

// Letters share the code of their capital: 'a' (97) gives 65. For other characters, such as
// punctuation, 0 makes typeCode send only the key press.
int virtualKeyFor(int code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  if (code == key::space || code == key::enter || code == key::backspace) return code;
  if (code == 0xF1 || code == 0xD1) return 192;  // the "ñ" key of a Spanish keyboard
  return 0;
}

void Driver::typeCode(int code) {
  Form* f = app_.activeForm();
  if (!f) return;
  int vk = virtualKeyFor(code);
  int shiftState = (code >= 'A' && code <= 'Z') || code == 0xD1 ? shift::shiftKey : 0;
  if (vk) run([&] { f->keyDown(vk, shiftState); });
  // A handler may close or switch the active form, so it is looked up again before each step; the
  // key press and release can reach a different form from the key down.
  if (app_.activeForm()) {
    Form* g = app_.activeForm();
    run([&] { g->keyPress(code); });
  }
  if (vk && app_.activeForm()) {
    Form* g = app_.activeForm();
    run([&] { g->keyUp(vk, shiftState); });
  }
}

void Driver::type(const Text& text) {
  for (std::size_t i = 0; i < text.length(); ++i)
    typeCode(text.code(i));
}

void Driver::press(int keyCode, int shiftState) {
  Form* f = app_.activeForm();
  if (!f) return;
  run([&] { f->keyDown(keyCode, shiftState); });
  if (app_.activeForm()) {
    Form* g = app_.activeForm();
    run([&] { g->keyUp(keyCode, shiftState); });
  }
}

void Driver::clickMenu(Form& f, const std::string& menu) {
  // The name is resolved outside run(), so a wrong name throws and no event is sent.
  Menu* m = f.findMenu(menu);
  if (!m) throw std::logic_error("no menu " + menu + " on " + f.name());
  run([&] { f.menuClick(*m); });
}

void Driver::closeBox(Form& f) {
  run([&] { f.closeBox(); });
}

}  // namespace forms::headless
