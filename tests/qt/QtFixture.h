#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <ostream>
#include <utility>

#include "ControlsForm.h"
#include "forms/App.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Keys.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"

QT_BEGIN_NAMESPACE
// How a failed test shows a Qt text: quoted, in UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// The controls window shown through the Qt platform, with helpers that send
// real Qt mouse and key events at twips positions of its client area.
struct QtFixture : testing::Test {
  int argc = 1;
  char name[8] = "qt";
  char* argv[2] = {name, nullptr};
  trelvok::qt::QtPlatform platform{argc, argv};
  forms::App app{forms::AppServices{&platform.messages(),
                                    nullptr,
                                    &platform.desktop(),
                                    nullptr,
                                    &platform.clock(),
                                    {},
                                    &platform.clipboard()}};
  ControlsForm form{app};

  void SetUp() override {
    platform.attach(app);
    app.dispatch([&] { form.show(); });
    QCoreApplication::processEvents();
    form.log.clear();
  }

  trelvok::qt::FormWindow& window() const { return *platform.renderer()->windowOf(form); }
  QWidget* client() const { return window().client(); }
  QImage grab() const { return client()->grab().toImage(); }
  static QPoint px(int x, int y) { return {trelvok::qt::toPx(x), trelvok::qt::toPx(y)}; }
  QRgb pixel(int x, int y) const { return grab().pixel(px(x, y)); }

  // The Qt widget under a client point, and the point in its coordinates.
  std::pair<QWidget*, QPoint> target(int x, int y) const {
    QPoint p = px(x, y);
    QWidget* w = client()->childAt(p);
    if (!w) w = client();
    return {w, w->mapFrom(client(), p)};
  }
  void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    auto [w, p] = target(x, y);
    QTest::mouseClick(w, button, {}, p);
  }
  // The pointer moves there with no button held.
  void move(int x, int y) {
    auto [w, p] = target(x, y);
    QMouseEvent moved(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &moved);
  }
  void doubleClick(int x, int y) {
    auto [w, p] = target(x, y);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
  }
  // Keys go where Qt's keyboard focus is, as the user's keys would.
  QWidget* keyTarget() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w : &window();
  }
  void typeNtilde() {
    QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_Ntilde, QString::fromUtf8("ñ"),
                        Qt::NoModifier);
  }
  void clearLog() { form.log.clear(); }
};
