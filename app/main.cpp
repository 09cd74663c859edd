#include <QGuiApplication>

#include "app/Program.h"
#include "trelvok/BuildInfo.h"

int main(int argc, char** argv) {
  // Lets the desktop match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(trelvok::build::kDesktopId);
  trelvok::Program program(argc, argv);
  program.start();
  return program.exec();
}
