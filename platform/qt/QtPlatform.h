#pragma once

#include <memory>

#include "forms/App.h"
#include "forms/Random.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/MessageBoxes.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/QuitSignals.h"

class QApplication;
class QEventLoop;

namespace trelvok::qt {

class Renderer;

// The Qt side of the program: the application object, the message boxes,
// the desktop services, the clock, and the renderer that shows the windows
// of an App and feeds it input and timer ticks.
//
//   trelvok::qt::QtPlatform platform(argc, argv);
//   forms::App app({&platform.messages(), sound, &platform.desktop(), nullptr,
//                   &platform.clock(), resources, &platform.clipboard(),
//                   &platform.pictures()});
//   platform.attach(app);
//   app.dispatch([&] { firstForm.show(); });
//   return platform.exec();
class QtPlatform {
 public:
  // Creates the QApplication unless one exists already.
  QtPlatform(int& argc, char** argv);
  ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  forms::MessageBoxes& messages() { return messages_; }
  forms::Desktop& desktop() { return desktop_; }
  forms::Clock& clock() { return clock_; }
  forms::Clipboard& clipboard() { return clipboard_; }
  // Decodes the pictures that files give, and keeps them for drawing.
  PictureCache& pictures() { return pictures_; }

  // Becomes the app's observer and tells it the screen size in twips. From
  // then on SIGINT, SIGTERM and SIGHUP end the app as its own end() does.
  void attach(forms::App& app);
  Renderer* renderer() const { return renderer_.get(); }
  // Runs the event loop until the program ends.
  int exec();

 private:
  std::unique_ptr<QApplication> ownApp_;
  QtMessageBoxes messages_;
  PictureCache pictures_;
  QtDesktop desktop_{pictures_};
  forms::SteadyClock clock_;
  QtClipboard clipboard_;
  std::unique_ptr<Renderer> renderer_;
  forms::App* app_ = nullptr;
  QEventLoop* loop_ = nullptr;                // while exec() runs
  std::unique_ptr<QuitSignals> quitSignals_;  // needs the QApplication

  void endBySignal();
};

}  // namespace trelvok::qt
