/*
 * Answers the run time's requests to the desktop through Qt: whether a network is up, opening an
 * address and showing the About box. The calls are independent and share only the picture cache.
 */
#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPixmap>
#include <QUrl>

#include "platform/qt/Convert.h"
#include "platform/qt/PictureCache.h"

namespace trelvok::qt {

bool QtDesktop::isNetworkAlive() {
  const auto interfaces = QNetworkInterface::allInterfaces();
  return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface& i) {
    auto flags = i.flags();
    return (flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) &&
           !(flags & QNetworkInterface::IsLoopBack);
  });
}

bool QtDesktop::openUrl(const forms::Text& url) {
  // Strict parsing rejects a malformed address instead of repairing it, and an empty one is not
  // valid either; both return false without reaching the desktop.
  QUrl address(toQString(url), QUrl::StrictMode);
  return address.isValid() && QDesktopServices::openUrl(address);
}

void QtDesktop::showAbout(const forms::AboutInfo& info) {
  QMessageBox box(QMessageBox::NoIcon, toQString(info.title), toQString(info.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  const QPixmap& icon = pictures_.pixmap(info.icon, box.devicePixelRatioF());
  if (!icon.isNull()) {
    box.setIconPixmap(icon);
    box.setWindowIcon(pictures_.icon(info.icon));
  }
  box.setDefaultButton(box.addButton("OK", QMessageBox::AcceptRole));
  // Blocks in an event loop of its own until the box is closed.
  box.exec();
}

}  // namespace trelvok::qt
