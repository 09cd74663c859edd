/*
 * Holds the state that controls share and their place in a tree of containers whose root is the
 * form. Setters change the field first and then report to the observer, which hears of it only
 * while the form is loaded. Hiding or disabling a control also makes the form look at its focus
 * again. The order of a container's children, back to front, decides which control hitTest finds.
 */
#include "forms/Control.h"

#include <algorithm>

#include "forms/App.h"
#include "forms/Controls.h"
#include "forms/Failure.h"
#include "forms/Form.h"
#include "forms/Observer.h"

namespace forms {

Control::Control(Container& container, std::string name, int index)
    : container_(container), name_(std::move(name)), index_(index) {
  // The destructor undoes both registrations through container_, so the container must outlive the
  // control; a frame is therefore declared before the controls inside it.
  container_.add(this);
  form().registerControl(this);
}

Control::~Control() {
  form().unregisterControl(this);
  container_.remove(this);
}

Form& Control::form() const {
  return container_.ownerForm();
}

bool Control::isWindowed() const {
  switch (kind()) {
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
    case ControlKind::Image:
    case ControlKind::Timer:
      return false;
    // A kind not listed above counts as windowed, which puts it in front in hitTest and lets it
    // take the focus unless it is a frame.
    default:
      return true;
  }
}

bool Control::isFocusable() const {
  return isWindowed() && kind() != ControlKind::Frame;
}

void Control::setVisible(bool v) {
  set(visible_, v, Change::Visibility);
  if (!v) form().focusLost();
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  changed(Change::Look);
  enabledChanged();
  if (!v) form().focusLost();
}

bool Control::isShownAndEnabled() const {
  if (!visible_ || !enabled_) return false;
  // The walk ends at the form, whose asControl is null. A text box with visible_ true still fails
  // here when the frame around it is hidden.
  for (Container* c = &container_; c->asControl(); c = &c->asControl()->container()) {
    Control* frame = c->asControl();
    if (!frame->visible_ || !frame->enabled_) return false;
  }
  const Form& f = form();
  return f.isLoaded() && f.visible() && f.enabled();
}

bool Control::canTakeFocus() const {
  return isFocusable() && isShownAndEnabled();
}

void Control::setFocus() {
  if (!canTakeFocus()) throw Failure("Invalid procedure call or argument (SetFocus " + name_ + ")");
  form().focusControl(this);
}

bool Control::hasFocus() const {
  return form().app().focusedControl() == this;
}

void Control::zOrderFront() {
  container_.moveToFront(this);
  changed(Change::Stacking);
}

void Control::zOrderBack() {
  container_.moveToBack(this);
  changed(Change::Stacking);
}

int Control::formLeft() const {
  // Positions are relative to the container: a control at 300 in a frame at 1000 gives 1300.
  int x = left_;
  for (Container* c = &container_; c->asControl(); c = &c->asControl()->container()) {
    x += c->asControl()->left();
  }
  return x;
}

int Control::formTop() const {
  int y = top_;
  for (Container* c = &container_; c->asControl(); c = &c->asControl()->container()) {
    y += c->asControl()->top();
  }
  return y;
}

void Control::reset() {
  // Written directly rather than through the setters, so these fields change without a notice or a
  // focus check.
  left_ = top_ = width_ = height_ = 0;
  visible_ = true;
  enabled_ = true;
  toolTip_ = {};
  resetOwn();
}

void Control::setGeometry(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  changed(Change::Geometry);
}

void Control::changed(Change what) {
  Form& f = form();
  if (!f.isLoaded()) return;
  if (Observer* o = f.app().observer()) o->controlChanged(*this, what);
}

void Container::remove(Control* c) {
  std::erase(children_, c);
}

void Container::moveToFront(Control* c) {
  std::erase(children_, c);
  children_.push_back(c);
}

void Container::moveToBack(Control* c) {
  std::erase(children_, c);
  children_.insert(children_.begin(), c);
}

Control* Container::hitTest(int x, int y) const {
  // Windowed controls lie above the others whatever their place in the list, so they are tried
  // first.
  for (bool windowedPass : {true, false}) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control* c = *it;
      if (c->isWindowed() != windowedPass || !c->visible()) continue;
      ControlKind k = c->kind();
      if (k == ControlKind::Shape || k == ControlKind::Line || k == ControlKind::Timer) continue;
      // The right and bottom edges are outside: left 100 with width 50 covers 100 to 149.
      if (x < c->left() || y < c->top() || x >= c->left() + c->width() ||
          y >= c->top() + c->height()) {
        continue;
      }
      // A disabled control lets the pointer through to what lies below, as
      // the desktop hands a disabled window's mouse input to its parent.
      if (!c->enabled()) continue;
      // The point is shifted into the frame's coordinates. An empty spot yields the frame itself,
      // so nothing behind an enabled frame is reached.
      if (k == ControlKind::Frame) {
        auto* frame = static_cast<Frame*>(c);
        Control* inner = frame->hitTest(x - c->left(), y - c->top());
        return inner ? inner : c;
      }
      return c;
    }
  }
  return nullptr;
}

}  // namespace forms
