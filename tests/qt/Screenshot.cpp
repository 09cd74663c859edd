// Saves a picture of the controls window as the offscreen platform draws
// it, to look at by eye:  qt_screenshot out.png
#include <QApplication>
#include <cstdio>

#include "ControlsForm.h"
#include "forms/App.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Renderer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  trelvok::qt::QtPlatform platform(argc, argv);
  forms::App app(forms::AppServices{
      &platform.messages(), nullptr, &platform.desktop(), nullptr, &platform.clock(), {}});
  ControlsForm form(app);
  platform.attach(app);
  app.dispatch([&] {
    form.show();
    form.txtName.setText("Señor");
    form.lstItems.setListIndex(1);
    form.chkToggle.setValue(1);
    form.dirTree.setPath("/usr");
  });
  QCoreApplication::processEvents();
  bool saved = platform.renderer()->windowOf(form)->grab().save(QString::fromLocal8Bit(argv[1]));
  return saved ? 0 : 1;
}
