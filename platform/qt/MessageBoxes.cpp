#include "platform/qt/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/qt/Convert.h"

namespace trelvok::qt {

namespace {

QMessageBox::Icon iconOf(forms::MsgIcon icon) {
  switch (icon) {
    case forms::MsgIcon::Information:
      return QMessageBox::Information;
    case forms::MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case forms::MsgIcon::Critical:
      return QMessageBox::Critical;
    case forms::MsgIcon::Question:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

forms::MsgAnswer QtMessageBoxes::show(const forms::MessageRequest& request) {
  // On the heap: timers tick while the box is open, and one may unload the
  // window it belongs to, which deletes the box with it (a question is then
  // answered No).
  QPointer<QMessageBox> box =
      new QMessageBox(iconOf(request.icon), toQString(request.caption), toQString(request.text),
                      QMessageBox::NoButton, QApplication::activeWindow());
  box->setWindowModality(Qt::ApplicationModal);
  if (request.buttons == forms::MsgButtons::Ok) {
    box->setDefaultButton(box->addButton("OK", QMessageBox::AcceptRole));
    box->exec();
    delete box;
    return forms::MsgAnswer::Ok;
  }
  QPushButton* yes = box->addButton(QString::fromUtf8("Sí"), QMessageBox::YesRole);
  QPushButton* no = box->addButton("No", QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box->setEscapeButton(no);
  box->exec();
  bool saidYes = box && box->clickedButton() == yes;
  delete box;
  return saidYes ? forms::MsgAnswer::Yes : forms::MsgAnswer::No;
}

}  // namespace trelvok::qt
