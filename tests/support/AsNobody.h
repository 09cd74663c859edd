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
#include <string>
#include <vector>

namespace as_nobody {

// The child's report: four fields for each failure or skip (kind, file,
// line, message) and "end" once its test has run, each ended by a NUL.
inline std::string runAndReport(uid_t uid, gid_t gid, const std::filesystem::path& folder,
                                const std::function<void()>& test) {
  std::string report;
  auto add = [&](const char* kind, const char* file, int line, const std::string& message) {
    for (const std::string& field :
         {std::string(kind), std::string(file ? file : ""), std::to_string(line), message})
      report.append(field).push_back('\0');
  };
  if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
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

// Runs `test` in a forked child that has given up root for the user nobody,
// whom permission bits bind. `folder` and all in it are given to nobody
// first; its parents must let every user through. What the child's
// assertions raise would stay in the child: it comes back through a pipe
// and is raised here, at the same place, and the child ends without
// returning to the test runner. Skips where the child cannot become nobody
// or reach the folder.
inline void runAsNobody(const std::filesystem::path& folder, const std::function<void()>& test) {
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  // Where nobody is no user of its own (a user namespace that maps only
  // root), the folder cannot be given to it.
  std::vector<std::filesystem::path> given = {folder};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    given.push_back(entry.path());
  for (const std::filesystem::path& p : given) {
    if (::lchown(p.c_str(), uid, gid) != 0) {
      GTEST_SKIP() << "cannot give " << p << " to nobody: " << std::strerror(errno);
    }
  }

  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ends[0]);
    const std::string report = as_nobody::runAndReport(uid, gid, folder, test);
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
