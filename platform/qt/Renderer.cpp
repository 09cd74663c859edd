#include "platform/qt/Renderer.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <climits>

#include "forms/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Popups.h"

namespace trelvok::qt {

namespace {
// While a handler runs an event loop that lets no ticks in (any loop but a
// modal box or menu of the program), due ticks wait; look again this often.
constexpr int kRetryMs = 5;
}  // namespace

Renderer::Renderer(forms::App& app, PictureCache& pictures, std::function<void()> ended)
    : app_(app), ended_(std::move(ended)), pictures_(pictures) {
  pump_.setSingleShot(true);
  pump_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pump_, &QTimer::timeout, [this] { runTimers(); });
  sweep_.setSingleShot(true);
  QObject::connect(&sweep_, &QTimer::timeout, [this] { deleteRetired(); });
  qApp->installEventFilter(&input_);
  app_.setObserver(this);
  scheduleTimers();
}

// The app and its forms may be gone already: touch neither.
Renderer::~Renderer() {
  qApp->removeEventFilter(&input_);
  for (auto& [form, window] : windows_)
    delete window;
  for (FormWindow* window : retired_)
    delete window;
}

FormWindow* Renderer::windowOf(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

void Renderer::formShown(forms::Form& form) {
  FormWindow*& window = windows_[&form];
  if (!window) window = new FormWindow(form, pictures_);
  window->setOwner(form.owner() ? windowOf(*form.owner()) : nullptr);
  window->show();
  if (app_.activeForm() == &form) window->activateWindow();
}

void Renderer::formHidden(forms::Form& form) {
  if (FormWindow* window = windowOf(form)) window->hide();
}

void Renderer::formUnloaded(forms::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  it->second->retire();
  retired_.push_back(it->second);
  windows_.erase(it);
  sweep_.start(0);
}

void Renderer::deleteRetired() {
  // A modal loop may be open inside a handler, or a text box's edit menu
  // (a child of its window) outside one: either would go with the window.
  // The window closed the menu as it hid, but its loop may not have
  // returned yet.
  if (app_.isDispatching() || menuRunning()) {
    sweep_.start(kRetryMs);
    return;
  }
  for (FormWindow* window : retired_)
    delete window;
  retired_.clear();
}

void Renderer::formChanged(forms::Form& form) {
  if (FormWindow* window = windowOf(form)) window->syncWindow();
}

void Renderer::controlChanged(forms::Control& control, forms::Change what) {
  if (FormWindow* window = windowOf(control.form())) window->controlChanged(control, what);
}

void Renderer::menuChanged(forms::Menu& menu) {
  if (FormWindow* window = windowOf(menu.form())) window->menuChanged(menu);
}

void Renderer::focusChanged(forms::Form& form, forms::Control* control) {
  if (FormWindow* window = windowOf(form)) window->focusControl(control);
}

// A window that the desktop has just activated is not asked again: with two
// windows open, answering each late activation with a fresh request would
// hand the activation back and forth between them for ever.
void Renderer::formActivated(forms::Form& form) {
  if (FormWindow* window = windowOf(form); window && !window->isActiveWindow()) {
    window->raise();
    window->activateWindow();
  }
}

forms::Menu* Renderer::choosePopupItem(forms::Form& form, forms::Menu& menu) {
  FormWindow* window = windowOf(form);
  return window ? window->choosePopupItem(menu) : nullptr;
}

void Renderer::timersChanged() {
  scheduleTimers();
}

void Renderer::scheduleTimers() {
  auto due = app_.nextTimerDue();
  if (app_.ended() || !due) {
    pump_.stop();
    return;
  }
  std::int64_t wait = std::clamp<std::int64_t>(*due - app_.nowMs(), 0, INT_MAX);
  pump_.start(static_cast<int>(wait));
}

void Renderer::runTimers() {
  app_.runDueTimers(app_.nowMs());
  auto due = app_.nextTimerDue();
  if (!app_.ended() && due && *due <= app_.nowMs()) {
    pump_.start(kRetryMs);
  } else {
    scheduleTimers();
  }
}

void Renderer::programEnded() {
  pump_.stop();
  closeModalLoops();
  if (ended_) ended_();
}

// The program can end while a message box or the About box is open (a
// signal came): each closes, so that the loop it runs returns and the handler
// that opened it unwinds. The pop-up menus closed already: every one belongs
// to a window, which closed it as the end unloaded the window.
void Renderer::closeModalLoops() {
  while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    if (QApplication::activeModalWidget() == dialog) break;
  }
}

}  // namespace trelvok::qt
