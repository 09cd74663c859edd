#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

// A new folder in `parent` that only this user may enter, named from `stem`
// and a part no other folder has.
inline std::filesystem::path freshFolderIn(const std::filesystem::path& parent,
                                           const std::string& stem) {
  std::string pattern = (parent / (stem + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  }
  return pattern;
}

// A new folder under the temporary folder, as freshFolderIn makes them.
inline std::filesystem::path freshTempFolder(const std::string& stem) {
  return freshFolderIn(std::filesystem::temp_directory_path(), stem);
}
