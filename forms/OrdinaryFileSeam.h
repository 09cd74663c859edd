#pragma once

#include <filesystem>
#include <functional>

namespace forms {

// Only in the tests' build of OrdinaryFile.cpp (TRELVOK_ORDINARY_FILE_SEAM):
// called with the path after its check and before its open, to change what
// lies there at that moment. An empty function removes it.
void setBetweenCheckAndOpen(std::function<void(const std::filesystem::path&)> hook);

}  // namespace forms
