#include "platform/qt/InputRouter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "forms/App.h"
#include "forms/Controls.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Keys.h"
#include "platform/qt/TextEditMenu.h"

namespace trelvok::qt {

namespace {

int formsButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return forms::mouse::left;
    case Qt::RightButton:
      return forms::mouse::right;
    case Qt::MiddleButton:
      return forms::mouse::middle;
    default:
      return 0;
  }
}

int formsButtons(Qt::MouseButtons b) {
  return ((b & Qt::LeftButton) ? forms::mouse::left : 0) |
         ((b & Qt::RightButton) ? forms::mouse::right : 0) |
         ((b & Qt::MiddleButton) ? forms::mouse::middle : 0);
}

FormWindow* liveWindowOf(QWidget* widget) {
  auto* window = dynamic_cast<FormWindow*>(widget->window());
  return window && !window->retired() ? window : nullptr;
}

// A command button looks pressed while the run time holds the press on it.
void showPressed(ControlView* view, bool down) {
  if (!view || view->control().kind() != forms::ControlKind::CommandButton) return;
  if (down && !view->control().isShownAndEnabled()) return;
  static_cast<QAbstractButton*>(view->widget())->setDown(down);
}

// The Delete key of a text box removes the selection or the character after
// the caret, as the native edit control does (it types no character).
void deleteForward(forms::Form& form) {
  forms::Control* focused = form.app().focusedControl();
  if (!focused || &focused->form() != &form || focused->kind() != forms::ControlKind::TextBox ||
      !focused->isShownAndEnabled()) {
    return;
  }
  auto* box = static_cast<forms::TextBox*>(focused);
  if (box->locked()) return;
  if (box->selLength() == 0) {
    if (box->selStart() >= static_cast<int>(box->text().length())) return;
    box->setSelLength(1);
  }
  box->typeCharacter(forms::key::backspace);
}

// A text box released by the right button opens the desktop's edit menu,
// after its own MouseUp, as the native edit control does.
bool showEditMenu(FormWindow* window, ControlView* view, QMouseEvent* event) {
  if (!view || window->retired() || view->control().kind() != forms::ControlKind::TextBox ||
      !view->control().isShownAndEnabled()) {
    return false;
  }
  event->accept();
  runTextEditMenu(static_cast<forms::TextBox&>(view->control()), view->widget(),
                  event->globalPosition().toPoint());
  return true;
}

}  // namespace

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return mouse(widget, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return key(widget, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
      return composed(widget, static_cast<QInputMethodEvent*>(event));
    default:
      return false;
  }
}

bool InputRouter::mouse(QWidget* widget, QMouseEvent* event) {
  FormWindow* window = liveWindowOf(widget);
  if (!window) return false;
  QWidget* client = window->client();
  if (widget != client && !client->isAncestorOf(widget)) return false;  // the menu bar is Qt's
  forms::Form& form = window->form();
  forms::App& app = form.app();
  QPoint px = window->clientPos(widget, event->position());
  int x = toTwips(px.x()), y = toTwips(px.y());
  int shift = shiftState(event->modifiers());
  ControlView* view = window->viewAt(widget);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      int button = formsButton(event->button());
      if (button == 0) break;
      // A press on a window that a dialog disabled brings the dialog forward.
      window->bringOwnedForward();
      app.dispatch([&] { form.mouseDown(x, y, button, shift); });
      showPressed(view, true);
      break;
    }
    case QEvent::MouseButtonRelease: {
      int button = formsButton(event->button());
      if (button == 0) break;
      showPressed(view, false);
      app.dispatch([&] { form.mouseUp(x, y, button, shift); });
      if (button == forms::mouse::right && showEditMenu(window, view, event)) return true;
      break;
    }
    case QEvent::MouseButtonDblClick: {
      int button = formsButton(event->button());
      if (button == 0) break;
      app.dispatch([&] { form.doubleClick(x, y, button, shift); });
      showPressed(view, true);  // a button's second press is a press of its own
      if (auto* list = dynamic_cast<ListView*>(view); list && !window->retired()) {
        list->openItemAt(list->viewport()->mapFrom(widget, event->position().toPoint()));
      }
      break;
    }
    default:
      app.dispatch([&] { form.mouseMove(x, y, formsButtons(event->buttons()), shift); });
  }
  // Only the left button works natively: the middle one would paste the
  // X11 selection past KeyPress.
  bool leftOnly = event->type() == QEvent::MouseMove
                      ? (event->buttons() & ~Qt::LeftButton) == Qt::NoButton
                      : event->button() == Qt::LeftButton;
  bool native = view && leftOnly && !window->retired() && view->takesNativeMouse() &&
                view->control().hasFocus() && view->control().isShownAndEnabled();
  if (native) return false;
  event->accept();
  return true;
}

bool InputRouter::key(QWidget* widget, QKeyEvent* event) {
  FormWindow* window = liveWindowOf(widget);
  if (!window) return false;
  QMenuBar* bar = window->menuBar();
  if (widget == bar || bar->isAncestorOf(widget)) return false;
  forms::Form& form = window->form();
  forms::App& app = form.app();
  int vk = windowsKeyCode(*event);
  int shift = shiftState(event->modifiers());
  event->accept();
  if (event->type() == QEvent::KeyRelease) {
    if (event->isAutoRepeat()) return true;
    if (vk) app.dispatch([&] { form.keyUp(vk, shift); });
    return true;
  }
  // A shortcut of the shown menu bar takes the key: no character follows.
  bool menuTakes = vk && form.shortcutItem(vk, shift);
  if (vk) app.dispatch([&] { form.keyDown(vk, shift); });
  if (menuTakes) return true;
  if (auto code = typedCode(*event)) app.dispatch([&] { form.keyPress(*code); });
  if (vk == 46) app.dispatch([&] { deleteForward(form); });
  ControlView* view = window->viewAt(widget);
  bool native = view && !window->retired() && view->control().hasFocus() &&
                view->control().isShownAndEnabled() && view->takesNativeKey(*event);
  return !native;
}

// Characters composed by an input method (dead keys, compose sequences)
// are typed as KeyPress codes, like any other character.
bool InputRouter::composed(QWidget* widget, QInputMethodEvent* event) {
  FormWindow* window = liveWindowOf(widget);
  if (!window) return false;
  forms::Form& form = window->form();
  const QString text = event->commitString();
  for (char32_t ch : text.toUcs4()) {
    int code = forms::unicodeToCode(ch);
    form.app().dispatch([&] { form.keyPress(code); });
  }
  event->accept();
  return true;
}

}  // namespace trelvok::qt
