/*
 * Shows a message request as an application-modal Qt box and blocks in its event loop until the
 * user answers or the box is closed. A request for anything but a lone OK gets the Sí and No
 * buttons.
 */
#include "platform/qt/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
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
  QMessageBox box(iconOf(request.icon), toQString(request.caption), toQString(request.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  if (request.buttons == forms::MsgButtons::Ok) {
    box.setDefaultButton(box.addButton("OK", QMessageBox::AcceptRole));
    box.exec();
    // With one button there is nothing to tell apart, so dismissing the box counts as OK too.
    return forms::MsgAnswer::Ok;
  }
  QPushButton* yes = box.addButton(QString::fromUtf8("Sí"), QMessageBox::YesRole);
  QPushButton* no = box.addButton("No", QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  // Compared with Yes alone, so that a box closed without a click, as when the program ends,
  // answers No.
  return box.clickedButton() == yes ? forms::MsgAnswer::Yes : forms::MsgAnswer::No;
}

}  // namespace trelvok::qt
