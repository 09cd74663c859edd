#include "board/ConfFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "forms/Variant.h"

namespace trelvok {
namespace {

// A file descriptor that is closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close itself reported an error.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A fresh file next to the target, created so that nobody else's file is
// ever reused; the process umask gives its permissions.
Fd createTemporary(const std::filesystem::path& target, std::filesystem::path& created) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target;
    candidate += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = openRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      created = candidate;
      return Fd(fd);
    }
    if (errno != EEXIST) break;
  }
  return Fd();
}

// A symbolic link is followed, so the file it names is replaced, not the link.
std::filesystem::path resolveTarget(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(file, ec)) return file;
  std::filesystem::path real = std::filesystem::canonical(file, ec);
  return ec ? file : real;
}

void syncFolder(const std::filesystem::path& folder) {
  Fd dir(openRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.valid()) ::fsync(dir.get());  // makes the rename durable; best effort
}

bool lineIs(const Variant& line, const char* text) {
  return line.text() == Text(text);
}

}  // namespace

std::string confFileBytes(std::span<const Text> lines) {
  std::string bytes;
  for (const Text& line : lines) {
    bytes += line.bytes();
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<Text> splitConfLines(std::string_view bytes) {
  std::vector<Text> lines;
  std::string current;
  std::size_t i = 0;
  while (i < bytes.size()) {
    char c = bytes[i++];
    if (c != '\r') {
      current += c;
      continue;
    }
    if (i < bytes.size() && bytes[i] == '\n') ++i;
    lines.push_back(Text::fromCp1252(std::move(current)));
    current.clear();
  }
  if (!current.empty()) lines.push_back(Text::fromCp1252(std::move(current)));
  return lines;
}

ConfRead readConfFile(const std::filesystem::path& file) {
  ConfRead result;
  Fd fd(openRetrying(file.c_str(), O_RDONLY));
  if (!fd.valid()) return result;  // CannotOpen
  std::string bytes;
  char buffer[4096];
  result.outcome = ConfRead::Outcome::Read;
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.outcome = ConfRead::Outcome::FailedAfterOpen;  // a folder, an I/O error
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  result.lines = splitConfLines(bytes);
  return result;
}

bool writeConfLines(const std::filesystem::path& file, std::span<const Text> lines) {
  std::error_code ec;
  std::filesystem::path target = resolveTarget(file);
  std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
  }

  // A file that we may not write (read-only) stays as it is, as it would
  // when opened for writing in place; otherwise its permissions carry over.
  mode_t keepMode = 0;
  bool hadFile = false;
  {
    Fd old(openRetrying(target.c_str(), O_WRONLY | O_NONBLOCK));
    if (old.valid()) {
      struct stat st {};
      if (::fstat(old.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
      keepMode = st.st_mode & 07777;
      hadFile = true;
    } else if (errno != ENOENT) {
      return false;
    }
  }

  std::filesystem::path temporary;
  Fd out = createTemporary(target, temporary);
  if (!out.valid()) return false;
  bool ok = writeAll(out.get(), confFileBytes(lines));
  if (ok && hadFile) ok = ::fchmod(out.get(), keepMode) == 0;
  ok = ok && ::fsync(out.get()) == 0;
  ok = out.close() && ok;
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

Text confLine(const std::vector<Text>& lines, std::size_t number) {
  return number < lines.size() ? lines[number] : Text();
}

void distributeConfLines(basVariables& v, const std::vector<Text>& lines) {
  v.FondoJuego = confLine(lines, 0);
  v.CarpetaFondo = confLine(lines, 1);
  for (std::size_t i = 2; i <= 13; ++i)
    v.ConfLinea[i] = confLine(lines, i);
  v.NombreSolo = confLine(lines, 14);
  v.ConfLinea[15] = confLine(lines, 15);
}

void readStyleLine(basVariables& v) {
  int style = 0;
  for (int s : {1, 2, 3}) {
    if (lineIs(v.ConfLinea[2], std::to_string(s).c_str())) style = s;
  }
  v.EstiloDiseno = style;
}

void readFlagLines(basVariables& v) {
  struct FlagLine {
    std::size_t line;
    Variant& flag;
  };
  const FlagLine flags[] = {{3, v.LetraOpaca}, {4, v.LetraBlanca},   {5, v.LineaBlanca},
                            {6, v.TamanoReal}, {7, v.Sonidos},       {8, v.FraseAuto},
                            {9, v.Animacion},  {11, v.SistemaPuntos}};
  for (const FlagLine& f : flags) {
    if (lineIs(v.ConfLinea[f.line], "1")) f.flag = true;
  }
  if (lineIs(v.ConfLinea[12], "1")) v.Supervivencia = true;
  if (lineIs(v.ConfLinea[13], "1")) {
    v.Contratiempo = 1;
  } else if (lineIs(v.ConfLinea[13], "2")) {
    v.Contratiempo = 2;
  }
}

void readMenuAndThemeLines(basVariables& v) {
  if (lineIs(v.ConfLinea[15], "1")) v.OcultarMenus = true;
  double theme = forms::leadingNumber(v.ConfLinea[10].text());
  if (theme >= 0 && theme <= v.TotalTemas) {
    // A fraction from a hand-edited line stays a fraction.
    if (theme == static_cast<double>(static_cast<int>(theme))) {
      v.NumTema = static_cast<int>(theme);
    } else {
      v.NumTema = theme;
    }
  }
}

}  // namespace trelvok
