/*
 * Carries text between forms::Text and Qt's clipboard as UTF-8; both directions need a running
 * QGuiApplication.
 */
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace trelvok::qt {

forms::Text QtClipboard::text() const {
  return forms::Text::fromUtf8(QGuiApplication::clipboard()->text().toStdString());
}

void QtClipboard::setText(const forms::Text& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text.toUtf8()));
}

}  // namespace trelvok::qt
