#include <cstdio>

int main() {
  std::puts("Trelvok Zafrine: the forms run time is built; there is no game window to start yet.");
  return 0;
}
