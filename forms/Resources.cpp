/*
 * Scans the table from the start, so the first entry matching both id and type wins over later
 * duplicates.
 */
#include "forms/Resources.h"

namespace forms {

std::optional<std::span<const std::uint8_t>> findResource(std::span<const ResourceEntry> table,
                                                          std::string_view type, int id) {
  for (const ResourceEntry& e : table) {
    if (e.id == id && e.type == type) return e.bytes;
  }
  return std::nullopt;
}

}  // namespace forms
