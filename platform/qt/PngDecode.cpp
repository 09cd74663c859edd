#include "platform/qt/PngDecode.h"

#include <png.h>

#include <QSizeF>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "forms/Adam7.h"

namespace trelvok::qt {
namespace {

// libpng reports errors by a long jump: the functions that set its target
// hold no object with a destructor, and everything they fill is made
// before them.

struct Source {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

void readSource(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->size - source->at < length) png_error(png, "cut short");
  std::memcpy(out, source->data + source->at, length);
  source->at += length;
}

void fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

// libpng's memory, counted and bounded: each block starts with its size.
struct Heap {
  std::size_t held = 0, peak = 0;
};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp allocate(png_structp png, png_alloc_size_t length) {
  auto* heap = static_cast<Heap*>(png_get_mem_ptr(png));
  if (length > kMostPngDecoderBytes - heap->held) return nullptr;
  auto* block = static_cast<std::byte*>(std::malloc(length + kBlockHeader));
  if (!block) return nullptr;
  std::memcpy(block, &length, sizeof length);
  heap->held += length;
  heap->peak = std::max(heap->peak, heap->held);
  return block + kBlockHeader;
}

void release(png_structp png, png_voidp pointer) {
  if (!pointer) return;
  auto* heap = static_cast<Heap*>(png_get_mem_ptr(png));
  std::byte* block = static_cast<std::byte*>(pointer) - kBlockHeader;
  png_alloc_size_t length;
  std::memcpy(&length, block, sizeof length);
  heap->held -= length;
  std::free(block);
}

struct Header {
  int width = 0, height = 0;
  bool interlaced = false, alpha = false;
};

// Chunks read for nothing: the game draws pixels only.
constexpr png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
constexpr std::size_t kMostChunkBytes = std::size_t{1} << 20;

// Reads up to the image data and asks for 8-bit pixels in the byte order of
// QImage's 32-bit formats, opaque ones filled with 0xFF.
bool readHeader(png_structp png, png_infop info, Header& header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 6);
  png_set_chunk_malloc_max(png, kMostChunkBytes);
  png_set_chunk_cache_max(png, 128);
  png_set_benign_errors(png, 1);
  png_read_info(png, info);
  const png_byte colourType = png_get_color_type(png, info);
  header.width = static_cast<int>(png_get_image_width(png, info));
  header.height = static_cast<int>(png_get_image_height(png, info));
  header.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  header.alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    if (!header.alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_swap_alpha(png);
    if (!header.alpha) png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
  }
  png_read_update_info(png, info);
  return png_get_channels(png, info) == 4 && png_get_bit_depth(png, info) == 8 &&
         header.width > 0 && header.height > 0;
}

// Where the rows go: each pixel of the picture once, at its place. Rows of
// an interlaced picture come pass by pass, each pixel `step` apart.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void take(int y, const QRgb* pixels, int firstX, int step, int count) = 0;
  // The last row a picture that is not interlaced need be read to.
  virtual int lastRow() const = 0;
};

int passCount(int size, int first, int step) {
  return size > first ? (size - first + step - 1) / step : 0;
}

bool readRows(png_structp png, const Header& header, std::vector<QRgb>& row, Sink& sink) {
  if (setjmp(png_jmpbuf(png))) return false;
  auto* rowBytes = reinterpret_cast<png_bytep>(row.data());
  if (!header.interlaced) {
    for (int y = 0; y <= sink.lastRow(); ++y) {
      png_read_row(png, rowBytes, nullptr);
      sink.take(y, row.data(), 0, 1, header.width);
    }
    return true;
  }
  // libpng skips the passes that hold no pixel.
  for (const forms::Adam7Pass& pass : forms::kAdam7) {
    const int columns = passCount(header.width, pass.x0, pass.dx);
    const int rows = passCount(header.height, pass.y0, pass.dy);
    if (columns == 0 || rows == 0) continue;
    for (int r = 0; r < rows; ++r) {
      png_read_row(png, rowBytes, nullptr);
      sink.take(pass.y0 + r * pass.dy, row.data(), pass.x0, pass.dx, columns);
    }
  }
  return true;
}

// The pixels of a part of the picture, as they are.
class ClipSink : public Sink {
 public:
  ClipSink(QRect clip, bool alpha)
      : clip_(clip), image_(clip.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32) {}
  void take(int y, const QRgb* pixels, int firstX, int step, int count) override {
    if (y < clip_.top() || y > clip_.bottom()) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y - clip_.top()));
    for (int i = 0; i < count; ++i) {
      const int x = firstX + i * step;
      if (x >= clip_.left() && x <= clip_.right()) line[x - clip_.left()] = pixels[i];
    }
  }
  int lastRow() const override { return clip_.bottom(); }
  bool made() const { return !image_.isNull(); }
  QImage image() { return std::move(image_); }

 private:
  QRect clip_;
  QImage image_;
};

// The picture averaged over the box of its pixels that falls on each pixel
// of the smaller size, with premultiplied colours so that transparent
// pixels lend no colour.
class ScaleSink : public Sink {
 public:
  ScaleSink(const Header& header, QSize size)
      : header_(header),
        image_(size, header.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32),
        column_(static_cast<std::size_t>(header.width)),
        boxWidth_(static_cast<std::size_t>(size.width())),
        boxHeight_(static_cast<std::size_t>(size.height())),
        sums_(std::size_t{4} * boxWidth_.size() *
              (header.interlaced ? boxHeight_.size() : std::size_t{1})) {
    for (int x = 0; x < header.width; ++x) {
      column_[x] = static_cast<int>(std::int64_t{x} * size.width() / header.width);
      ++boxWidth_[column_[x]];
    }
    for (int y = 0; y < header.height; ++y)
      ++boxHeight_[outputRow(y)];
  }

  void take(int y, const QRgb* pixels, int firstX, int step, int count) override {
    const int out = outputRow(y);
    if (!header_.interlaced && out != row_) {
      flush(row_, 0);
      row_ = out;
    }
    std::uint32_t* sums = sumsOf(out);
    const int* column = column_.data() + firstX;
    for (int i = 0; i < count; ++i) {
      const QRgb p = pixels[i];
      std::uint32_t* s = sums + 4 * column[i * step];
      if (!header_.alpha) {
        s[0] += qRed(p), s[1] += qGreen(p), s[2] += qBlue(p), s[3] += 255;
        continue;
      }
      const std::uint32_t a = qAlpha(p);
      s[0] += (qRed(p) * a + 127) / 255, s[1] += (qGreen(p) * a + 127) / 255;
      s[2] += (qBlue(p) * a + 127) / 255, s[3] += a;
    }
  }
  int lastRow() const override { return header_.height - 1; }
  bool made() const { return !image_.isNull(); }

  QImage image() {
    if (header_.interlaced) {
      for (int y = 0; y < image_.height(); ++y)
        flush(y, y);
    } else {
      flush(row_, 0);
    }
    return std::move(image_);
  }

 private:
  int outputRow(int y) const {
    return static_cast<int>(std::int64_t{y} * image_.height() / header_.height);
  }
  std::uint32_t* sumsOf(int out) {
    return sums_.data() + (header_.interlaced ? 4 * boxWidth_.size() * out : 0);
  }
  void flush(int out, int sumsRow) {
    if (out < 0) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(out));
    std::uint32_t* s = sums_.data() + 4 * boxWidth_.size() * sumsRow;
    for (std::size_t x = 0; x < boxWidth_.size(); ++x, s += 4) {
      const std::uint32_t n = boxWidth_[x] * boxHeight_[out];
      const auto mean = [&](std::uint32_t sum) { return static_cast<int>((sum + n / 2) / n); };
      line[x] = qRgba(mean(s[0]), mean(s[1]), mean(s[2]), mean(s[3]));
      std::fill(s, s + 4, 0u);
    }
  }

  Header header_;
  QImage image_;
  std::vector<int> column_;  // the output column of each column of the picture
  std::vector<std::uint32_t> boxWidth_, boxHeight_;
  std::vector<std::uint32_t> sums_;  // one output row, or all of an interlaced picture
  int row_ = -1;
};

// libpng's structures, freed with the heap they came from.
struct Reader {
  Heap heap;
  png_structp png = nullptr;
  png_infop info = nullptr;
  Reader() {
    png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning, &heap,
                                   allocate, release);
    if (png) info = png_create_info_struct(png);
  }
  ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
};

}  // namespace

namespace {

constexpr double kMostInterlacedSumBytes = 64 << 20;

QSize withinInterlacedSums(QSize size) {
  const double over = 16.0 * size.width() * size.height() / kMostInterlacedSumBytes;
  if (over <= 1) return size;
  return (QSizeF(size) / std::sqrt(over)).toSize().expandedTo(QSize(1, 1));
}

// The rows read into the sink for the size or clip asked for.
QImage decodeInto(Reader& reader, QSize size, QRect clip) {
  Header header;
  if (!readHeader(reader.png, reader.info, header)) return {};
  const QRect whole(0, 0, header.width, header.height);
  if (!clip.isValid() && (!size.isValid() || size == whole.size())) clip = whole;
  if (clip.isValid()
          ? !whole.contains(clip)
          : size.isEmpty() || size.width() > header.width || size.height() > header.height) {
    return {};
  }
  std::vector<QRgb> row(static_cast<std::size_t>(header.width));
  if (clip.isValid()) {
    ClipSink sink(clip, header.alpha);
    return sink.made() && readRows(reader.png, header, row, sink) ? sink.image() : QImage();
  }
  // An interlaced picture's sums cover the whole smaller size, 16 bytes a
  // pixel: past a bound it is averaged down further and then scaled up.
  const QSize within = header.interlaced ? withinInterlacedSums(size) : size;
  ScaleSink sink(header, within);
  if (!sink.made() || !readRows(reader.png, header, row, sink)) return {};
  QImage image = sink.image();
  return within == size ? image
                        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage decodePng(std::span<const std::uint8_t> bytes, QSize size, QRect clip,
                 PngDecodeStats* stats) {
  Reader reader;
  if (!reader.info) return {};
  Source source{bytes.data(), bytes.size()};
  png_set_read_fn(reader.png, &source, readSource);
  QImage image = decodeInto(reader, size, clip);
  if (stats) stats->decoderPeakBytes = reader.heap.peak;
  return image;
}

}  // namespace trelvok::qt
