#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Picture.h"

namespace forms {

enum class Alignment { Left, Right, Center };
enum class BackStyle { Transparent, Opaque };
enum class BorderStyle { None, FixedSingle };
enum class ButtonStyle { Standard, Graphical };

class Label : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Label; }

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v) { set(caption_, v, Change::Content); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment v) { set(alignment_, v, Change::Look); }
  BackStyle backStyle() const { return backStyle_; }
  void setBackStyle(BackStyle v) { set(backStyle_, v, Change::Look); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color v) { set(foreColor_, v, Change::Look); }
  const Font& font() const { return font_; }
  void setFont(const Font& v) { set(font_, v, Change::Look); }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle v) { set(borderStyle_, v, Change::Look); }
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v) { set(autoSize_, v, Change::Geometry); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) { set(wordWrap_, v, Change::Look); }

 protected:
  void resetOwn() override {
    caption_ = {}, alignment_ = Alignment::Left, backStyle_ = BackStyle::Opaque;
    backColor_ = rgb(236, 233, 216), foreColor_ = colors::black, font_ = {};
    borderStyle_ = BorderStyle::None, autoSize_ = false, wordWrap_ = false;
  }

 private:
  Text caption_;
  Alignment alignment_ = Alignment::Left;
  BackStyle backStyle_ = BackStyle::Opaque;
  Color backColor_ = rgb(236, 233, 216);
  Color foreColor_ = colors::black;
  Font font_;
  BorderStyle borderStyle_ = BorderStyle::None;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class FillStyle { Solid, Transparent };

class Shape : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Shape; }

  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind v) { set(shape_, v, Change::Look); }
  BackStyle backStyle() const { return backStyle_; }
  void setBackStyle(BackStyle v) { set(backStyle_, v, Change::Look); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle v) { set(fillStyle_, v, Change::Look); }
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color v) { set(fillColor_, v, Change::Look); }
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color v) { set(borderColor_, v, Change::Look); }
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int v) { set(borderWidth_, v, Change::Look); }
  bool borderVisible() const { return borderVisible_; }
  void setBorderVisible(bool v) { set(borderVisible_, v, Change::Look); }

 protected:
  void resetOwn() override {
    shape_ = ShapeKind::Rectangle, backStyle_ = BackStyle::Transparent, backColor_ = colors::white;
    fillStyle_ = FillStyle::Transparent, fillColor_ = colors::black, borderColor_ = colors::black;
    borderWidth_ = 1, borderVisible_ = true;
  }

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  BackStyle backStyle_ = BackStyle::Transparent;
  Color backColor_ = colors::white;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Color fillColor_ = colors::black;
  Color borderColor_ = colors::black;
  int borderWidth_ = 1;
  bool borderVisible_ = true;
};

// A line between two points of its container, in twips.
class Line : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Line; }

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  void setX1(int v) { setPoints(v, y1_, x2_, y2_); }
  void setY1(int v) { setPoints(x1_, v, x2_, y2_); }
  void setX2(int v) { setPoints(x1_, y1_, v, y2_); }
  void setY2(int v) { setPoints(x1_, y1_, x2_, v); }
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color v) { set(borderColor_, v, Change::Look); }
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int v) { set(borderWidth_, v, Change::Look); }

 protected:
  void resetOwn() override {
    x1_ = y1_ = x2_ = y2_ = 0;
    borderColor_ = colors::black, borderWidth_ = 1;
  }

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = colors::black;
  int borderWidth_ = 1;
};

class Image : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Image; }

  const Picture& picture() const { return picture_; }
  // Without stretching the control takes the picture's own size.
  void setPicture(const Picture& v);
  bool stretch() const { return stretch_; }
  void setStretch(bool v);
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle v) { set(borderStyle_, v, Change::Look); }

 protected:
  void resetOwn() override { picture_ = {}, stretch_ = false, borderStyle_ = BorderStyle::None; }

 private:
  void fitToPicture();
  Picture picture_;
  bool stretch_ = false;
  BorderStyle borderStyle_ = BorderStyle::None;
};

class TextBox : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::TextBox; }

  const Text& text() const { return text_; }
  // Raises Change when the text differs; the caret moves to the start.
  void setText(const Text& v);
  int selStart() const { return selStart_; }
  void setSelStart(int v);
  int selLength() const { return selLength_; }
  void setSelLength(int v);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int v) { set(maxLength_, v, Change::Look); }
  const Text& passwordChar() const { return passwordChar_; }
  void setPasswordChar(const Text& v) { set(passwordChar_, v, Change::Content); }
  bool locked() const { return locked_; }
  void setLocked(bool v) { locked_ = v; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color v) { set(foreColor_, v, Change::Look); }
  const Font& font() const { return font_; }
  void setFont(const Font& v) { set(font_, v, Change::Look); }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle v) { set(borderStyle_, v, Change::Look); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment v) { set(alignment_, v, Change::Look); }
  // What the box shows: the text, or one password character per character.
  Text displayText() const;
  Text selectedText() const;

  // Typing: inserts a character at the caret (replacing the selection),
  // within the maximum length; code 8 deletes before the caret. The control
  // characters of Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through the
  // desktop's clipboard.
  void typeCharacter(int code);
  // Replaces the selection with text, cut to the maximum length, as a paste
  // does: no KeyPress, one Change.
  void insertText(const Text& text);

  // The edits of the desktop's edit menu, as its keys do them but with no
  // KeyPress: a password box gives nothing to cut or copy, a locked box
  // takes no change. Undo takes back the last run of typing or the last
  // other edit, and a second Undo takes back the first; text set by code
  // leaves nothing to undo.
  bool canUndo() const { return undo_.has_value() && !locked_; }
  void undo();
  void cut();
  void copy();
  void paste();
  void deleteSelection();
  void selectAll();

  std::function<void()> onChange;

 protected:
  void resetOwn() override;

 private:
  struct UndoState {
    Text text;
    int selStart = 0;
  };
  // `typing` says whether the edit is one typed character, which joins the
  // run of typing before it in one undo step.
  void replaceSelection(const Text& with, bool typing = false);
  Text text_;
  std::optional<UndoState> undo_;
  bool typingRun_ = false;  // the last edit was typing, with the caret still after it
  int selStart_ = 0, selLength_ = 0;
  int maxLength_ = 0;
  Text passwordChar_;
  bool locked_ = false;
  Color backColor_ = colors::white;
  Color foreColor_ = colors::black;
  Font font_;
  BorderStyle borderStyle_ = BorderStyle::FixedSingle;
  Alignment alignment_ = Alignment::Left;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::CommandButton; }

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v) { set(caption_, v, Change::Content); }
  ButtonStyle style() const { return style_; }  // Graphical shows the back colour
  void setStyle(ButtonStyle v) { set(style_, v, Change::Look); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  const Font& font() const { return font_; }
  void setFont(const Font& v) { set(font_, v, Change::Look); }
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& v) { set(picture_, v, Change::Look); }

 protected:
  void resetOwn() override {
    caption_ = {}, style_ = ButtonStyle::Standard, backColor_ = rgb(236, 233, 216);
    font_ = {}, picture_ = {};
  }

 private:
  Text caption_;
  ButtonStyle style_ = ButtonStyle::Standard;
  Color backColor_ = rgb(236, 233, 216);
  Font font_;
  Picture picture_;
};

// What check boxes and option buttons share: a caption beside the tick, or
// a toggle button face when the style is Graphical.
class ToggleControl : public Control {
 public:
  using Control::Control;

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v) { set(caption_, v, Change::Content); }
  ButtonStyle style() const { return style_; }  // Graphical: drawn as a toggle button
  void setStyle(ButtonStyle v) { set(style_, v, Change::Look); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color v) { set(foreColor_, v, Change::Look); }
  const Font& font() const { return font_; }
  void setFont(const Font& v) { set(font_, v, Change::Look); }

 protected:
  void resetOwn() override {
    caption_ = {}, style_ = ButtonStyle::Standard;
    backColor_ = rgb(236, 233, 216), foreColor_ = colors::black, font_ = {};
  }

 private:
  Text caption_;
  ButtonStyle style_ = ButtonStyle::Standard;
  Color backColor_ = rgb(236, 233, 216);
  Color foreColor_ = colors::black;
  Font font_;
};

// Check box: value 0 unticked, 1 ticked, 2 greyed.
class CheckBox : public ToggleControl {
 public:
  using ToggleControl::ToggleControl;
  ControlKind kind() const override { return ControlKind::CheckBox; }

  int value() const { return value_; }
  // Raises Click when the tick changes, also while disabled.
  void setValue(int v);

 protected:
  void resetOwn() override {
    ToggleControl::resetOwn();
    value_ = 0;
  }

 private:
  int value_ = 0;
};

class OptionButton : public ToggleControl {
 public:
  using ToggleControl::ToggleControl;
  ControlKind kind() const override { return ControlKind::OptionButton; }

  bool value() const { return value_; }
  // Selecting clears the other option buttons of the container and raises
  // Click; clearing raises nothing.
  void setValue(bool v);

 protected:
  void resetOwn() override {
    ToggleControl::resetOwn();
    value_ = false;
  }

 private:
  bool value_ = false;
};

// Items with one selection; shared by list boxes and pick-from-list combos.
class ListControl : public Control {
 public:
  using Control::Control;

  int listCount() const { return static_cast<int>(items_.size()); }
  // An item beyond the last (or before the first) reads as "".
  Text list(int index) const;
  void setList(int index, const Text& v);
  void addItem(const Text& item, int index = -1);
  void removeItem(int index);
  void clear();
  int listIndex() const { return listIndex_; }
  // Raises Click when the selection changes; -1 selects nothing.
  void setListIndex(int v);
  // The selected item, or "".
  Text text() const { return list(listIndex_); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color v) { set(foreColor_, v, Change::Look); }
  const Font& font() const { return font_; }
  void setFont(const Font& v) { set(font_, v, Change::Look); }
  const std::vector<Text>& items() const { return items_; }

 protected:
  void resetOwn() override {
    items_.clear(), listIndex_ = -1, backColor_ = colors::white, foreColor_ = colors::black;
    font_ = {};
  }
  void replaceItems(std::vector<Text> items);

 private:
  std::vector<Text> items_;
  int listIndex_ = -1;
  Color backColor_ = colors::white;
  Color foreColor_ = colors::black;
  Font font_;
};

class ListBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::ListBox; }
};

class ComboBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::ComboBox; }
};

// The subfolders of a folder of the real file system, sorted by name.
class DirListBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::DirListBox; }

  const Text& path() const { return path_; }
  // Lists the folder's subfolders and raises Change; a folder that cannot be
  // read throws Failure and keeps the old path. The path reads back absolute,
  // without "." or "..", and ends in a separator only at the root.
  void setPath(const Text& folder);
  // Full path of a listed subfolder.
  Text subfolderPath(int index) const;
  std::function<void()> onChange;

 protected:
  void resetOwn() override {
    ListControl::resetOwn();
    path_ = {};
  }

 private:
  Text path_;
};

// The files of a folder that match a pattern ("*.jpg"; several patterns
// separated by ";"), case-insensitive, sorted by name.
class FileListBox : public ListControl {
 public:
  using ListControl::ListControl;
  ControlKind kind() const override { return ControlKind::FileListBox; }

  const Text& path() const { return path_; }
  void setPath(const Text& folder);
  const Text& pattern() const { return pattern_; }
  void setPattern(const Text& v);
  void refresh();
  Text fileName() const { return text(); }
  // False when the chosen name stands for a file whose real name holds
  // characters that the text cannot (they show as "?"), so the name does
  // not lead back to that file.
  bool fileNameIsExact() const { return !inexact_.contains(fileName()); }

 protected:
  void resetOwn() override {
    ListControl::resetOwn();
    path_ = {}, pattern_ = "*.*", inexact_.clear();
  }

 private:
  Text path_;
  Text pattern_ = "*.*";
  std::set<Text> inexact_;
};

class Frame : public Control, public Container {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Frame; }
  Form& ownerForm() override { return form(); }
  const Form& ownerForm() const override { return form(); }
  Control* asControl() override { return this; }

  const Text& caption() const { return caption_; }
  void setCaption(const Text& v) { set(caption_, v, Change::Content); }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle v) { set(borderStyle_, v, Change::Look); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color v) { set(backColor_, v, Change::Look); }

 protected:
  void resetOwn() override {
    caption_ = {}, borderStyle_ = BorderStyle::FixedSingle, backColor_ = rgb(236, 233, 216);
  }

 private:
  Text caption_;
  BorderStyle borderStyle_ = BorderStyle::FixedSingle;
  Color backColor_ = rgb(236, 233, 216);
};

// Ticks every interval while enabled and its form is loaded; enabled() is
// whether it runs.
class Timer : public Control {
 public:
  Timer(Container& container, std::string name, int index = -1);
  ~Timer() override;
  ControlKind kind() const override { return ControlKind::Timer; }

  int interval() const { return interval_; }  // milliseconds; 0 stops it
  // Setting the interval or enabling the timer starts a fresh interval.
  void setInterval(int v);
  bool isRunning() const;

  std::function<void()> onTimer;

 protected:
  void resetOwn() override;
  void enabledChanged() override;

 private:
  int interval_ = 0;
};

// Converts a game path (Windows-1252 text) to a file-system path and back.
std::filesystem::path toPath(const Text& text);
Text fromPath(const std::filesystem::path& path);

// A folder as a folder list gives it: absolute and without "." or "..",
// ending in a separator only at the root.
Text folderForm(const Text& folder);

}  // namespace forms
