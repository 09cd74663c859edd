#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>

namespace trelvok::qt {

// The most memory that Qt's readers may allocate for one picture (JPEG and
// BMP, which may need the whole picture to cut a part of it).
inline constexpr int kDecodeLimitMb = 256;

// A picture file's bytes (PNG, JPEG or BMP) decoded at `size`, smaller
// than or equal to its own (an invalid size for its own), or, for a valid
// `clip`, that part of it at its own size. A null image for a picture that does not decode, or
// whose decoding would cost more than its bounds allow.
QImage decodePicture(std::span<const std::uint8_t> bytes, QSize size, QRect clip = {});

}  // namespace trelvok::qt
