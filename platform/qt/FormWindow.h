#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "forms/Form.h"
#include "platform/qt/ContainerWidget.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/PictureCache.h"

class QAction;
class QMenu;

namespace trelvok::qt {

// The real top-level window of one loaded form: its menu bar and, below it,
// the client area, sized so that the client area has the form's client size.
class FormWindow : public QWidget {
 public:
  FormWindow(forms::Form& form, PictureCache& pictures);

  forms::Form& form() const { return form_; }
  ContainerWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }

  // Caption, icon, size, place, back colour, enabled state and menu bar.
  void syncWindow();
  void controlChanged(forms::Control& control, forms::Change what);
  void menuChanged(forms::Menu& menu);
  // Moves Qt's keyboard focus to the control (or the window itself).
  void focusControl(forms::Control* control);
  // Shows a pop-up menu at the pointer and returns the chosen item.
  forms::Menu* choosePopupItem(forms::Menu& menu);

  // The widget of a windowed control, or nullptr.
  QWidget* widgetFor(const forms::Control& control) const;
  // The view of the windowed control that a widget (or one of its parts)
  // belongs to, or nullptr for the areas where windowless controls lie.
  ControlView* viewAt(QWidget* widget) const;
  // Client-area pixels of a point of a widget of this window.
  QPoint clientPos(QWidget* widget, QPointF pos) const;

  // Makes the window a transient of its form's owner (or of nobody), so
  // that the window manager keeps it in front of that window. Called before
  // each show: the window system reads it when the window is mapped.
  void setOwner(FormWindow* owner);
  // A disabled window hands the activation on to the window it owns, as a
  // desktop does for a dialog's owner: the one in front is raised and
  // activated. Does nothing when this window takes input itself.
  void bringOwnedForward();

  // Unloaded: the window takes no more events and hides; the renderer
  // deletes it once no handler runs.
  void retire();
  bool retired() const { return retired_; }
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildControls(forms::Container& container, ContainerWidget* area);
  void restack(const forms::Container& container);
  void buildMenus();
  void fillMenu(QMenu* qmenu, const forms::Menu& menu);
  void syncAction(const forms::Menu& menu);
  void setWindowKind();

  forms::Form& form_;
  PictureCache& pictures_;
  QMenuBar* menuBar_;
  ContainerWidget* client_;
  std::unordered_map<const forms::Control*, ControlView*> views_;
  std::unordered_map<const forms::Control*, ContainerWidget*> areas_;  // where each control lies
  std::unordered_map<const forms::Menu*, QAction*> actions_;
  std::unordered_map<const QWidget*, ControlView*> viewOfWidget_;
  bool retired_ = false;
  QPointer<FormWindow> owner_;
};

}  // namespace trelvok::qt
