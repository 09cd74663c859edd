#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <span>

namespace trelvok::qt {

// A PNG decoded with libpng a row at a time, so that only what is drawn is
// kept: the whole picture averaged down to a smaller size, or a part of it
// at its own size. The chunks the game does not use (text, colour profiles,
// palettes of suggestions, Exif) are skipped unread, and libpng's own
// memory is bounded.
struct PngDecodeStats {
  std::size_t decoderPeakBytes = 0;  // the most libpng held at once
};

// libpng's rows, inflate state and chunks: rows of the widest picture take
// a megabyte.
inline constexpr std::size_t kMostPngDecoderBytes = std::size_t{16} << 20;

// The picture averaged over boxes of its pixels down to `size` (no larger
// than the picture in either direction; an invalid size for its own), or, for a valid `clip`, the
// pixels of that part at their own size. A null image for a file that does
// not decode, or a size or clip it does not cover.
QImage decodePng(std::span<const std::uint8_t> bytes, QSize size, QRect clip = {},
                 PngDecodeStats* stats = nullptr);

}  // namespace trelvok::qt
