#pragma once

#include <QObject>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace trelvok::qt {

class FormWindow;

// Watches every mouse and key event of the program's windows and hands it
// to the run time (the form's hit test and key routing decide who gets it),
// each as one dispatched event. Qt's widgets see an event natively only
// where that keeps native editing: the caret and selection of a text box,
// the items of a list.
class InputRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool mouse(QWidget* widget, QMouseEvent* event);
  bool key(QWidget* widget, QKeyEvent* event);
  bool composed(QWidget* widget, QInputMethodEvent* event);
};

}  // namespace trelvok::qt
