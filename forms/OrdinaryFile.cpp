#include "forms/OrdinaryFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "forms/FileDescriptor.h"

#ifdef TRELVOK_ORDINARY_FILE_SEAM
#include "forms/OrdinaryFileSeam.h"
#endif

namespace forms {

#ifdef TRELVOK_ORDINARY_FILE_SEAM
namespace {

std::function<void(const std::filesystem::path&)>& betweenCheckAndOpen() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

}  // namespace

void setBetweenCheckAndOpen(std::function<void(const std::filesystem::path&)> hook) {
  betweenCheckAndOpen() = std::move(hook);
}
#endif

namespace {

bool ordinaryWithin(const struct stat& st, std::uintmax_t largest) {
  return S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= largest;
}

}  // namespace

OrdinaryFileRead readOrdinaryFile(const std::filesystem::path& file, std::uintmax_t largest) {
  OrdinaryFileRead result;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // Only a file that is not there at all is a missing file; a link that
    // leads nowhere or a folder we may not search is a file we cannot read.
    struct stat link {};
    const bool nothingThere = (errno == ENOENT || errno == ENOTDIR) &&
                              ::lstat(file.c_str(), &link) != 0 &&
                              (errno == ENOENT || errno == ENOTDIR);
    result.outcome =
        nothingThere ? OrdinaryFileRead::Outcome::Missing : OrdinaryFileRead::Outcome::Unreadable;
    return result;
  }
  result.outcome = OrdinaryFileRead::Outcome::Unreadable;
  if (!ordinaryWithin(st, largest)) return result;
#ifdef TRELVOK_ORDINARY_FILE_SEAM
  if (const auto& hook = betweenCheckAndOpen()) hook(file);
#endif
  FileDescriptor fd(openRetrying(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !ordinaryWithin(st, largest)) return result;

  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[4096];
  for (;;) {
    // One byte past the bound is enough to know the file grew too large.
    const auto want = static_cast<std::size_t>(
        std::min<std::uintmax_t>(sizeof buffer - 1, largest - bytes.size()) + 1);
    const ssize_t n = ::read(fd.get(), buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.bytes = std::move(bytes);
      return result;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
    if (bytes.size() > largest) return result;  // grew while we read it
  }
  result.outcome = OrdinaryFileRead::Outcome::Read;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace forms
