#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// What a settings path can be on Linux besides an ordinary file, each made
// in the file's place (its folder exists).
struct HostileFile {
  const char* name;
  std::function<void(const std::filesystem::path& file)> make;
  bool saveWrites;                // an ordinary file, or a link to where one may be
  bool needsPermissions = false;  // root reads past permission bits
};

inline void PrintTo(const HostileFile& file, std::ostream* os) {
  *os << file.name;
}

inline std::vector<HostileFile> hostileFiles() {
  namespace fs = std::filesystem;
  return {
      {"Pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, false},
      {"LinkToADevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
      {"Oversized",
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary) << std::string((1u << 20) + 1, '1');
       },
       true},
      {"Folder", [](const fs::path& f) { fs::create_directory(f); }, false},
      {"DanglingLink", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); },
       true},
      {"LinkToItself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, false},
      {"NoReadPermission",
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary) << "\r\n\r\n";
         fs::permissions(f, fs::perms::owner_write);
       },
       true, true},
  };
}

// What lies at a path, to tell whether anything changed it: its kind, where
// it links to, and an ordinary file's bytes.
inline std::string describePlace(const std::filesystem::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(p).string();
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (!S_ISREG(st.st_mode)) return "other";
  std::ifstream in(p, std::ios::binary);
  return "file " + std::string(std::istreambuf_iterator<char>(in), {});
}

// A load that blocks fails the test instead of hanging it: the load runs on
// a thread of its own while this one waits.
inline void loadReturns(const std::function<void()>& load) {
  auto running = std::async(std::launch::async, load);
  if (running.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the load did not return";
    std::_Exit(1);  // the thread is stuck inside the load
  }
  running.get();
}
