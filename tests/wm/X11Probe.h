#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// What the X server and the window manager say about windows, read with
// xprop as any desktop tool would read it.
namespace x11probe {

inline std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p))
      out += buffer;
    ::pclose(p);
  }
  return out;
}

// The window ids after "window id #" in xprop's answer, in order.
inline std::vector<unsigned long> windowIds(const std::string& answer) {
  std::vector<unsigned long> ids;
  auto at = answer.find('#');
  if (at == std::string::npos) return ids;
  const char* p = answer.c_str() + at + 1;
  char* end = nullptr;
  for (unsigned long id = std::strtoul(p, &end, 16); end != p; id = std::strtoul(p, &end, 16)) {
    ids.push_back(id);
    p = end;
    while (*p == ',' || *p == ' ')
      ++p;
  }
  return ids;
}

// A window-valued property of the root window.
inline std::vector<unsigned long> rootWindows(const std::string& property) {
  return windowIds(run("xprop -root " + property));
}

// The managed windows from bottom to top, as the window manager stacks them.
inline std::vector<unsigned long> stacking() {
  return rootWindows("_NET_CLIENT_LIST_STACKING");
}

inline unsigned long activeWindow() {
  auto ids = rootWindows("_NET_ACTIVE_WINDOW");
  return ids.empty() ? 0 : ids.front();
}

// The window this one is a transient of, or 0.
inline unsigned long transientFor(unsigned long window) {
  auto ids = windowIds(run("xprop -id " + std::to_string(window) + " WM_TRANSIENT_FOR"));
  return ids.empty() ? 0 : ids.front();
}

// A real click of the first button at a screen point. The server takes
// the move and the click in order; waiting for the move ("--sync") would
// wait for ever when the pointer is there already.
inline void click(int x, int y) {
  run("xdotool mousemove 0 0 sleep 0.05 mousemove " + std::to_string(x) + " " + std::to_string(y) +
      " sleep 0.05 click 1");
}

}  // namespace x11probe
