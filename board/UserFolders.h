#pragma once

#include <filesystem>
#include <string_view>

namespace trelvok {

// The user's own folders, found as the desktop's conventions say. None of
// them ever depends on the folder the game was started from: an empty path
// means the folder cannot be known.

// $HOME, or the user database's home folder when HOME is unset, empty or
// relative.
std::filesystem::path homeFolder();

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored,
// as the XDG base directory rules say), else ~/.config.
std::filesystem::path configHome();

// The pictures folder that a user-dirs.dirs file (of xdg-user-dirs) names:
// "$HOME/..." or an absolute path; empty when the file names none.
std::filesystem::path picturesFolderIn(std::string_view userDirsFile,
                                       const std::filesystem::path& home);

// The user's pictures folder when it exists, else the home folder.
std::filesystem::path picturesFolder();

}  // namespace trelvok
