#pragma once

#include <sys/types.h>

#include <string>

// A private X display for one test run: Xvfb on a display number that it
// picks itself, and the openbox window manager on it. Both are stopped when
// the object goes (and die with the test process if it crashes).
class X11Session {
 public:
  X11Session();
  ~X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;

  // False with `error()` saying why when either could not be started.
  bool ready() const { return ready_; }
  const std::string& error() const { return error_; }
  const std::string& display() const { return display_; }

 private:
  bool startServer();
  bool startWindowManager();

  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string display_;
  std::string error_;
  bool ready_ = false;
};
