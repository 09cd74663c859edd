#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

#include "Environment.h"
#include "FreshTempFolder.h"

// A home folder and XDG folders of the test run's own, in a fresh private
// folder under the temporary folder, for this process and every program it
// starts (Qt, a window manager): nothing a user set for themselves changes
// the run, and the settings, caches and runtime files the run makes go with
// the folder at the end. The system-wide folders are the XDG defaults, so
// that what a desktop session adds to them does not reach the run either.
class ScratchHome {
 public:
  ScratchHome() {
    const std::array<std::pair<const char*, const char*>, 6> own = {
        {{"HOME", "home"},
         {"XDG_CONFIG_HOME", "config"},
         {"XDG_CACHE_HOME", "cache"},
         {"XDG_DATA_HOME", "data"},
         {"XDG_STATE_HOME", "state"},
         {"XDG_RUNTIME_DIR", "runtime"}}};
    for (const auto& [name, folder] : own) {
      std::filesystem::create_directory(root_ / folder);
      environment_.set(name, (root_ / folder).c_str());
    }
    // Qt and GLib accept only a runtime folder that no one else may enter.
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    environment_.set("XDG_CONFIG_DIRS", "/etc/xdg");
    environment_.set("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  }

  // A forked child that ends through here leaves the folder to its parent.
  ~ScratchHome() {
    if (::getpid() != owner_) return;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

 private:
  std::filesystem::path root_ = freshTempFolder("trelvok-home");
  pid_t owner_ = ::getpid();
  // The variables set above; put back as the run ends.
  Environment environment_;
};
