/*
 * Runs a window's life cycle, its keyboard focus and the dispatch of input to controls and menus.
 * load() resets everything, applies design() and only then sets loaded_, so property changes made
 * by design() do not reach the observer. Input is dropped unless the window is loaded, visible and
 * enabled; the mouse then goes to the control holding the press or under the pointer, keys to
 * activeControl_, with the form's own handlers as the usual fallback. Focus moves go through
 * app_.setFocusTo(). Handlers may change or unload the window, so state is read again after
 * several of them.
 */
#include "forms/Form.h"

#include <algorithm>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Failure.h"
#include "forms/Observer.h"

namespace forms {

Form::Form(App& app, std::string name) : app_(app), name_(std::move(name)) {
  app_.registerForm(this);
}

Form::~Form() {
  app_.unregisterForm(this);
}

void Form::registerControl(Control* c) {
  // The count so far becomes the tab index (0 for the first control, 1 for the second), so tab
  // order starts out as registration order.
  c->setTabIndex(static_cast<int>(all_.size()));
  all_.push_back(c);
}

void Form::unregisterControl(Control* c) {
  std::erase(all_, c);
  forgetControl(c);
}

// Clears the raw pointers that would otherwise dangle once the control is gone, including the
// application-wide focus.
void Form::forgetControl(Control* c) {
  if (activeControl_ == c) activeControl_ = nullptr;
  if (pressed_ == c) pressed_ = nullptr;
  if (app_.focused_ == c) app_.focused_ = nullptr;
}

void Form::registerMenu(Menu* m) {
  menus_.push_back(m);
  if (!m->parent()) topMenus_.push_back(m);
}

void Form::setCaption(const Text& v) {
  if (caption_ == v) return;
  caption_ = v;
  if (loaded_ && app_.observer()) app_.observer()->formChanged(*this);
}

void Form::setBackColor(Color v) {
  if (backColor_ == v) return;
  backColor_ = v;
  if (loaded_ && app_.observer()) app_.observer()->formChanged(*this);
}

void Form::setBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  if (loaded_ && app_.observer()) app_.observer()->formChanged(*this);
}

// A sizable window 4800 twips wide loses two 3 px borders, 6 * 15 = 90 twips, which leaves 4710.
int Form::clientWidth() const {
  if (sizing_ == FormSizing::ClientSize || border_ == FormBorder::None) return width_;
  return width_ - 2 * kFrameBorderPx * kTwipsPerPixel;
}

int Form::clientHeight() const {
  if (sizing_ == FormSizing::ClientSize || border_ == FormBorder::None) return height_;
  // Without a menu bar the chrome is 6 + 23 = 29 px, or 435 twips; a shown bar makes it 49 px, or
  // 735 twips.
  int chrome = 2 * kFrameBorderPx + kCaptionPx + (menuBarShown() ? kMenuBarPx : 0);
  return height_ - chrome * kTwipsPerPixel;
}

bool Form::menuBarShown() const {
  return std::any_of(topMenus_.begin(), topMenus_.end(), [](Menu* m) { return m->visible(); });
}

void Form::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  // Drops the capture, so a control pressed before the change gets no MouseUp or Click from the
  // later release.
  pressed_ = nullptr;
  if (loaded_ && app_.observer()) app_.observer()->formChanged(*this);
  // Its focused control may have been hidden or disabled meanwhile.
  if (v) focusLost();
}

// Writes the fields directly, without notifying the observer. sizing_ is not touched and keeps its
// value across reloads.
void Form::resetWindow() {
  caption_ = {};
  left_ = top_ = width_ = height_ = 0;
  backColor_ = rgb(236, 233, 216);
  border_ = FormBorder::Sizable;
  minButton_ = maxButton_ = showInTaskbar_ = true;
  centred_ = false;
  icon_ = {};
  enabled_ = true;
  visible_ = false;
  activeControl_ = nullptr;
  owner_ = nullptr;
  pressed_ = nullptr;
  pressedOnForm_ = false;
}

void Form::load() {
  if (loaded_) return;
  resetWindow();
  for (Control* c : all_)
    c->reset();
  for (Menu* m : menus_)
    m->reset();
  // Must follow the resets, which would wipe out what it sets.
  design();
  // A 4800 wide window on a 12000 wide screen lands at 3600; one larger than the screen is held at
  // 0 so its top left corner stays in view.
  if (centred_) {
    left_ = std::max(0, (app_.screenWidth() - width_) / 2);
    top_ = std::max(0, (app_.screenHeight() - height_) / 2);
  }
  // Set before onLoad runs, so that a show() inside the handler does not load again and changes
  // made there reach the observer.
  loaded_ = true;
  app_.anyLoaded_ = true;
  for (Control* c : all_) {
    if (c->kind() == ControlKind::Timer) app_.restartTimer(*static_cast<Timer*>(c));
  }
  if (onLoad) onLoad();
}

void Form::show() {
  if (!loaded_) load();
  if (!loaded_) return;  // the load unloaded the window again
  if (!visible_) {
    visible_ = true;
    if (app_.observer()) app_.observer()->formShown(*this);
  }
  // A disabled window comes into view without taking the focus.
  if (enabled_) restoreFocus();
}

void Form::show(Form& owner) {
  // Loading has to come before owner_ is set, because resetWindow() clears it.
  if (!loaded_) load();
  if (!loaded_) return;
  if (!visible_) owner_ = &owner;  // a window in view keeps the owner it has
  show();
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  if (app_.observer()) app_.observer()->formHidden(*this);
  // Passes false where unload() passes true: the window stays loaded and its controls keep their
  // state.
  if (app_.activeForm_ == this) app_.formUnloaded(this, false);
}

// Unloading a window that is not loaded counts as success. When the handler sets cancel to
// non-zero, nothing has been changed yet and the window stays as it was.
bool Form::unload() {
  if (!loaded_) return true;
  int cancel = 0;
  if (onUnload) onUnload(cancel);
  if (cancel != 0) return false;
  if (!loaded_) return true;  // the handler unloaded it already
  loaded_ = false;
  visible_ = false;
  owner_ = nullptr;
  for (Control* c : all_) {
    if (c->kind() == ControlKind::Timer) app_.stopTimer(*static_cast<Timer*>(c));
  }
  app_.formUnloaded(this, true);
  return true;
}

void Form::setFocus() {
  // load() alone is not enough: until show() has run, visible_ is false and this throws.
  if (!loaded_ || !visible_ || !enabled_) {
    throw Failure("Invalid procedure call or argument (SetFocus " + name_ + ")");
  }
  restoreFocus();
}

bool Form::isActive() const {
  return app_.activeForm() == this;
}

void Form::focusControl(Control* c) {
  app_.setFocusTo(this, c);
}

void Form::restoreFocus() {
  Control* target =
      activeControl_ && activeControl_->canTakeFocus() ? activeControl_ : firstInTabOrder();
  // With no control left to take it, the window's own handlers get the keys.
  if (!target) activeControl_ = nullptr;
  app_.setFocusTo(this, target);
}

Control* Form::firstInTabOrder() const {
  Control* best = nullptr;
  for (Control* c : all_) {
    // The strict comparison lets the earlier registered control win a tie in tab index.
    if (c->canTakeFocus() && (!best || c->tabIndex() < best->tabIndex())) best = c;
  }
  return best;
}

void Form::focusNextInTabOrder(bool backwards) {
  std::vector<Control*> order;
  for (Control* c : all_) {
    if (c->canTakeFocus()) order.push_back(c);
  }
  // Without this, order[i] below would read past the end of an empty list.
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  auto it = std::find(order.begin(), order.end(), activeControl_);
  std::size_t n = order.size();
  // Stepping back adds n - 1 rather than subtracting 1, which keeps the unsigned value from
  // wrapping: with four controls, going back from 0 gives (0 + 3) % 4 = 3. When the active control
  // is not in the list, the walk starts at the first or last entry.
  std::size_t i =
      it == order.end()
          ? (backwards ? n - 1 : 0)
          : (static_cast<std::size_t>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
  focusControl(order[i]);
}

void Form::focusLost() {
  Control* focused = app_.focused_;
  // Acts only when the focused control belongs to this form and can no longer hold the focus.
  if (!focused || &focused->form() != this || focused->canTakeFocus()) return;
  // A window that takes no input keeps its focus where it was: its controls
  // cannot take the focus then, whatever happens to them.
  if (!loaded_ || !visible_ || !enabled_) return;
  std::vector<Control*> order;
  for (Control* c : all_) {
    if (c->canTakeFocus()) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  // The focused control is no longer in the list, so its place is found by tab index. With 0, 2
  // and 5 left, losing 3 moves on to 5, and losing 6 wraps round to 0.
  auto after = std::find_if(order.begin(), order.end(),
                            [focused](Control* c) { return c->tabIndex() > focused->tabIndex(); });
  Control* next = order.empty() ? nullptr : (after != order.end() ? *after : order.front());
  if (!next) activeControl_ = nullptr;
  app_.setFocusTo(this, next);
}

Menu* Form::shortcutItem(int keyCode, int shift) const {
  for (Menu* m : menus_) {
    // The test for 0 keeps a key code of 0 from matching menus that have no shortcut. The shift
    // state must match exactly.
    if (m->shortcut().keyCode == 0 || !(m->shortcut() == Shortcut{keyCode, shift})) continue;
    bool shown = true;
    for (const Menu* p = m; p; p = p->parent())
      shown = shown && p->visible();
    if (shown) return m;
  }
  return nullptr;
}

void Form::popupMenu(Menu& menu) {
  Observer* o = app_.observer();
  Menu* chosen = nullptr;
  if (o) app_.runModal([&] { chosen = o->choosePopupItem(*this, menu); });
  // The menu took the mouse, the release of the press that opened it
  // included: no control keeps the capture, so moves reach the control
  // under the pointer again.
  pressed_ = nullptr;
  pressedOnForm_ = false;
  // menuClick() checks the window and the item afresh, since either may have changed while the
  // menu was open.
  if (chosen) menuClick(*chosen);
}

Control* Form::findControl(const std::string& name, int index) const {
  for (Control* c : all_) {
    if (c->name() == name && c->index() == index) return c;
  }
  return nullptr;
}

Menu* Form::findMenu(const std::string& name) const {
  for (Menu* m : menus_) {
    if (m->name() == name) return m;
  }
  return nullptr;
}

// Input

namespace {

bool takesInput(const Form& f) {
  return f.isLoaded() && f.visible() && f.enabled();
}

// Buttons and check boxes have no double-click event: the second press of
// a double click is a press of its own, so it clicks again.
bool hasDoubleClick(ControlKind kind) {
  return kind != ControlKind::CommandButton && kind != ControlKind::CheckBox;
}

// Turns form coordinates into control coordinates: x 1500 over a control at 1200 gives 300. The
// result is negative when a captured pointer is left of or above the control.
MouseEvent relativeTo(const Control* c, int x, int y, int button, int shift) {
  return MouseEvent{button, shift, x - c->formLeft(), y - c->formTop()};
}

}  // namespace

void Form::mouseMove(int x, int y, int button, int shift) {
  if (!takesInput(*this)) return;
  // While a button is held, moves keep going to whatever took the press, even when the pointer is
  // over something else.
  Control* target = pressed_ ? pressed_ : (pressedOnForm_ ? nullptr : hitTest(x, y));
  if (target) {
    if (target->enabled() && target->onMouseMove) {
      target->onMouseMove(relativeTo(target, x, y, button, shift));
    }
  } else if (onMouseMove) {
    onMouseMove(MouseEvent{button, shift, x, y});
  }
}

void Form::mouseDown(int x, int y, int button, int shift) {
  if (!takesInput(*this)) return;
  Control* target = hitTest(x, y);
  // Recorded before the enabled check, so a disabled control still absorbs the press and its
  // release instead of letting them through to the form.
  pressed_ = target;
  pressedOnForm_ = target == nullptr;
  if (!target) {
    if (onMouseDown) onMouseDown(MouseEvent{button, shift, x, y});
    return;
  }
  if (!target->enabled()) return;
  if (target->canTakeFocus() && !target->hasFocus()) focusControl(target);
  // The focus change may have run handlers that dropped the press, for example by disabling the
  // form; MouseDown is then skipped.
  if (pressed_ == target && target->onMouseDown) {
    target->onMouseDown(relativeTo(target, x, y, button, shift));
  }
}

void Form::mouseUp(int x, int y, int button, int shift) {
  if (!takesInput(*this)) return;
  Control* target = pressed_;
  bool onForm = pressedOnForm_;
  // Cleared before any handler runs, so input arriving from inside a handler does not see a press
  // that is already over.
  pressed_ = nullptr;
  pressedOnForm_ = false;
  if (!target && !onForm) return;  // the press happened elsewhere
  if (onForm) {
    if (onMouseUp) onMouseUp(MouseEvent{button, shift, x, y});
    // Click needs the release over bare form; ending the drag on a control raises only MouseUp.
    if (button == mouse::left && !hitTest(x, y) && onClick) onClick();
    return;
  }
  if (!target->enabled()) return;
  if (target->onMouseUp) target->onMouseUp(relativeTo(target, x, y, button, shift));
  if (button != mouse::left) return;
  // Measured again after MouseUp, whose handler may have moved, resized, hidden or disabled the
  // control. A control 1200 wide accepts x from 0 to 1199.
  MouseEvent at = relativeTo(target, x, y, button, shift);
  bool inside = at.x >= 0 && at.y >= 0 && at.x < target->width() && at.y < target->height();
  if (!inside || !target->isShownAndEnabled()) return;
  switch (target->kind()) {
    case ControlKind::CheckBox: {
      auto* box = static_cast<CheckBox*>(target);
      // 1 turns into 0 and any other value into 1.
      box->setValue(box->value() == 1 ? 0 : 1);
      break;
    }
    case ControlKind::OptionButton:
      static_cast<OptionButton*>(target)->setValue(true);
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
      break;  // selecting an item raises Click
    default:
      if (target->onClick) target->onClick();
  }
}

void Form::doubleClick(int x, int y, int button, int shift) {
  if (!takesInput(*this)) return;
  Control* target = hitTest(x, y);
  // Going through mouseDown() records the press, so the release can click again. Other targets
  // record none, and the release that follows raises neither MouseUp nor Click.
  if (target && !hasDoubleClick(target->kind())) {
    mouseDown(x, y, button, shift);
    return;
  }
  if (!target) {
    if (onDblClick) onDblClick();
  } else if (target->enabled() && target->onDblClick) {
    target->onDblClick();
  }
  (void)button, (void)shift;
}

void Form::keyDown(int keyCode, int shift) {
  if (!takesInput(*this)) return;
  // Menu shortcuts: a shortcut of an item on the shown menu bar takes the
  // key; it runs the item only while the item and its menus are enabled.
  if (Menu* m = shortcutItem(keyCode, shift)) {
    if (m->isAvailable() && m->onClick) m->onClick();
    return;
  }
  // Accepts Tab alone or with Shift; with any other modifier it goes on to the KeyDown handlers.
  if (keyCode == key::tab && (shift & ~shift::shiftKey) == 0) {
    focusNextInTabOrder((shift & shift::shiftKey) != 0);
    return;
  }
  int code = keyCode;
  Control* target = activeControl_;
  if (target) {
    // A focused control that is hidden or disabled swallows the key; the form's handler runs only
    // when no control is active.
    if (target->isShownAndEnabled() && target->onKeyDown) target->onKeyDown(code, shift);
  } else if (onKeyDown) {
    onKeyDown(code, shift);
  }
}

// Unlike keyDown(), a key release has no fallback to the form.
void Form::keyUp(int keyCode, int shift) {
  if (!takesInput(*this)) return;
  int code = keyCode;
  if (activeControl_ && activeControl_->isShownAndEnabled() && activeControl_->onKeyUp) {
    activeControl_->onKeyUp(code, shift);
  }
}

void Form::keyPress(int code) {
  if (!takesInput(*this)) return;
  Control* target = activeControl_;
  if (!target) {
    if (onKeyPress) onKeyPress(code);
    return;
  }
  if (!target->isShownAndEnabled()) return;
  // The handler gets the code by reference: changing 97 to 65 types "A" instead of "a", and
  // setting 0 discards the key.
  if (target->onKeyPress) target->onKeyPress(code);
  if (code == 0 || !target->isShownAndEnabled()) return;
  switch (target->kind()) {
    case ControlKind::TextBox:
      static_cast<TextBox*>(target)->typeCharacter(code);
      break;
    case ControlKind::CommandButton:
      if ((code == key::enter || code == key::space) && target->onClick) target->onClick();
      break;
    case ControlKind::CheckBox:
      if (code == key::space) {
        auto* box = static_cast<CheckBox*>(target);
        box->setValue(box->value() == 1 ? 0 : 1);
      }
      break;
    case ControlKind::OptionButton:
      if (code == key::space) static_cast<OptionButton*>(target)->setValue(true);
      break;
    default:
      break;
  }
}

void Form::menuClick(Menu& item) {
  if (!takesInput(*this) || !item.enabled() || !item.visible()) return;
  // Parents need only be enabled, not visible, so items of a pop-up whose top menu is hidden from
  // the bar still run.
  for (const Menu* p = item.parent(); p; p = p->parent()) {
    if (!p->enabled()) return;
  }
  if (item.onClick) item.onClick();
}

void Form::closeBox() {
  // A disabled window ignores its close box. When onUnload cancels, the window simply stays open.
  if (!loaded_ || !enabled_) return;
  unload();
}

}  // namespace forms
