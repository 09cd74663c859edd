/*
 * Implements the control behaviour that goes beyond plain property storage: text editing, option
 * groups, lists, folder listings and timers. Setters update their fields first, then call
 * changed() for repainting, and raise a handler such as onClick or onChange last, so handlers see
 * the finished state. In a text box, typing, pasting, cutting and deleting all end in
 * replaceSelection, which keeps the single undo state. The folder and file lists scan the disk,
 * sort the names and hand them to replaceItems. Timers keep only their interval here and leave the
 * scheduling to the app.
 */
#include "forms/Controls.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "forms/App.h"
#include "forms/Failure.h"
#include "forms/Form.h"

namespace forms {

std::filesystem::path toPath(const Text& text) {
  return std::filesystem::path(text.toUtf8());
}

Text fromPath(const std::filesystem::path& path) {
  std::u8string s = path.u8string();
  return Text::fromUtf8(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

// Line

void Line::setPoints(int x1, int y1, int x2, int y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  changed(Change::Geometry);
}

// Image

void Image::setPicture(const Picture& v) {
  set(picture_, v, Change::Look);
  // Runs even when set() found the same picture, so assigning it again restores the picture's size
  // after a resize.
  if (!stretch_) fitToPicture();
}

void Image::setStretch(bool v) {
  set(stretch_, v, Change::Look);
  if (!stretch_) fitToPicture();
}

void Image::fitToPicture() {
  // An empty picture leaves the control at its present size instead of shrinking it to nothing.
  if (picture_.empty()) return;
  move(left(), top(), picture_.widthPixels() * kTwipsPerPixel,
       picture_.heightPixels() * kTwipsPerPixel);
}

// TextBox

void TextBox::resetOwn() {
  text_ = {}, selStart_ = selLength_ = 0, maxLength_ = 0, passwordChar_ = {}, locked_ = false;
  undo_.reset(), typingRun_ = false;
  backColor_ = colors::white, foreColor_ = colors::black, font_ = {};
  borderStyle_ = BorderStyle::FixedSingle, alignment_ = Alignment::Left;
}

void TextBox::setText(const Text& v) {
  if (v == text_) return;
  text_ = v;
  // Old positions could lie beyond the end of the new text, so caret and selection go back to 0.
  selStart_ = selLength_ = 0;
  undo_.reset(), typingRun_ = false;
  changed(Change::Content);
  if (onChange) onChange();
}

void TextBox::setSelStart(int v) {
  int len = static_cast<int>(text_.length());
  // A moved caret or a dropped selection ends the typing run, so the next typed character starts a
  // new undo step.
  if (std::clamp(v, 0, len) != selStart_ || selLength_ != 0) typingRun_ = false;
  selStart_ = std::clamp(v, 0, len);
  selLength_ = 0;
  changed(Change::Content);
}

// The length is limited to what follows selStart_, so the start has to be set first, as selectAll
// does. With 10 characters and a start of 7, a request for 5 gives 3.
void TextBox::setSelLength(int v) {
  int len = static_cast<int>(text_.length());
  if (std::clamp(v, 0, len - selStart_) != selLength_) typingRun_ = false;
  selLength_ = std::clamp(v, 0, len - selStart_);
  changed(Change::Content);
}

Text TextBox::displayText() const {
  if (passwordChar_.empty()) return text_;
  // Only the first byte of passwordChar_ is used, repeated once per character: five characters
  // with "*" show as "*****".
  return Text::fromCp1252(std::string(text_.length(), passwordChar_.bytes()[0]));
}

void TextBox::typeCharacter(int code) {
  constexpr int kCopy = 3, kPaste = 22, kCut = 24;
  // Clipboard codes come before the locked_ test so that a locked box can still copy; cut and
  // paste test the lock themselves.
  switch (code) {
    case kCopy:
      copy();
      return;
    case kCut:
      cut();
      return;
    case kPaste:
      paste();
      return;
    default:
      break;
  }
  if (locked_) return;
  if (code == key::backspace) {
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      // With no selection, backspace selects the character before the caret and deletes it as a
      // selection. In "abc" with the caret at 3, the selection becomes start 2, length 1, leaving
      // "ab".
      --selStart_;
      selLength_ = 1;
    }
    replaceSelection({});
    return;
  }
  if (code < 32 || code > 255) return;
  // Counts the length after the edit, since the selection gets replaced. With a maximum of 10, a
  // full box refuses a character, but with 3 selected the result is 10 - 3 + 1 = 8 and it goes in.
  if (maxLength_ > 0 && text_.length() - static_cast<std::size_t>(selLength_) + 1 >
                            static_cast<std::size_t>(maxLength_)) {
    return;
  }
  replaceSelection(Text::fromCode(code), true);
}

Text TextBox::selectedText() const {
  return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TextBox::undo() {
  if (!canUndo()) return;
  // Copied before undo_ is overwritten with the current state; this exchange is what lets a second
  // undo restore the edit.
  UndoState back = *undo_;
  undo_ = UndoState{text_, selStart_};
  typingRun_ = false;
  text_ = back.text;
  selStart_ = std::min(back.selStart, static_cast<int>(text_.length()));
  selLength_ = 0;
  changed(Change::Content);
  if (onChange) onChange();
}

void TextBox::cut() {
  Clipboard* clipboard = form().app().services().clipboard;
  if (locked_ || !clipboard || selLength_ == 0 || !passwordChar_.empty()) return;
  clipboard->setText(selectedText());
  replaceSelection({});
}

void TextBox::copy() {
  Clipboard* clipboard = form().app().services().clipboard;
  if (clipboard && selLength_ > 0 && passwordChar_.empty()) clipboard->setText(selectedText());
}

void TextBox::paste() {
  Clipboard* clipboard = form().app().services().clipboard;
  if (!locked_ && clipboard) insertText(clipboard->text());
}

void TextBox::deleteSelection() {
  if (!locked_ && selLength_ > 0) replaceSelection({});
}

void TextBox::selectAll() {
  setSelStart(0);
  setSelLength(static_cast<int>(text_.length()));
}

void TextBox::insertText(const Text& text) {
  if (locked_) return;
  Text piece;
  for (std::size_t i = 0; i < text.length(); ++i) {
    if (text.code(i) >= 32) piece += text.at(i);  // one line: no line ends or tabs
  }
  if (maxLength_ > 0) {
    // The inner min keeps the unsigned subtraction from wrapping when text set by code already
    // exceeds the maximum. With a maximum of 10, 8 characters and 3 selected, 5 are kept and 5
    // more fit.
    std::size_t room = static_cast<std::size_t>(maxLength_) -
                       std::min(static_cast<std::size_t>(maxLength_),
                                text_.length() - static_cast<std::size_t>(selLength_));
    piece = piece.substr(0, room);
  }
  // An empty piece still goes on when there is a selection, which it then deletes.
  if (piece.empty() && selLength_ == 0) return;
  replaceSelection(piece);
}

void TextBox::replaceSelection(const Text& with, bool typing) {
  std::size_t start = static_cast<std::size_t>(selStart_);
  Text updated =
      text_.substr(0, start) + with + text_.substr(start + static_cast<std::size_t>(selLength_));
  int caret = selStart_;
  selStart_ = static_cast<int>(start + with.length());
  selLength_ = 0;
  // Replacing a selection with identical text only moves the caret: no undo step and no onChange.
  if (updated == text_) {
    changed(Change::Content);
    return;
  }
  // Within a typing run the state saved at its start is kept, so typing "abc" into an empty box is
  // undone to "" in one step.
  if (!(typing && typingRun_)) undo_ = UndoState{text_, caret};
  typingRun_ = typing;
  text_ = updated;
  changed(Change::Content);
  if (onChange) onChange();
}

// CheckBox and OptionButton

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  changed(Change::Content);
  if (onClick) onClick();
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  if (v) {
    // Clears the siblings through value_ rather than setValue, so none of them raises onClick.
    // Only direct children of the same container are visited, so each frame forms its own group.
    for (Control* c : container().children()) {
      if (c != this && c->kind() == ControlKind::OptionButton) {
        auto* other = static_cast<OptionButton*>(c);
        if (other->value_) {
          other->value_ = false;
          other->changed(Change::Content);
        }
      }
    }
  }
  value_ = v;
  changed(Change::Content);
  if (v && onClick) onClick();
}

// Lists

Text ListControl::list(int index) const {
  if (index < 0 || index >= listCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void ListControl::setList(int index, const Text& v) {
  if (index < 0 || index >= listCount()) return;
  set(items_[static_cast<std::size_t>(index)], v, Change::Content);
}

void ListControl::addItem(const Text& item, int index) {
  // Any negative index, or one equal to the count, appends. With 3 items, -1 and 3 append, 1
  // inserts and 4 throws.
  if (index < 0 || index >= listCount()) {
    if (index > listCount()) throw Failure("Invalid argument (AddItem " + name() + ")");
    items_.push_back(item);
  } else {
    items_.insert(items_.begin() + index, item);
  }
  changed(Change::Content);
}

void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount())
    throw Failure("Invalid argument (RemoveItem " + name() + ")");
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    // Keeps the same item selected after the shift: with item 4 selected, removing item 2 makes it
    // item 3. No onClick is raised.
    --listIndex_;
  }
  changed(Change::Content);
}

void ListControl::clear() {
  if (items_.empty() && listIndex_ == -1) return;
  items_.clear();
  listIndex_ = -1;
  changed(Change::Content);
}

void ListControl::setListIndex(int v) {
  if (v < -1 || v >= listCount())
    throw Failure("Invalid property value (ListIndex " + name() + ")");
  if (v == listIndex_) return;
  listIndex_ = v;
  changed(Change::Content);
  if (onClick) onClick();
}

// Drops the selection without raising onClick, because the old index has no meaning in the new
// items.
void ListControl::replaceItems(std::vector<Text> items) {
  items_ = std::move(items);
  listIndex_ = -1;
  changed(Change::Content);
}

namespace {

bool lessNoCase(const Text& a, const Text& b) {
  return std::lexicographical_compare(
      a.bytes().begin(), a.bytes().end(), b.bytes().begin(), b.bytes().end(), [](char x, char y) {
        // The casts keep codes above 127 from turning negative where char is signed.
        return upperCode(static_cast<unsigned char>(x)) < upperCode(static_cast<unsigned char>(y));
      });
}

bool globMatch(const std::string& pattern, const std::string& name, std::size_t p = 0,
               std::size_t n = 0) {
  while (p < pattern.size()) {
    char pc = pattern[p];
    if (pc == '*') {
      // Tries every possible length for the star, including none and the whole rest of the name,
      // and matches the remaining pattern after each.
      for (std::size_t k = n; k <= name.size(); ++k) {
        if (globMatch(pattern, name, p + 1, k)) return true;
      }
      return false;
    }
    if (n >= name.size()) return false;
    if (pc != '?' && upperCode(static_cast<unsigned char>(pc)) !=
                         upperCode(static_cast<unsigned char>(name[n]))) {
      return false;
    }
    ++p, ++n;
  }
  return n == name.size();
}

bool matchesAny(const Text& patterns, const Text& name) {
  std::string all = patterns.bytes();
  std::size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. "*.jpg; *.bmp" is tried as "*.jpg"
  // and then "*.bmp", as spaces are removed.
  while (start <= all.size()) {
    std::size_t end = all.find(';', start);
    if (end == std::string::npos) end = all.size();
    std::string one = all.substr(start, end - start);
    std::erase(one, ' ');
    // Taken literally, "*.*" would miss names without a dot.
    if (one == "*.*") one = "*";
    if (!one.empty() && globMatch(one, name.bytes())) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

Text folderForm(const Text& folder) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(toPath(folder), ec);
  if (ec) p = toPath(folder);
  p = p.lexically_normal();
  // A trailing separator leaves an empty file name, which parent_path removes: "/a/b/../c/"
  // becomes "/a/c/" and then "/a/c". The root also has no file name and is kept as it is.
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return fromPath(p);
}

void DirListBox::setPath(const Text& folder) {
  std::error_code ec;
  std::vector<Text> names;
  std::filesystem::directory_iterator it(toPath(folder), ec);
  // Thrown before path_ or the items are touched, so a failed call leaves the list as it was.
  if (ec) throw Failure("Path not found: " + folder.toUtf8());
  for (const auto& entry : it) {
    std::error_code typeError;
    // The error_code overload returns false on failure, so an entry whose type cannot be read is
    // skipped rather than ending the scan.
    if (entry.is_directory(typeError)) names.push_back(fromPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end(), lessNoCase);
  path_ = folderForm(folder);
  replaceItems(std::move(names));
  if (onChange) onChange();
}

Text DirListBox::subfolderPath(int index) const {
  Text name = list(index);
  if (name.empty()) return {};
  return fromPath(toPath(path_) / toPath(name));
}

void FileListBox::setPath(const Text& folder) {
  path_ = folder;
  refresh();
}

void FileListBox::setPattern(const Text& v) {
  pattern_ = v;
  refresh();
}

void FileListBox::refresh() {
  std::vector<Text> names;
  inexact_.clear();
  if (!path_.empty()) {
    std::error_code ec;
    std::filesystem::directory_iterator it(toPath(path_), ec);
    if (ec) throw Failure("Path not found: " + path_.toUtf8());
    for (const auto& entry : it) {
      std::error_code typeError;
      if (!entry.is_regular_file(typeError)) continue;
      Text name = fromPath(entry.path().filename());
      if (!matchesAny(pattern_, name)) continue;
      names.push_back(name);
      // Converts the name back and compares it with the real one; a difference means characters
      // were lost, which fileNameIsExact reports.
      if (toPath(name) != entry.path().filename()) inexact_.insert(name);
    }
  }
  std::sort(names.begin(), names.end(), lessNoCase);
  replaceItems(std::move(names));
}

// Timer

Timer::Timer(Container& container, std::string name, int index)
    : Control(container, std::move(name), index) {}

// Reaches the app through the form, so both must still exist when a timer is destroyed.
Timer::~Timer() {
  form().app().stopTimer(*this);
}

// Restarts even when the value is unchanged, so setting the same interval again begins a fresh
// one.
void Timer::setInterval(int v) {
  interval_ = v;
  form().app().restartTimer(*this);
}

bool Timer::isRunning() const {
  return enabled() && interval_ > 0 && form().isLoaded();
}

void Timer::resetOwn() {
  interval_ = 0;
  form().app().stopTimer(*this);
}

void Timer::enabledChanged() {
  form().app().restartTimer(*this);
}

}  // namespace forms
