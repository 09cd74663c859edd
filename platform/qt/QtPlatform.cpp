#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>

#include "platform/qt/Convert.h"
#include "platform/qt/Renderer.h"

namespace trelvok::qt {

QtPlatform::QtPlatform(int& argc, char** argv) {
  if (!QApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
  // Windows come and go (the splash hands over to the menu); only the end of
  // the program ends the event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutions();
  quitSignals_ = std::make_unique<QuitSignals>([this] { endBySignal(); });
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::attach(forms::App& app) {
  app_ = &app;
  pictures_.setResources(app.services().resources);
  renderer_.reset();
  renderer_ = std::make_unique<Renderer>(app, pictures_, [this] {
    if (loop_) loop_->exit(0);
  });
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QSize size = screen->geometry().size();
    app.setScreenSize(toTwips(size.width()), toTwips(size.height()));
  }
}

// A signal ends the program at any moment, also inside a handler's modal
// box: every window closes without Unload, nothing is saved or asked.
void QtPlatform::endBySignal() {
  if (app_ && !app_->ended()) app_->dispatch([this] { app_->end(); });
  if (loop_) loop_->exit(0);
}

// A loop of our own rather than QApplication::exec(): ending it leaves no
// quit request behind that would cut short a later modal loop.
int QtPlatform::exec() {
  if (!app_ || app_->ended()) return 0;
  QEventLoop loop;
  loop_ = &loop;
  int result = loop.exec();
  loop_ = nullptr;
  return result;
}

}  // namespace trelvok::qt
