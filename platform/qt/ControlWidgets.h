#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "forms/Controls.h"
#include "platform/qt/ContainerWidget.h"
#include "platform/qt/PictureCache.h"

namespace trelvok::qt {

// A windowed control shown by a real Qt widget. The control is the single
// source of truth: the widget is set from it after each change, and what the
// user does natively (moving the caret, picking a list item) is handed back
// to the control through the run time's dispatch.
class ControlView {
 public:
  explicit ControlView(forms::Control& control) : control_(control) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  forms::Control& control() const { return control_; }
  virtual QWidget* widget() = 0;
  void sync(forms::Change what);
  void syncAll();
  // Whether a pointer press should also reach the widget natively (the caret
  // of a text box, the items of a list) after the run time has seen it.
  virtual bool takesNativeMouse() const { return false; }
  // Whether a key the run time has seen should also reach the widget
  // natively: moving the caret or the selection, copying.
  virtual bool takesNativeKey(const QKeyEvent&) const { return false; }

 protected:
  virtual void syncLook() {}
  virtual void syncContent() {}
  // Runs a change made by the user natively as an event of the run time.
  void dispatch(const std::function<void()>& event) const;
  bool mirroring_ = false;  // set while the widget is being set from the control

 private:
  forms::Control& control_;
};

class TextBoxView : public QLineEdit, public ControlView {
 public:
  TextBoxView(forms::TextBox& box, QWidget* parent);
  // Signals while the widget dies must not reach a control that may be gone.
  ~TextBoxView() override { disconnect(); }
  QWidget* widget() override { return this; }
  bool takesNativeMouse() const override { return true; }
  bool takesNativeKey(const QKeyEvent& event) const override;

 protected:
  void syncLook() override;
  void syncContent() override;

 private:
  void handBackSelection();
  forms::TextBox& box_;
};

// Command buttons, and check and option buttons drawn as buttons.
class ButtonView : public QPushButton, public ControlView {
 public:
  ButtonView(forms::Control& control, PictureCache& pictures, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  void syncLook() override;
  void syncContent() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool graphical() const;
  bool sunken() const;
  QColor face() const;
  QColor textColor() const;
  PictureCache& pictures_;
};

class CheckBoxView : public QCheckBox, public ControlView {
 public:
  CheckBoxView(forms::CheckBox& box, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  void syncLook() override;
  void syncContent() override;

 private:
  forms::CheckBox& box_;
};

class OptionView : public QRadioButton, public ControlView {
 public:
  OptionView(forms::OptionButton& option, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  void syncLook() override;
  void syncContent() override;

 private:
  forms::OptionButton& option_;
};

// List boxes, folder lists and file lists.
class ListView : public QListWidget, public ControlView {
 public:
  ListView(forms::ListControl& list, QWidget* parent);
  ~ListView() override { disconnect(); }
  QWidget* widget() override { return this; }
  bool takesNativeMouse() const override { return true; }
  bool takesNativeKey(const QKeyEvent& event) const override;
  // A folder list opens the folder the user double-clicked.
  void openItemAt(QPoint viewportPos);

 protected:
  void syncLook() override;
  void syncContent() override;
  // Qt makes the first item current when a list gains the focus; the
  // control's selection stands.
  void focusInEvent(QFocusEvent* event) override;

 private:
  forms::Text parentFolder() const;
  int firstItemRow() const;
  forms::ListControl& list_;
};

// A pick-from-list combo box.
class ComboView : public QComboBox, public ControlView {
 public:
  ComboView(forms::ComboBox& combo, QWidget* parent);
  ~ComboView() override { disconnect(); }
  QWidget* widget() override { return this; }
  bool takesNativeMouse() const override { return true; }
  bool takesNativeKey(const QKeyEvent& event) const override;

 protected:
  void syncLook() override;
  void syncContent() override;

 private:
  forms::ComboBox& combo_;
};

class FrameView : public ContainerWidget, public ControlView {
 public:
  FrameView(forms::Frame& frame, PictureCache& pictures, QWidget* parent);
  QWidget* widget() override { return this; }

 protected:
  void syncLook() override { update(); }
  void syncContent() override { update(); }
};

// The view for a windowed control, owned by its parent widget.
ControlView* makeView(forms::Control& control, PictureCache& pictures, QWidget* parent);

}  // namespace trelvok::qt
