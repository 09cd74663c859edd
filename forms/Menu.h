#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/Text.h"

namespace forms {

class Form;

// Windows key codes the game uses.
namespace key {
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, escape = 27, space = 32;
constexpr int f1 = 112, f2 = 113, f3 = 114, f4 = 115;
// 'A'..'Z' are 65..90.
constexpr int letter(char upper) {
  return upper;
}
}  // namespace key

struct Shortcut {
  int keyCode = 0;  // 0: none
  int shift = 0;    // exact shift state that triggers it
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// A menu or menu item of a form. Top-level menus (no parent) form the menu
// bar; a caption of "-" makes a separator.
class Menu {
 public:
  Menu(Form& form, std::string name, Menu* parent = nullptr);
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  Menu* parent() const { return parent_; }
  const std::vector<Menu*>& items() const { return items_; }
  bool isSeparator() const { return caption_ == "-"; }

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v);
  bool checked() const { return checked_; }
  void setChecked(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  Shortcut shortcut() const { return shortcut_; }
  void setShortcut(Shortcut v);

  // Visible and enabled, with every menu above it.
  bool isAvailable() const;

  std::function<void()> onClick;

  void reset();

 private:
  void changed();
  Form& form_;
  std::string name_;
  Menu* parent_;
  std::vector<Menu*> items_;
  Text caption_;
  bool checked_ = false, enabled_ = true, visible_ = true;
  Shortcut shortcut_;
};

}  // namespace forms
