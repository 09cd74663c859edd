/*
 * Mirrors form controls in Qt widgets. makeView() picks the widget class from the control's kind,
 * and sync() copies one aspect of the control into the widget, with mirroring_ set while look or
 * content is written. The text box, list and combo views also listen to Qt's signals and pass the
 * user's changes back through dispatch(). A set mirroring_ or an unchanged value ends the echo
 * between the two sides.
 */
#include "platform/qt/ControlWidgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <filesystem>

#include "forms/App.h"
#include "forms/Failure.h"
#include "forms/Form.h"
#include "platform/qt/Convert.h"

namespace trelvok::qt {

namespace {

// Keeps `flag` set for the scope: the widget is being set from the control.
class Mirroring {
 public:
  // The old value is kept, not assumed false: a guard inside another, or inside
  // ListView::focusInEvent(), must leave the flag set when it ends.
  explicit Mirroring(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~Mirroring() { flag_ = saved_; }
  Mirroring(const Mirroring&) = delete;
  Mirroring& operator=(const Mirroring&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// The back colour goes into all palette groups, the text colour only into Active and Inactive, so
// a disabled widget keeps its palette's own disabled text colour.
void setColors(QWidget* w, QPalette::ColorRole back, forms::Color backColor,
               QPalette::ColorRole text, forms::Color textColor) {
  QPalette pal = w->palette();
  pal.setColor(back, toQColor(backColor));
  pal.setColor(QPalette::Active, text, toQColor(textColor));
  pal.setColor(QPalette::Inactive, text, toQColor(textColor));
  w->setPalette(pal);
}

bool isNavigation(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ControlView

void ControlView::sync(forms::Change what) {
  QWidget* w = widget();
  const forms::Control& c = control_;
  switch (what) {
    case forms::Change::Geometry:
      w->setGeometry(pxRect(c.left(), c.top(), c.width(), c.height()));
      break;
    case forms::Change::Visibility:
      w->setVisible(c.visible());
      break;
    case forms::Change::Look: {
      Mirroring guard(mirroring_);
      w->setEnabled(c.enabled());
      w->setToolTip(toQString(c.toolTip()));
      syncLook();
      break;
    }
    case forms::Change::Content: {
      // Filling a widget makes Qt emit change signals at once. With the flag set the handlers drop
      // them, instead of writing a half-filled state back to the control.
      Mirroring guard(mirroring_);
      syncContent();
      break;
    }
    case forms::Change::Stacking:
      break;  // the container restacks its children
  }
}

// Visibility comes last, so a view is shown only when filled and placed. Stacking is left out
// because sync() does nothing for it.
void ControlView::syncAll() {
  for (forms::Change what : {forms::Change::Look, forms::Change::Content, forms::Change::Geometry,
                             forms::Change::Visibility}) {
    sync(what);
  }
}

// The signal handlers change their control through the application's dispatch, not by a direct
// call; a new handler should do the same.
void ControlView::dispatch(const std::function<void()>& event) const {
  control_.form().app().dispatch(event);
}

// TextBoxView

TextBoxView::TextBoxView(forms::TextBox& box, QWidget* parent)
    : QLineEdit(parent), ControlView(box), box_(box) {
  setFocusPolicy(Qt::NoFocus);  // the run time decides who has the focus
  setMouseTracking(true);
  // Qt's own context menu and dropped text would edit past the run time;
  // the input router opens an edit menu that goes through it.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setTextMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { handBackSelection(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { handBackSelection(); });
}

// Copy is refused while a password character is set. Modifiers are not examined for the navigation
// keys, so Shift+Home counts like Home.
bool TextBoxView::takesNativeKey(const QKeyEvent& event) const {
  if (event.matches(QKeySequence::Copy)) return box_.passwordChar().empty();
  return isNavigation(event.key()) && event.key() != Qt::Key_Up && event.key() != Qt::Key_Down;
}

void TextBoxView::syncLook() {
  setColors(this, QPalette::Base, box_.backColor(), QPalette::Text, box_.foreColor());
  setFont(toQFont(box_.font()));
  setFrame(box_.borderStyle() == forms::BorderStyle::FixedSingle);
  setAlignment(toQtAlignment(box_.alignment()) | Qt::AlignVCenter);
  setReadOnly(box_.locked());
}

void TextBoxView::syncContent() {
  QString shown = toQString(box_.displayText());
  // setText() moves the cursor to the end and drops the selection and undo history, so equal text
  // is not set again. The selection follows the text because its positions refer to it.
  if (text() != shown) setText(shown);
  int start = box_.selStart(), length = box_.selLength();
  if (length > 0) {
    // An equal selection is left alone: one dragged from right to left has its cursor at the left
    // end, and setSelection() would move it to the right.
    if (selectionStart() != start || selectedText().size() != length) setSelection(start, length);
  } else if (hasSelectedText() || cursorPosition() != start) {
    setCursorPosition(start);
  }
}

void TextBoxView::handBackSelection() {
  // Without the flag, the cursor jump caused by setText() in syncContent() would overwrite the
  // control's selection.
  if (mirroring_ || !hasFocus()) return;
  // A bare cursor at 4 gives start 4 and length 0; with the characters at 2, 3 and 4 selected it
  // is start 2 and length 3.
  int start = hasSelectedText() ? selectionStart() : cursorPosition();
  int length = static_cast<int>(selectedText().size());
  if (start == box_.selStart() && length == box_.selLength()) return;
  // Both numbers are copied, so the second setter does not depend on what the first does to the
  // widget.
  dispatch([this, start, length] {
    box_.setSelStart(start);
    box_.setSelLength(length);
  });
}

// ButtonView

ButtonView::ButtonView(forms::Control& control, PictureCache& pictures, QWidget* parent)
    : QPushButton(parent), ControlView(control), pictures_(pictures) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  // In a dialog, an auto-default button would answer Enter by itself.
  setAutoDefault(false);
}

bool ButtonView::graphical() const {
  switch (control().kind()) {
    case forms::ControlKind::CommandButton:
      return static_cast<const forms::CommandButton&>(control()).style() ==
             forms::ButtonStyle::Graphical;
    default:
      return true;  // check and option buttons get a view only when drawn as buttons
  }
}

// Only value 1 presses a check box in; the value 2, which CheckBoxView shows as partially checked,
// looks raised here. A command button follows Qt's own mouse state.
bool ButtonView::sunken() const {
  switch (control().kind()) {
    case forms::ControlKind::CheckBox:
      return static_cast<const forms::CheckBox&>(control()).value() == 1;
    case forms::ControlKind::OptionButton:
      return static_cast<const forms::OptionButton&>(control()).value();
    default:
      return isDown();
  }
}

QColor ButtonView::face() const {
  switch (control().kind()) {
    case forms::ControlKind::CheckBox:
      return toQColor(static_cast<const forms::CheckBox&>(control()).backColor());
    case forms::ControlKind::OptionButton:
      return toQColor(static_cast<const forms::OptionButton&>(control()).backColor());
    default:
      return toQColor(static_cast<const forms::CommandButton&>(control()).backColor());
  }
}

// The disabled colour takes precedence for all kinds. A command button has no colour of its own
// read here, so its text is black.
QColor ButtonView::textColor() const {
  if (!isEnabled()) return palette().color(QPalette::Disabled, QPalette::ButtonText);
  switch (control().kind()) {
    case forms::ControlKind::CheckBox:
      return toQColor(static_cast<const forms::CheckBox&>(control()).foreColor());
    case forms::ControlKind::OptionButton:
      return toQColor(static_cast<const forms::OptionButton&>(control()).foreColor());
    default:
      return Qt::black;
  }
}

void ButtonView::syncLook() {
  const forms::Font* font = nullptr;
  // The default branches cast to CommandButton. That holds because makeView() builds this view
  // only for command, check and option buttons; another kind needs its own case in each of these
  // switches.
  switch (control().kind()) {
    case forms::ControlKind::CheckBox:
      font = &static_cast<const forms::CheckBox&>(control()).font();
      break;
    case forms::ControlKind::OptionButton:
      font = &static_cast<const forms::OptionButton&>(control()).font();
      break;
    default: {
      const auto& button = static_cast<const forms::CommandButton&>(control());
      font = &button.font();
      const QPixmap& pm = pictures_.pixmap(button.picture());
      setIcon(pictures_.icon(button.picture()));
      // Without this Qt would shrink a large picture to the style's icon size. With no picture the
      // old size stays, which does no harm as paintEvent() skips a null icon.
      if (!pm.isNull()) setIconSize(pm.size());
    }
  }
  setFont(toQFont(*font));
  // Face and text colours are read from the control while painting, so Qt cannot notice a change
  // in them by itself.
  update();
}

void ButtonView::syncContent() {
  const forms::Text* caption = nullptr;
  switch (control().kind()) {
    case forms::ControlKind::CheckBox:
      caption = &static_cast<const forms::CheckBox&>(control()).caption();
      break;
    case forms::ControlKind::OptionButton:
      caption = &static_cast<const forms::OptionButton&>(control()).caption();
      break;
    default:
      caption = &static_cast<const forms::CommandButton&>(control()).caption();
  }
  setText(toQString(*caption));
  // The value of a check or option button counts as content and shows only through sunken(), so a
  // repaint is needed even when the caption stays the same.
  update();
}

// A Windows button face: the back colour, a raised (or pressed) bevel, the
// picture above the caption, both centred.
void ButtonView::paintEvent(QPaintEvent* event) {
  if (!graphical()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, face());
  bool down = sunken();
  // The light and dark edges change places when pressed, which turns the raised bevel into a
  // sunken one.
  QColor light = down ? QColor(64, 64, 64) : Qt::white;
  QColor dark = down ? Qt::white : QColor(64, 64, 64);
  p.setPen(light);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  // A pressed button shifts its picture and caption one pixel right and down.
  QRect inner = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
  QRect textArea = inner;
  if (!icon().isNull()) {
    QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    int textHeight = text().isEmpty() ? 0 : fontMetrics().height();
    // QRect::center() rounds down for an even width, and the + 1 makes up for it: with inner from
    // x = 2 to 61 and a 32-pixel picture, 31 - 16 + 1 = 16 leaves 14 pixels on both sides.
    // Vertically, picture and one caption line are centred as a block.
    QPoint at(inner.center().x() - iconSize().width() / 2 + 1,
              inner.top() + (inner.height() - textHeight - iconSize().height()) / 2);
    // A picture larger than the face stays inside the raised border.
    p.save();
    p.setClipRect(inner);
    p.drawPixmap(at, pm);
    p.restore();
    // setTop() leaves the bottom edge in place, so the caption is centred in the rest: with an
    // inner height of 56, a picture of 32 and a text line of 16, the picture starts 4 down and 20
    // pixels remain.
    textArea.setTop(at.y() + iconSize().height());
  }
  p.setFont(font());
  p.setPen(textColor());
  p.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
  // This path bypasses QPushButton's painting, so it draws the focus mark itself. The NoFocus
  // policy stops clicks and Tab, not setFocus(), so the button can still have the focus.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = r.adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

// CheckBoxView

CheckBoxView::CheckBoxView(forms::CheckBox& box, QWidget* parent)
    : QCheckBox(parent), ControlView(box), box_(box) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setTristate(true);
  // Buttons fill with the Button role; the back colour is set as Window.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

void CheckBoxView::syncLook() {
  setColors(this, QPalette::Window, box_.backColor(), QPalette::WindowText, box_.foreColor());
  setFont(toQFont(box_.font()));
}

void CheckBoxView::syncContent() {
  setText(toQString(box_.caption()));
  int v = box_.value();
  // 1 is checked, 2 is partially checked, and any other value is unchecked.
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// OptionView

OptionView::OptionView(forms::OptionButton& option, QWidget* parent)
    : QRadioButton(parent), ControlView(option), option_(option) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAutoExclusive(false);  // the run time clears the other options itself
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

void OptionView::syncLook() {
  setColors(this, QPalette::Window, option_.backColor(), QPalette::WindowText, option_.foreColor());
  setFont(toQFont(option_.font()));
}

void OptionView::syncContent() {
  setText(toQString(option_.caption()));
  // Clearing relies on auto-exclusive being off: Qt refuses to uncheck the checked button of an
  // exclusive group.
  setChecked(option_.value());
}

// ListView

ListView::ListView(forms::ListControl& list, QWidget* parent)
    : QListWidget(parent), ControlView(list), list_(list) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  // The rows lie in the viewport, a widget of its own that receives the mouse moves, so it needs
  // tracking too.
  viewport()->setMouseTracking(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // With ".." shown, row 3 is index 2 and row 0 is -1. No current row would give -1 - 1 = -2,
    // which the lower bound turns back into -1.
    int index = std::max(-1, row - firstItemRow());
    if (mirroring_ || index == list_.listIndex()) return;
    dispatch([this, index] { list_.setListIndex(index); });
  });
}

// A folder list shows the way up ("..") above the subfolders while its
// folder has a parent; that row stands for the folder itself (index -1).
forms::Text ListView::parentFolder() const {
  if (list_.kind() != forms::ControlKind::DirListBox) return {};
  const auto& dirs = static_cast<const forms::DirListBox&>(list_);
  if (dirs.path().empty()) return {};
  std::filesystem::path folder = forms::toPath(dirs.path());
  std::filesystem::path parent = folder.parent_path();
  // A trailing separator hides the real parent: "/music/old/" first yields "/music/old", and the
  // second step gives "/music". The root has no relative part and is left alone.
  if (folder.filename().empty() && folder.has_relative_path()) parent = parent.parent_path();
  // The root is its own parent and a bare name such as "music" has an empty one; neither gets a
  // way up.
  if (parent.empty() || parent == folder) return {};
  return forms::fromPath(parent);
}

// Widget row of the list's item 0, to be used in every conversion between rows and indexes. It
// follows the control's present path, not the rows on display, so the two agree only after
// syncContent().
int ListView::firstItemRow() const {
  return parentFolder().empty() ? 0 : 1;
}

bool ListView::takesNativeKey(const QKeyEvent& event) const {
  return isNavigation(event.key());
}

void ListView::openItemAt(QPoint viewportPos) {
  if (list_.kind() != forms::ControlKind::DirListBox) return;
  int row = indexAt(viewportPos).row();
  // A click below the last row hits no item and gives row -1.
  if (row < 0) return;
  auto& dirs = static_cast<forms::DirListBox&>(list_);
  forms::Text target =
      row < firstItemRow() ? parentFolder() : dirs.subfolderPath(row - firstItemRow());
  // The target is worked out beforehand and copied, so it does not depend on the path that
  // setPath() replaces.
  dispatch([&dirs, target] {
    try {
      dirs.setPath(target);
    } catch (const forms::Failure&) {
      // A folder that cannot be opened leaves the list where it was.
    }
  });
}

// On gaining focus, Qt makes a row current when there is none. The flag keeps that from reaching
// the control as a choice, and syncContent() then restores the control's own index before the flag
// is put back.
void ListView::focusInEvent(QFocusEvent* event) {
  bool saved = mirroring_;
  mirroring_ = true;
  QListWidget::focusInEvent(event);
  syncContent();
  mirroring_ = saved;
}

void ListView::syncLook() {
  setColors(this, QPalette::Base, list_.backColor(), QPalette::Text, list_.foreColor());
  setFont(toQFont(list_.font()));
}

void ListView::syncContent() {
  QStringList texts;
  if (firstItemRow() > 0) texts << "..";
  for (const forms::Text& t : list_.items())
    texts << toQString(t);
  // Rows are rebuilt only when a text differs, since clear() would lose the scroll position and
  // the current row. Callers must have mirroring_ set, because a rebuild emits currentRowChanged.
  bool same = count() == texts.size();
  for (int i = 0; same && i < count(); ++i)
    same = item(i)->text() == texts[i];
  if (!same) {
    clear();
    addItems(texts);
  }
  // Index -1 clears the current row instead of choosing ".."; with ".." shown, index 2 is row 3.
  int row = list_.listIndex() < 0 ? -1 : list_.listIndex() + firstItemRow();
  if (currentRow() != row) setCurrentRow(row);
}

// ComboView

ComboView::ComboView(forms::ComboBox& combo, QWidget* parent)
    : QComboBox(parent), ControlView(combo), combo_(combo) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Drops the signals that syncContent() causes while it refills the box, and a choice the
    // control already has.
    if (mirroring_ || index == combo_.listIndex()) return;
    dispatch([this, index] { combo_.setListIndex(index); });
  });
}

bool ComboView::takesNativeKey(const QKeyEvent& event) const {
  return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
}

void ComboView::syncLook() {
  setColors(this, QPalette::Base, combo_.backColor(), QPalette::Text, combo_.foreColor());
  setFont(toQFont(combo_.font()));
}

void ComboView::syncContent() {
  const auto& items = combo_.items();
  bool same = count() == static_cast<int>(items.size());
  for (int i = 0; same && i < count(); ++i) {
    same = itemText(i) == toQString(items[static_cast<std::size_t>(i)]);
  }
  if (!same) {
    clear();
    QStringList texts;
    for (const forms::Text& t : items)
      texts << toQString(t);
    addItems(texts);
  }
  // Must follow the refill: adding items to an empty combo box makes Qt select the first one,
  // which would be wrong for a listIndex of -1 or above 0.
  if (currentIndex() != combo_.listIndex()) setCurrentIndex(combo_.listIndex());
}

// FrameView

FrameView::FrameView(forms::Frame& frame, PictureCache& pictures, QWidget* parent)
    : ContainerWidget(frame, pictures, parent), ControlView(frame) {}

// makeView

ControlView* makeView(forms::Control& control, PictureCache& pictures, QWidget* parent) {
  using forms::ControlKind;
  // The casts rely on kind() matching the control's class. A view with a parent is deleted by that
  // parent, as is usual in Qt.
  switch (control.kind()) {
    case ControlKind::TextBox:
      return new TextBoxView(static_cast<forms::TextBox&>(control), parent);
    case ControlKind::CommandButton:
      return new ButtonView(control, pictures, parent);
    case ControlKind::CheckBox: {
      auto& box = static_cast<forms::CheckBox&>(control);
      // The style is looked at once, when the view is made; a later change of style does not swap
      // the widget.
      if (box.style() == forms::ButtonStyle::Graphical)
        return new ButtonView(control, pictures, parent);
      return new CheckBoxView(box, parent);
    }
    case ControlKind::OptionButton: {
      auto& option = static_cast<forms::OptionButton&>(control);
      if (option.style() == forms::ButtonStyle::Graphical) {
        return new ButtonView(control, pictures, parent);
      }
      return new OptionView(option, parent);
    }
    case ControlKind::ComboBox:
      return new ComboView(static_cast<forms::ComboBox&>(control), parent);
    // The three list kinds share one view, which tests for DirListBox itself where folders differ.
    case ControlKind::ListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
      return new ListView(static_cast<forms::ListControl&>(control), parent);
    case ControlKind::Frame:
      return new FrameView(static_cast<forms::Frame&>(control), pictures, parent);
    default:
      // Other kinds get no widget, so the caller must expect null.
      return nullptr;
  }
}

}  // namespace trelvok::qt
