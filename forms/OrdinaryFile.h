#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace forms {

// What reading a file from outside (settings, a picture, the user's folder
// list) gave.
struct OrdinaryFileRead {
  enum class Outcome {
    Read,        // the whole file, no larger than the bound
    Missing,     // nothing at the path (a link that leads nowhere is not missing)
    Unreadable,  // something is there, but not an ordinary file within the bound
                 // (a folder, a pipe, a device, a dangling link, no permission,
                 // too large, an I/O error)
  };
  Outcome outcome = Outcome::Missing;
  std::vector<std::uint8_t> bytes;  // the file; after an I/O error, what came before it

  std::string_view chars() const {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
};

// Reads an ordinary file of at most `largest` bytes. Nothing else at the
// path is opened, as opening a device can itself act on it. The open never
// waits and takes no controlling terminal, and what was opened is checked
// again, so a pipe or a device swapped in meanwhile is not read either; a
// file that grows is read no further than one byte past the bound.
OrdinaryFileRead readOrdinaryFile(const std::filesystem::path& file, std::uintmax_t largest);

}  // namespace forms
