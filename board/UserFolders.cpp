#include "board/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "forms/OrdinaryFile.h"

namespace trelvok {
namespace {

// A user-dirs.dirs file holds a dozen short lines.
constexpr std::uintmax_t kUserDirsLargest = 64u << 10;

std::filesystem::path absoluteOrNothing(const char* value) {
  if (!value || !*value) return {};
  std::filesystem::path p(value);
  return p.is_absolute() ? p : std::filesystem::path();
}

// The text between the quotes of a shell assignment, with the backslash
// escapes that xdg-user-dirs writes undone.
std::string quotedValue(std::string_view rest) {
  // Without an opening quote the result is empty; without a closing one the value runs to the end
  // of the line.
  std::string value;
  if (rest.empty() || rest.front() != '"') return value;
  for (std::size_t i = 1; i < rest.size() && rest[i] != '"'; ++i) {
    // Skipping the backslash copies the next character as it stands, so \" does not end the value.
    if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
    value += rest[i];
  }
  return value;
}

}  // namespace

std::filesystem::path homeFolder() {
  if (auto home = absoluteOrNothing(std::getenv("HOME")); !home.empty()) return home;
  // HOME unset, empty or relative: the user database knows, never the
  // working folder.
  if (const passwd* user = ::getpwuid(::getuid())) return absoluteOrNothing(user->pw_dir);
  return {};
}

std::filesystem::path configHome() {
  std::filesystem::path xdg = absoluteOrNothing(std::getenv("XDG_CONFIG_HOME"));
  if (!xdg.empty()) return xdg;
  std::filesystem::path home = homeFolder();
  // An empty home is passed on as it is, since joining ".config" to it would give a path relative
  // to the working folder.
  return home.empty() ? home : home / ".config";
}

std::filesystem::path picturesFolderIn(std::string_view file, const std::filesystem::path& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  // The last usable line wins; an unusable one leaves an earlier find in place.
  std::filesystem::path found;
  while (!file.empty()) {
    std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
      line.remove_prefix(1);
    if (!line.starts_with(key)) continue;
    std::string value = quotedValue(line.substr(key.size()));
    constexpr std::string_view homeVar = "$HOME";
    // The name must end here or at a slash, so "$HOMEX/a" is not taken for the home folder.
    if (value.starts_with(homeVar) &&
        (value.size() == homeVar.size() || value[homeVar.size()] == '/')) {
      if (home.empty()) continue;
      // Leading slashes go because joining an absolute path would replace home: "$HOME/Fotos"
      // leaves "/Fotos", then "Fotos".
      std::string below = value.substr(homeVar.size());
      found = below.find_first_not_of('/') == std::string::npos
                  ? home
                  : home / below.substr(below.find_first_not_of('/'));
    } else if (std::filesystem::path(value).is_absolute()) {
      found = value;
    }
  }
  return found;
}

std::filesystem::path picturesFolder() {
  const std::filesystem::path home = homeFolder();
  std::filesystem::path pictures;
  const std::filesystem::path config = configHome();
  const std::filesystem::path file =
      config.empty() ? std::filesystem::path() : config / "user-dirs.dirs";
  // Only a small ordinary file is read: a pipe in its place would block the
  // start of the game.
  if (!file.empty()) {
    if (auto read = forms::readOrdinaryFile(file, kUserDirsLargest);
        read.outcome == forms::OrdinaryFileRead::Outcome::Read) {
      pictures = picturesFolderIn(read.chars(), home);
    }
  }
  std::error_code ec;
  if (!pictures.empty() && std::filesystem::is_directory(pictures, ec)) return pictures;
  return home;
}

}  // namespace trelvok
