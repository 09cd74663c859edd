#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPixmap>
#include <QUrl>

#include "platform/qt/Convert.h"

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
  QUrl address(toQString(url), QUrl::StrictMode);
  return address.isValid() && QDesktopServices::openUrl(address);
}

void QtDesktop::showAbout(const forms::AboutInfo& info) {
  QMessageBox box(QMessageBox::NoIcon, toQString(info.title), toQString(info.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  QPixmap icon;
  auto bytes = info.icon.bytes();
  if (!bytes.empty() && icon.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) {
    box.setIconPixmap(icon);
    box.setWindowIcon(icon);
  }
  box.setDefaultButton(box.addButton("OK", QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace trelvok::qt
