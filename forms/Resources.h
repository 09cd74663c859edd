#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

// One resource compiled into the program (see cmake/EmbedResources.cmake).
struct ResourceEntry {
  std::string_view type;
  int id;
  std::span<const std::uint8_t> bytes;
};

// Finds a resource by type and id in a table of embedded resources.
std::optional<std::span<const std::uint8_t>> findResource(std::span<const ResourceEntry> table,
                                                          std::string_view type, int id);

}  // namespace forms
