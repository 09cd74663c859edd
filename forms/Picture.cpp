#include "forms/Picture.h"

#include <limits>
#include <optional>
#include <utility>

#include "forms/DecodeCost.h"
#include "forms/Failure.h"
#include "forms/OrdinaryFile.h"

namespace forms {
namespace {

struct Size {
  int width, height;
};

std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         p[3];
}
std::int32_t le32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                   (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}

std::optional<Size> pngSize(std::span<const std::uint8_t> b) {
  if (b.size() < 24 || !isPng(b)) return std::nullopt;
  return Size{static_cast<int>(be32(&b[16])), static_cast<int>(be32(&b[20]))};
}

std::optional<Size> bmpSize(std::span<const std::uint8_t> b) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  std::int32_t w = le32(&b[18]), h = le32(&b[22]);
  // A negative height is a picture stored top down; the most negative one
  // has no positive counterpart.
  if (h == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  if (h < 0) h = -h;
  return Size{w, h};
}

std::optional<Size> jpegSize(std::span<const std::uint8_t> b) {
  const JpegHeader header = readJpegHeader(b);
  if (!header.hasFrame()) return std::nullopt;
  return Size{header.width, header.height};
}

}  // namespace

Picture Picture::fromBytes(std::vector<std::uint8_t> bytes) {
  std::span<const std::uint8_t> b(bytes);
  std::optional<Size> size = pngSize(b);
  if (!size) size = jpegSize(b);
  if (!size) size = bmpSize(b);
  // A PNG dimension with its top bit set turned negative in the cast and is refused here.
  if (!size || size->width <= 0 || size->height <= 0) return {};
  auto data = std::make_shared<Data>();
  data->width = size->width;
  data->height = size->height;
  data->bytes = std::move(bytes);
  Picture p;
  p.data_ = std::move(data);
  return p;
}

Picture loadPicture(const std::filesystem::path& path) {
  if (path.empty()) return {};
  // Only an ordinary file of picture size is read: a path from a hand-edited
  // setting may name a device or a pipe that never ends.
  OrdinaryFileRead read = readOrdinaryFile(path, kLargestPictureFile);
  if (read.outcome != OrdinaryFileRead::Outcome::Read) {
    throw Failure("No se puede abrir la imagen: " + path.string());
  }
  Picture p = Picture::fromBytes(std::move(read.bytes));
  if (p.empty()) throw Failure("Imagen no válida: " + path.string());
  return p;
}

}  // namespace forms
