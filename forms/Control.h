#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/Color.h"
#include "forms/Text.h"

namespace forms {

class Form;
class Container;

enum class ControlKind {
  Label,
  Shape,
  Line,
  Image,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  ComboBox,
  ListBox,
  DirListBox,
  FileListBox,
  Frame,
  Timer,
};

// What a property change affects, so the platform repaints only that.
enum class Change { Geometry, Visibility, Look, Content, Stacking };

namespace mouse {
constexpr int left = 1, right = 2, middle = 4;
}
namespace shift {
constexpr int none = 0, shiftKey = 1, ctrl = 2, alt = 4;
}

// Pointer position in twips relative to the control that receives it.
struct MouseEvent {
  int button = 0;
  int shift = 0;
  int x = 0;
  int y = 0;
};

// Base of every control. A control belongs to a container (its form or a
// frame) for its whole life; each load of the form puts it back into its
// default state before the form applies its design state. Properties read
// back exactly what was set; a setter that receives the value already held
// changes nothing and reports nothing.
class Control {
 public:
  Control(Container& container, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind kind() const = 0;
  // Windowed controls lie above the windowless ones of their container.
  bool isWindowed() const;
  // Kinds that can hold the keyboard focus.
  bool isFocusable() const;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Container& container() const { return container_; }
  Form& form() const;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v) { setGeometry(v, top_, width_, height_); }
  void setTop(int v) { setGeometry(left_, v, width_, height_); }
  void setWidth(int v) { setGeometry(left_, top_, v, height_); }
  void setHeight(int v) { setGeometry(left_, top_, width_, v); }
  void move(int left, int top) { setGeometry(left, top, width_, height_); }
  void move(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  const Text& toolTip() const { return toolTip_; }
  void setToolTip(const Text& v) { set(toolTip_, v, Change::Look); }
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int v) { tabIndex_ = v; }

  // Visible and enabled here and in every container, on a loaded form.
  bool isShownAndEnabled() const;
  bool canTakeFocus() const;
  // Gives the control the keyboard focus; throws Failure when it cannot.
  void setFocus();
  bool hasFocus() const;
  // Brings the control in front of (or behind) the others of its layer.
  void zOrderFront();
  void zOrderBack();

  // Position of the control's origin in the form's client area.
  int formLeft() const;
  int formTop() const;

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

  // Puts every property back to its default (called by each load).
  void reset();

 protected:
  virtual void resetOwn() = 0;
  virtual void enabledChanged() {}
  // Called when the geometry changes; Image uses it to keep its picture size.
  virtual void setGeometry(int left, int top, int width, int height);
  void changed(Change what);
  template <class T>
  void set(T& field, const T& value, Change what) {
    if (field == value) return;
    field = value;
    changed(what);
  }

 private:
  Container& container_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Text toolTip_;
  int tabIndex_ = 0;

  friend class Container;
};

// Something that holds controls: a form or a frame. Children are kept from
// back to front in the order they were created.
class Container {
 public:
  virtual ~Container() = default;
  virtual Form& ownerForm() = 0;
  virtual const Form& ownerForm() const = 0;
  // The frame this container is, or nullptr for a form.
  virtual Control* asControl() { return nullptr; }

  const std::vector<Control*>& children() const { return children_; }

  // The topmost visible control under a point of this container's area
  // (twips relative to it): windowed controls first, front to back, then
  // labels and images; shapes and lines take no pointer events. A frame
  // passes the point on to its own children. Returns nullptr when the
  // container itself is hit. Disabled controls let the point through.
  Control* hitTest(int x, int y) const;

 private:
  void add(Control* c) { children_.push_back(c); }
  void remove(Control* c);
  void moveToFront(Control* c);
  void moveToBack(Control* c);
  std::vector<Control*> children_;
  friend class Control;
};

}  // namespace forms
