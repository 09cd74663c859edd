#include "board/ConfFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

#include "forms/FileDescriptor.h"
#include "forms/Variant.h"

namespace trelvok {
namespace {

using Fd = forms::FileDescriptor;
using forms::openRetrying;

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The start of the names of our temporary files next to the target; the
// process id and a counter follow.
std::string temporaryPrefix(const std::filesystem::path& target) {
  return target.filename().string() + ".tmp-";
}

// A name for a temporary file next to the target that no file has yet,
// given to `make` (which fails with EEXIST when one has); false when none
// could be made.
bool nameTemporary(const std::filesystem::path& target, std::filesystem::path& named,
                   const std::function<bool(const char*)>& make) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target.parent_path();
    candidate /=
        temporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    if (make(candidate.c_str())) {
      named = candidate;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

// A fresh named file next to the target, created so that nobody else's
// file is ever reused; the process umask gives its permissions.
Fd createTemporary(const std::filesystem::path& target, std::filesystem::path& created) {
  int fd = -1;
  nameTemporary(target, created, [&fd](const char* name) {
    fd = openRetrying(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    return fd >= 0;
  });
  return Fd(fd);
}

// A file without a name in the target's folder, where the file system has
// them: a save killed while writing it leaves nothing behind.
Fd unnamedTemporary(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  return Fd(openRetrying(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY, 0666));
}

// Gives an unnamed file a temporary name, just before it is renamed over
// the target.
bool linkTemporary(int fd, const std::filesystem::path& target, std::filesystem::path& named) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return nameTemporary(target, named, [&self](const char* name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
  });
}

// A save killed before its rename leaves its temporary file behind. Each
// save removes those of processes that are gone, and any old enough that
// no save can still be writing it (the process id may have been reused).
void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = temporaryPrefix(target);
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str() || *end != '-' || pid <= 0) continue;  // not one of ours
    std::error_code timeError;
    const auto written = std::filesystem::last_write_time(entry.path(), timeError);
    const bool old = !timeError && now - written > std::chrono::minutes(1);
    const bool gone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (gone || old || pid == ::getpid()) ::unlink(entry.path().c_str());
  }
}

// A symbolic link is followed, also one whose file is missing, so the file
// it names is written, not the link replaced.
std::filesystem::path resolveTarget(const std::filesystem::path& file) {
  std::filesystem::path p = file;
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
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
    // A CR inside a value (a folder's name may hold one) would end the line
    // early and move every later setting down a line, so it is left out.
    std::ranges::copy_if(line.bytes(), std::back_inserter(bytes), [](char c) { return c != '\r'; });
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
  forms::OrdinaryFileRead read = forms::readOrdinaryFile(file, kConfFileLargest);
  return {read.outcome, splitConfLines(read.chars())};
}

bool writeConfLines(const std::filesystem::path& file, std::span<const Text> lines) {
  if (!file.has_filename()) return false;  // no place for the file is known
  std::error_code ec;
  std::filesystem::path target = resolveTarget(file);
  std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
  }

  // A file that we may not write (read-only) stays as it is, as it would
  // when opened for writing in place; otherwise its permissions carry over.
  // Something other than an ordinary file in its place (a pipe, a device)
  // is left alone, and not even opened.
  mode_t keepMode = 0;
  bool hadFile = false;
  {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    Fd old(openRetrying(target.c_str(), O_WRONLY | O_NONBLOCK));
    if (old.valid()) {
      if (::fstat(old.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
      keepMode = st.st_mode & 07777;
      hadFile = true;
    } else if (errno != ENOENT) {
      return false;
    }
  }

  removeStaleTemporaries(target);
  const std::string bytes = confFileBytes(lines);
  auto fill = [&](int fd) {
    bool written = writeAll(fd, bytes);
    if (written && hadFile) written = ::fchmod(fd, keepMode) == 0;
    return written && ::fsync(fd) == 0;
  };
  std::filesystem::path temporary;
  bool ok = false;
  if (Fd unnamed = unnamedTemporary(target); unnamed.valid()) {
    ok = fill(unnamed.get()) && linkTemporary(unnamed.get(), target, temporary);
    ok = unnamed.close() && ok;
  }
  if (!ok) {
    // No unnamed files on this file system, or no way to name one: a named
    // temporary from the start, which the next save removes if need be.
    if (!temporary.empty()) ::unlink(temporary.c_str());
    Fd out = createTemporary(target, temporary);
    if (!out.valid()) return false;
    ok = fill(out.get());
    ok = out.close() && ok;
  }
  if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool confLineHolds(const Text& text) {
  return std::ranges::none_of(text.bytes(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
  });
}

Text confLine(const std::vector<Text>& lines, std::size_t number) {
  return number < lines.size() ? lines[number] : Text();
}

void distributeConfLines(basVariables& v, const std::vector<Text>& lines) {
  v.FondoJuego = confLine(lines, conf_line::FondoJuego);
  v.CarpetaFondo = confLine(lines, conf_line::CarpetaFondo);
  for (std::size_t i = conf_line::EstiloDiseno; i <= conf_line::Contratiempo; ++i)
    v.ConfLinea[i] = confLine(lines, i);
  v.NombreSolo = confLine(lines, conf_line::NombreSolo);
  v.ConfLinea[conf_line::OcultarMenus] = confLine(lines, conf_line::OcultarMenus);
}

void readStyleLine(basVariables& v) {
  int style = 0;
  for (int s : {1, 2, 3}) {
    if (lineIs(v.ConfLinea[conf_line::EstiloDiseno], std::to_string(s).c_str())) style = s;
  }
  v.EstiloDiseno = style;
}

void readFlagLines(basVariables& v) {
  struct FlagLine {
    std::size_t line;
    Variant& flag;
  };
  const FlagLine flags[] = {
      {conf_line::LetraOpaca, v.LetraOpaca},   {conf_line::LetraBlanca, v.LetraBlanca},
      {conf_line::LineaBlanca, v.LineaBlanca}, {conf_line::TamanoReal, v.TamanoReal},
      {conf_line::Sonidos, v.Sonidos},         {conf_line::FraseAuto, v.FraseAuto},
      {conf_line::Animacion, v.Animacion},     {conf_line::SistemaPuntos, v.SistemaPuntos}};
  for (const FlagLine& f : flags) {
    if (lineIs(v.ConfLinea[f.line], "1")) f.flag = true;
  }
  if (lineIs(v.ConfLinea[conf_line::Supervivencia], "1")) v.Supervivencia = true;
  const Variant& countdown = v.ConfLinea[conf_line::Contratiempo];
  if (lineIs(countdown, "1")) {
    v.Contratiempo = 1;
  } else if (lineIs(countdown, "2")) {
    v.Contratiempo = 2;
  }
}

void readMenuAndThemeLines(basVariables& v) {
  if (lineIs(v.ConfLinea[conf_line::OcultarMenus], "1")) v.OcultarMenus = true;
  double theme = forms::leadingNumber(v.ConfLinea[conf_line::NumTema].text());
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
