/*
 * Builds one native Qt window for a loaded form and keeps it matching the form, which holds the
 * real state. The constructor creates the menu bar, the client area, a view for each windowed
 * control and an action for each menu bar item, and records them in maps keyed by the form's
 * objects. Later changes come in through syncWindow, controlChanged and menuChanged, which look up
 * those maps and copy state to Qt. What the user does goes the other way, as events run through
 * the app's dispatch. Since a handler may unload the form, code that runs after a dispatch checks
 * retired_ first.
 */
#include "platform/qt/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QWindow>
#include <cmath>

#include "forms/App.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Popups.h"

namespace trelvok::qt {

namespace {

QString shortcutText(forms::Shortcut s) {
  QString text;
  if (s.shift & forms::shift::ctrl) text += "Ctrl+";
  if (s.shift & forms::shift::shiftKey) text += "Shift+";
  if (s.shift & forms::shift::alt) text += "Alt+";
  // Codes 112 to 135 become F1 to F24: 116 gives 116 - 111 = 5, shown as "F5".
  if (s.keyCode >= 112 && s.keyCode <= 135) return text + "F" + QString::number(s.keyCode - 111);
  if ((s.keyCode >= 'A' && s.keyCode <= 'Z') || (s.keyCode >= '0' && s.keyCode <= '9')) {
    return text + QChar(s.keyCode);
  }
  return text + QString::number(s.keyCode);
}

// Menu texts show the shortcut after a tab; the key itself is the run
// time's, never a Qt shortcut, so that it acts only while the menu bar shows it.
QString actionText(const forms::Menu& menu) {
  QString text = toQString(menu.caption());
  if (menu.shortcut().keyCode != 0) text += "\t" + shortcutText(menu.shortcut());
  return text;
}

}  // namespace

// The order matters: the controls need client_ as their parent, and syncWindow measures the menu
// bar, so the menus must be filled before it runs.
FormWindow::FormWindow(forms::Form& form, PictureCache& pictures)
    : form_(form), pictures_(pictures) {
  setWindowKind();
  setFocusPolicy(Qt::NoFocus);
  menuBar_ = new QMenuBar(this);
  // The bar has to stay inside the window, because syncWindow places the client area below it by
  // its height.
  menuBar_->setNativeMenuBar(false);
  client_ = new ContainerWidget(form, pictures, this);
  buildControls(form, client_);
  buildMenus();
  syncWindow();
}

void FormWindow::setWindowKind() {
  using forms::FormBorder;
  Qt::WindowFlags decorations = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  Qt::WindowFlags flags;
  switch (form_.borderStyle()) {
    case FormBorder::None:
      flags = (form_.showInTaskbar() ? Qt::Window : Qt::SplashScreen) | Qt::FramelessWindowHint;
      break;
    case FormBorder::FixedDialog:
      flags = Qt::Dialog | decorations;
      break;
    case FormBorder::FixedToolWindow:
      flags = Qt::Tool | decorations;
      break;
    default:
      // Only a dialog or tool window tells the window manager whose
      // transient it is.
      flags = (owner_ ? Qt::Dialog : form_.showInTaskbar() ? Qt::Window : Qt::Tool) | decorations;
      if (form_.minButton()) flags |= Qt::WindowMinimizeButtonHint;
      if (form_.maxButton() && form_.borderStyle() == FormBorder::Sizable) {
        flags |= Qt::WindowMaximizeButtonHint;
      }
  }
  setWindowFlags(flags);
}

void FormWindow::setOwner(FormWindow* owner) {
  if (owner_ != owner) {
    owner_ = owner;
    // Setting window flags hides a visible widget in Qt, so the kind of a window already on screen
    // is left as it is.
    if (!isVisible()) setWindowKind();
  }
  winId();  // the native window, to carry the transient parent
  // Calling winId() on the owner creates its native window; without that, windowHandle() could be
  // null and the link would be lost.
  QWindow* parent = owner_ && owner_->winId() ? owner_->windowHandle() : nullptr;
  windowHandle()->setTransientParent(parent);
}

// Follows the chain of owners down from this window, one visible owned window at a time, until it
// meets an enabled one or one that owns nothing visible. If A is disabled and owns B, also
// disabled, which owns C, then C is raised.
void FormWindow::bringOwnedForward() {
  if (retired_ || form_.enabled()) return;
  FormWindow* front = nullptr;
  for (FormWindow* w = this; w && !w->form_.enabled();) {
    FormWindow* owned = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* candidate = dynamic_cast<FormWindow*>(top);
      if (candidate && candidate->owner_ == w && !candidate->retired_ && candidate->isVisible()) {
        owned = candidate;
      }
    }
    if (owned) front = owned;
    w = owned;
  }
  if (!front) return;
  front->raise();
  front->activateWindow();
}

void FormWindow::syncWindow() {
  setWindowTitle(toQString(form_.caption()));
  if (!form_.icon().empty()) {
    // Every size the icon is drawn in, so that the title bar, the task bar
    // and the switcher each get a sharp one.
    const QIcon& icon = pictures_.icon(form_.icon());
    if (!icon.isNull()) setWindowIcon(icon);
  }
  bool bar = form_.menuBarShown();
  menuBar_->setVisible(bar);
  menuBar_->setEnabled(form_.enabled());
  // The bar's height is added to the window, never taken from the client area: a client height of
  // 3000 twips is 200 pixels, and with a bar of 22 the window is 222 high.
  int barHeight = bar ? menuBar_->sizeHint().height() : 0;
  int w = toPx(form_.clientWidth()), h = toPx(form_.clientHeight());
  menuBar_->setGeometry(0, 0, w, barHeight);
  client_->setGeometry(0, barHeight, w, h);
  QSize size(w, h + barHeight);
  if (form_.borderStyle() == forms::FormBorder::Sizable) {
    if (this->size() != size) resize(size);
  } else if (minimumSize() != size || maximumSize() != size) {
    setFixedSize(size);
  }
  // Only a move by the program moves the window; the user may have dragged it.
  QPoint place(toPx(form_.left()), toPx(form_.top()));
  // The property keeps the last place the form asked for, not where the window is now. The isValid
  // test matters for a form first placed at 0,0: an unset property also reads as that point, and
  // the first move would be skipped.
  if (property("formPlace").toPoint() != place || !property("formPlace").isValid()) {
    setProperty("formPlace", place);
    move(place);
  }
  client_->update();
}

void FormWindow::buildControls(forms::Container& container, ContainerWidget* area) {
  for (forms::Control* c : container.children()) {
    // Recorded for windowless controls too, since controlChanged finds the area to repaint through
    // this map.
    areas_[c] = area;
    if (!c->isWindowed()) continue;
    ControlView* view = makeView(*c, pictures_, area);
    if (!view) continue;
    views_[c] = view;
    viewOfWidget_[view->widget()] = view;
    if (c->kind() == forms::ControlKind::Frame) {
      // The cast relies on makeView returning a FrameView for a control of kind Frame.
      buildControls(static_cast<forms::Frame&>(*c), static_cast<FrameView*>(view));
    }
    view->syncAll();
  }
  restack(container);
}

// Raises the widgets in the container's child order, so the last child ends up on top.
void FormWindow::restack(const forms::Container& container) {
  for (const forms::Control* c : container.children()) {
    auto it = views_.find(c);
    if (it != views_.end()) it->second->widget()->raise();
  }
}

void FormWindow::controlChanged(forms::Control& control, forms::Change what) {
  if (control.kind() == forms::ControlKind::Timer) return;
  auto view = views_.find(&control);
  if (what == forms::Change::Stacking) {
    restack(control.container());
    // Raising widgets does nothing for a windowless control, which is painted by its area, so its
    // place is repainted instead.
    if (view == views_.end()) areas_.at(&control)->invalidate(control);
    return;
  }
  if (view != views_.end()) {
    view->second->sync(what);
  } else if (auto area = areas_.find(&control); area != areas_.end()) {
    area->second->invalidate(control);
  }
}

void FormWindow::buildMenus() {
  for (forms::Menu* top : form_.menuBar()) {
    QMenu* menu = menuBar_->addMenu(QString());
    // A submenu's own action stands for it in its parent, so syncAction can treat submenus and
    // plain items alike.
    actions_[top] = menu->menuAction();
    fillMenu(menu, *top);
    syncAction(*top);
  }
}

void FormWindow::fillMenu(QMenu* qmenu, const forms::Menu& menu) {
  for (forms::Menu* item : menu.items()) {
    if (!item->items().empty()) {
      QMenu* sub = qmenu->addMenu(QString());
      actions_[item] = sub->menuAction();
      fillMenu(sub, *item);
    } else {
      QAction* action = qmenu->addAction(QString());
      actions_[item] = action;
      connect(action, &QAction::triggered, this, [this, item] {
        form_.app().dispatch([this, item] { form_.menuClick(*item); });
        // Qt ticks a checkable item itself; the run time's state stands.
        if (!retired_) syncAction(*item);
      });
    }
    syncAction(*item);
  }
}

void FormWindow::syncAction(const forms::Menu& menu) {
  QAction* action = actions_.at(&menu);
  action->setSeparator(menu.isSeparator());
  // A separator with text is drawn as a titled section showing the "-".
  action->setText(menu.isSeparator() ? QString() : actionText(menu));
  // Only a ticked item is checkable, so an unticked one is a plain item and not an empty check
  // box.
  action->setCheckable(menu.checked());
  action->setChecked(menu.checked());
  action->setEnabled(menu.enabled());
  action->setVisible(menu.visible());
}

void FormWindow::menuChanged(forms::Menu& menu) {
  // Menus outside the menu bar's tree have no action and are ignored.
  if (actions_.count(&menu)) syncAction(menu);
}

// Builds the menu afresh from the current state on each call, so it needs no syncing. Only items
// without children enter the map; dismissing the menu finds no entry and gives nullptr. The chosen
// item's click is not run here.
forms::Menu* FormWindow::choosePopupItem(forms::Menu& menu) {
  QMenu popup(this);
  std::unordered_map<QAction*, forms::Menu*> chosen;
  std::function<void(QMenu*, const forms::Menu&)> fill = [&](QMenu* q, const forms::Menu& m) {
    for (forms::Menu* item : m.items()) {
      if (!item->visible()) continue;
      if (item->isSeparator()) {
        q->addSeparator();
      } else if (!item->items().empty()) {
        QMenu* sub = q->addMenu(toQString(item->caption()));
        sub->setEnabled(item->enabled());
        fill(sub, *item);
      } else {
        QAction* a = q->addAction(actionText(*item));
        a->setCheckable(item->checked());
        a->setChecked(item->checked());
        a->setEnabled(item->enabled());
        chosen[a] = item;
      }
    }
  };
  fill(&popup, menu);
  QAction* picked = runMenu(popup, QCursor::pos());
  auto it = chosen.find(picked);
  return it == chosen.end() ? nullptr : it->second;
}

void FormWindow::focusControl(forms::Control* control) {
  // A control without a widget, or no control at all, leaves the focus on the client area.
  QWidget* target = control ? widgetFor(*control) : nullptr;
  (target ? target : client_)->setFocus(Qt::OtherFocusReason);
}

QWidget* FormWindow::widgetFor(const forms::Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second->widget();
}

// Climbs from the widget to its parents, since an event may arrive at an inner part, such as a
// list's viewport, that has no entry of its own. A point on a frame's bare area yields the frame's
// view.
ControlView* FormWindow::viewAt(QWidget* widget) const {
  for (QWidget* w = widget; w && w != client_; w = w->parentWidget()) {
    auto it = viewOfWidget_.find(w);
    if (it != viewOfWidget_.end()) return it->second;
  }
  return nullptr;
}

QPoint FormWindow::clientPos(QWidget* widget, QPointF pos) const {
  QPointF p = widget == client_ ? pos : widget->mapTo(client_, pos);
  // Rounds down rather than towards zero, so that -0.5 becomes -1 and a point just outside the
  // left or top edge does not count as pixel 0.
  return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void FormWindow::retire() {
  // Set before hiding, so that events raised by the hiding already find the window retired.
  retired_ = true;
  hide();
}

// What the window has open over it closes first (a text box's edit menu, a
// pop-up or menu bar menu): none of it may stay on screen to act on a window
// the user no longer sees.
void FormWindow::setVisible(bool visible) {
  if (!visible) closePopups(this);
  QWidget::setVisible(visible);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the run time decides: Unload may cancel
  if (!retired_) form_.app().dispatch([this] { form_.closeBox(); });
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) bringOwnedForward();
  // A window the user brings to the front becomes the run time's active one.
  if (event->type() == QEvent::WindowActivate && !retired_) {
    forms::App& app = form_.app();
    // Activation that arrives while a handler runs is not reported, so a handler that shows or
    // raises windows does not set off a nested focus change.
    if (app.activeForm() != &form_ && !app.isDispatching() && form_.isLoaded() && form_.visible() &&
        form_.enabled()) {
      app.dispatch([this] { form_.setFocus(); });
    }
  }
  return QWidget::event(event);
}

}  // namespace trelvok::qt
