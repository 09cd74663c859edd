#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace forms {

// A loaded picture: its encoded bytes (PNG, JPEG or BMP) and its size in
// pixels. The platform decodes the bytes when it draws. Copies share the
// data; two pictures are equal when they are the same load.
class Picture {
 public:
  Picture() = default;

  bool empty() const { return !data_; }
  int widthPixels() const { return data_ ? data_->width : 0; }
  int heightPixels() const { return data_ ? data_->height : 0; }
  std::span<const std::uint8_t> bytes() const {
    return data_ ? std::span<const std::uint8_t>(data_->bytes) : std::span<const std::uint8_t>();
  }
  const void* identity() const { return data_.get(); }
  // Whether another copy of this load than this one exists: a cache that
  // holds the only copy holds a picture nobody can draw any more.
  bool heldElsewhere() const { return data_.use_count() > 1; }

  // Reads the size from the image header; an unknown or broken image gives
  // an empty picture.
  static Picture fromBytes(std::vector<std::uint8_t> bytes);

  friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
  };
  std::shared_ptr<const Data> data_;
};

// The largest picture file read: a 16-bit photo's PNG barely compresses
// (a 24-megapixel one takes 80 to 150 MB), a phone's 200-megapixel JPEG
// takes 60 to 100 MB.
inline constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t{256} << 20;

// Loads a picture from a file. An empty path gives no picture; a file that
// cannot be read or is not a picture throws forms::Failure.
Picture loadPicture(const std::filesystem::path& path);

}  // namespace forms
