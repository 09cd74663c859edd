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
// a thread of its own while this one waits. The thread is stuck inside the
// load, so the process ends here, with no destructor to remove the test's
// `folder`: it is removed first.
inline void loadReturns(const std::function<void()>& load, const std::filesystem::path& folder) {
  auto running = std::async(std::launch::async, load);
  if (running.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the load did not return";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::_Exit(1);
  }
  running.get();
}
