#include "app/Program.h"

int main(int argc, char** argv) {
  trelvok::Program program(argc, argv);
  program.start();
  return program.exec();
}
