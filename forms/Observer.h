#pragma once

#include "forms/Control.h"

namespace forms {

class Form;
class Menu;

// What a platform layer hears from the forms layer so that it can show the
// windows. Every call comes on the user-interface thread, after the change.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void formShown(Form&) {}
  virtual void formHidden(Form&) {}
  virtual void formUnloaded(Form&) {}
  // Caption, size, position, back colour, enabled state or menu bar.
  virtual void formChanged(Form&) {}
  virtual void controlChanged(Control&, Change) {}
  virtual void menuChanged(Menu&) {}
  virtual void focusChanged(Form&, Control*) {}
  virtual void formActivated(Form&) {}
  // A pop-up menu at the pointer; returns the chosen item or nullptr.
  virtual Menu* choosePopupItem(Form&, Menu&) { return nullptr; }
  // The set of running timers changed; the next one is due at this time.
  virtual void timersChanged() {}
  // The program ended: every window is gone.
  virtual void programEnded() {}
};

}  // namespace forms
