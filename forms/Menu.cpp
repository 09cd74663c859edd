/*
 * Holds the state of menu items and reports changes to it. A menu links itself into its parent and
 * its form on construction; setters ignore equal values and tell the observer only while the form
 * is loaded.
 */
#include "forms/Menu.h"

#include "forms/App.h"
#include "forms/Form.h"
#include "forms/Observer.h"

namespace forms {

Menu::Menu(Form& form, std::string name, Menu* parent)
    : form_(form), name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->items_.push_back(this);
  form_.registerMenu(this);
}

void Menu::changed() {
  if (!form_.isLoaded()) return;
  if (Observer* o = form_.app().observer()) o->menuChanged(*this);
}

void Menu::setCaption(const Text& v) {
  if (caption_ == v) return;
  caption_ = v;
  changed();
}

void Menu::setChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  changed();
}

void Menu::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  changed();
}

void Menu::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed();
  // The menu bar's height belongs to the window's client area.
  if (!parent_ && form_.isLoaded()) {
    if (Observer* o = form_.app().observer()) o->formChanged(form_);
  }
}

void Menu::setShortcut(Shortcut v) {
  if (shortcut_ == v) return;
  shortcut_ = v;
  changed();
}

// Stricter than Form::menuClick(): one hidden or disabled menu anywhere up the chain gives false.
bool Menu::isAvailable() const {
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->visible_ || !m->enabled_) return false;
  }
  return true;
}

// Writes the fields directly, so the observer hears nothing; parent, items and onClick survive a
// reload.
void Menu::reset() {
  caption_ = {};
  checked_ = false;
  enabled_ = true;
  visible_ = true;
  shortcut_ = {};
}

}  // namespace forms
