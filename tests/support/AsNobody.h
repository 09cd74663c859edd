#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FreshTempFolder.h"

namespace as_nobody {

struct User {
  uid_t uid;
  gid_t gid;
};

inline std::optional<User> user() {
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  return User{nobody->pw_uid, nobody->pw_gid};
}

// Gives up root, its groups too, for good.
inline bool become(const User& nobody) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(nobody.gid) == 0 && ::setuid(nobody.uid) == 0;
}

// Whether nobody may enter `folder`, and so pass through every folder above
// it: asked of a child that has become nobody.
inline bool canEnter(const User& nobody, const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(become(nobody) && ::access(folder.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The child's report: four fields for each failure or skip (kind, file,
// line, message) and "end" once its test has run, each ended by a NUL.
inline std::string runAndReport(const User& nobody, const std::filesystem::path& folder,
                                const std::function<void()>& test) {
  std::string report;
  auto add = [&](const char* kind, const char* file, int line, const std::string& message) {
    for (const std::string& field :
         {std::string(kind), std::string(file ? file : ""), std::to_string(line), message})
      report.append(field).push_back('\0');
  };
  if (!become(nobody)) {
    add("skip", nullptr, 0, std::string("cannot become nobody: ") + std::strerror(errno));
  } else if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    add("skip", nullptr, 0,
        "nobody cannot reach " + folder.string() + ": it and its parents must let every user in");
  } else {
    testing::TestPartResultArray results;
    {
      testing::ScopedFakeTestPartResultReporter intercept(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
      // Whatever the test throws ends here too: unwound into the test
      // runner, the child would go on running the suite as nobody.
      try {
        test();
      } catch (const std::exception& e) {
        add("failure", __FILE__, __LINE__, std::string("threw: ") + e.what());
      } catch (...) {
        add("failure", __FILE__, __LINE__, "threw something that is no exception");
      }
    }
    for (int i = 0; i < results.size(); ++i) {
      const testing::TestPartResult& r = results.GetTestPartResult(i);
      add(r.skipped() ? "skip" : "failure", r.file_name(), r.line_number(), r.message());
    }
  }
  report.append("end").push_back('\0');
  return report;
}

inline std::vector<std::string> readFields(int fd) {
  std::vector<std::string> fields(1);
  char c = 0;
  for (ssize_t n; (n = ::read(fd, &c, 1)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    if (c == '\0') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  fields.pop_back();  // what followed the last NUL
  return fields;
}

}  // namespace as_nobody

// A fresh folder for runAsNobody, for a test run as root: under the
// temporary folder where nobody may pass through to it, else under /tmp,
// which every user may enter (a temporary folder inside a home that only its
// owner may enter is out of nobody's reach).
inline std::filesystem::path freshFolderNobodyCanReach(const std::string& stem) {
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  const std::optional<as_nobody::User> nobody = as_nobody::user();
  if (!nobody || as_nobody::canEnter(*nobody, temp)) return freshFolderIn(temp, stem);
  return freshFolderIn("/tmp", stem);
}

// Runs `test` in a forked child that has given up root for the user nobody,
// whom permission bits bind. `folder` and all in it are given to nobody
// first; its parents must let every user through (freshFolderNobodyCanReach
// makes such a folder). What the child's
// assertions raise would stay in the child: it comes back through a pipe
// and is raised here, at the same place, and the child ends without
// returning to the test runner. Skips where the child cannot become nobody
// or reach the folder.
inline void runAsNobody(const std::filesystem::path& folder, const std::function<void()>& test) {
  const std::optional<as_nobody::User> nobody = as_nobody::user();
  if (!nobody) GTEST_SKIP() << "there is no user nobody";
  // Where nobody is no user of its own (a user namespace that maps only
  // root), the folder cannot be given to it.
  std::vector<std::filesystem::path> given = {folder};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    given.push_back(entry.path());
  for (const std::filesystem::path& p : given) {
    if (::lchown(p.c_str(), nobody->uid, nobody->gid) != 0) {
      GTEST_SKIP() << "cannot give " << p << " to nobody: " << std::strerror(errno);
    }
  }

  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ends[0]);
    const std::string report = as_nobody::runAndReport(*nobody, folder, test);
    for (std::size_t sent = 0; sent < report.size();) {
      const ssize_t n = ::write(ends[1], report.data() + sent, report.size() - sent);
      if (n <= 0) ::_exit(1);
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  const std::vector<std::string> fields = as_nobody::readFields(ends[0]);
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  if (fields.empty() || fields.back() != "end") {
    FAIL() << "the test as nobody ended its process before its end (wait status " << status << ")";
  }
  std::string skipped;
  for (std::size_t i = 0; i + 4 <= fields.size(); i += 4) {
    const char* file = fields[i + 1].empty() ? nullptr : fields[i + 1].c_str();
    if (fields[i] == "skip") {
      skipped = fields[i + 3];
    } else {
      ADD_FAILURE_AT(file, std::stoi(fields[i + 2])) << "as nobody: " << fields[i + 3];
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}
