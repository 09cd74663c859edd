#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/Color.h"
#include "forms/Control.h"
#include "forms/Menu.h"
#include "forms/Picture.h"

namespace forms {

class App;

enum class FormBorder { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow };

// How the outer size relates to the client area: the usual window frame
// (3 px borders, a 23 px caption and a 20 px menu bar while one is shown), or
// a size that is the client area itself.
enum class FormSizing { OuterSize, ClientSize };

constexpr int kTwipsPerPixel = 15;
constexpr int kFrameBorderPx = 3;
constexpr int kCaptionPx = 23;
constexpr int kMenuBarPx = 20;

// A window. One object per window class lives for the whole run, so its own
// variables (members of the subclass) keep their values across unload and
// reload; each load puts every control and menu back into its default
// state, applies design(), and raises onLoad.
class Form : public Container {
 public:
  Form(App& app, std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  App& app() const { return app_; }
  const std::string& name() const { return name_; }
  Form& ownerForm() override { return *this; }
  const Form& ownerForm() const override { return *this; }

  // Window properties.
  const Text& caption() const { return caption_; }
  void setCaption(const Text& v);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }    // outer, twips
  int height() const { return height_; }  // outer, twips
  void setLeft(int v) { setBounds(v, top_, width_, height_); }
  void setTop(int v) { setBounds(left_, v, width_, height_); }
  void setWidth(int v) { setBounds(left_, top_, v, height_); }
  void setHeight(int v) { setBounds(left_, top_, width_, v); }
  void move(int left, int top) { setBounds(left, top, width_, height_); }
  int clientWidth() const;
  int clientHeight() const;
  Color backColor() const { return backColor_; }
  void setBackColor(Color v);
  FormBorder borderStyle() const { return border_; }
  void setBorderStyle(FormBorder v) { border_ = v; }
  FormSizing sizing() const { return sizing_; }
  void setSizing(FormSizing v) { sizing_ = v; }
  bool minButton() const { return minButton_; }
  void setMinButton(bool v) { minButton_ = v; }
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool v) { maxButton_ = v; }
  bool showInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool v) { showInTaskbar_ = v; }
  bool centred() const { return centred_; }
  void setCentred(bool v) { centred_ = v; }
  const Picture& icon() const { return icon_; }
  void setIcon(const Picture& v) { icon_ = v; }

  bool isLoaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  // A disabled form takes no mouse or key input; its timers tick.
  void setEnabled(bool v);

  // Loads when needed (raising Load), shows the window modeless, activates
  // it and focuses its first control in tab order.
  void show();
  // The same, owned by `owner`: the window stays in front of its owner, and
  // while the owner is disabled (the window was shown over it to take its
  // input) the owner hands on every attempt to activate it.
  void show(Form& owner);
  // The window this one was shown over, or nullptr; set until it unloads.
  Form* owner() const { return owner_; }
  void hide();
  void load();
  // Raises Unload, which may cancel (returns false). Otherwise hides the
  // window, stops its timers and marks it unloaded.
  bool unload();
  // Activates the window; throws Failure when it is disabled or hidden.
  void setFocus();
  bool isActive() const;
  // The control of this form with the keyboard focus, or nullptr.
  Control* activeControl() const { return activeControl_; }

  // Menus.
  const std::vector<Menu*>& menuBar() const { return topMenus_; }
  bool menuBarShown() const;
  // The item whose shortcut this key is while it and its menus are shown;
  // such an item takes the key (and runs only while enabled). nullptr if none.
  Menu* shortcutItem(int keyCode, int shift) const;
  // Opens a pop-up menu at the pointer and runs the chosen item's Click. The
  // menu is modal (timers tick while it is open), takes the mouse while it
  // is open and releases any capture.
  void popupMenu(Menu& menu);

  // Controls by name (and index for arrays), for drivers and renderers.
  Control* findControl(const std::string& name, int index = -1) const;
  Menu* findMenu(const std::string& name) const;
  const std::vector<Control*>& allControls() const { return all_; }
  const std::vector<Menu*>& allMenus() const { return menus_; }

  // Input from the platform or a test driver, in client-area twips. The
  // form dispatches each to the right control (or itself).
  void mouseMove(int x, int y, int button = 0, int shift = 0);
  void mouseDown(int x, int y, int button, int shift = 0);
  void mouseUp(int x, int y, int button, int shift = 0);
  // The second press of a double click, in place of its mouseDown: DblClick,
  // except on buttons and check boxes, whose second press is a press of its
  // own (MouseDown here, then MouseUp and Click with the release).
  void doubleClick(int x, int y, int button = mouse::left, int shift = 0);
  // A key went down: menu shortcuts first, then the focused control (or the
  // form). Tab moves the focus.
  void keyDown(int keyCode, int shift = 0);
  void keyUp(int keyCode, int shift = 0);
  // A typed character (Windows-1252 code): the focused control's KeyPress
  // (or the form's); a code left non-zero is then typed into a text box or
  // presses a focused button (Enter, space) or ticks a check box (space).
  void keyPress(int code);
  // The user picks a menu item (from the bar or a pop-up).
  void menuClick(Menu& item);
  // The close box: raises Unload like any unload.
  void closeBox();

  std::function<void()> onLoad;
  std::function<void(int& cancel)> onUnload;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;

 protected:
  // Applies the design state to controls, menus and window properties.
  virtual void design() = 0;

 private:
  friend class Control;
  friend class Menu;
  friend class App;
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void registerMenu(Menu* m);
  void setBounds(int left, int top, int width, int height);
  void focusControl(Control* c);
  // Gives the keyboard focus back to the control that had it, or to the
  // first that can take it, or to the window itself when none can.
  void restoreFocus();
  void focusNextInTabOrder(bool backwards);
  // Called after a control of this form was hidden or disabled: when that
  // took the focused control out of reach (itself or its frame), the focus
  // moves on in tab order, or to the window itself when no control can take
  // it, so keys never go to a control the user cannot see or use.
  void focusLost();
  Control* firstInTabOrder() const;
  void resetWindow();
  void forgetControl(Control* c);

  App& app_;
  std::string name_;
  Text caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Color backColor_ = rgb(236, 233, 216);
  FormBorder border_ = FormBorder::Sizable;
  FormSizing sizing_ = FormSizing::OuterSize;
  bool minButton_ = true, maxButton_ = true, showInTaskbar_ = true, centred_ = false;
  Picture icon_;
  bool loaded_ = false, visible_ = false, enabled_ = true;
  Control* activeControl_ = nullptr;
  Form* owner_ = nullptr;
  Control* pressed_ = nullptr;  // control that took the last button press
  bool pressedOnForm_ = false;
  std::vector<Control*> all_;
  std::vector<Menu*> menus_;
  std::vector<Menu*> topMenus_;
};

}  // namespace forms
