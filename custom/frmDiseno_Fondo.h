#pragma once

#include <filesystem>

namespace trelvok {

// The top of the file system, where the picture browser goes only when
// neither the saved folder nor the starting folder can be opened, and the
// separator between a folder and a name.
inline constexpr const char* kCarpetaRaiz = "/";
inline constexpr char kSeparador = std::filesystem::path::preferred_separator;

// The address bar's two pictures: go to the typed folder, read it again.
inline constexpr int kPictureGo = 211;
inline constexpr int kPictureRefresh = 212;

}  // namespace trelvok
