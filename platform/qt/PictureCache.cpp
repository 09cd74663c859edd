#include "platform/qt/PictureCache.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtMath>
#include <algorithm>

#include "forms/DecodeCost.h"

namespace trelvok::qt {

namespace {

// Sizes drawn per picture: the board's and the design window's preview,
// a resized board on the way, and the picture at its own size on a scaled
// screen.
constexpr std::size_t kMaxScaledCopies = 4;
// Qt looks for "@2x" to "@9x" files.
constexpr int kMostTimes = 9;

std::int64_t bytesOf(const QPixmap& p) {
  return p.isNull() ? 0 : std::int64_t{p.width()} * p.height() * std::max(1, p.depth() / 8);
}

QPixmap decode(std::span<const std::uint8_t> bytes) {
  // Each scan of a JPEG is a pass over the whole picture in a few bytes.
  if (!forms::jpegScansWithinBounds(bytes)) return {};
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A header may promise any size; nothing larger than this is allocated,
  // and less for a small file.
  reader.setAllocationLimit(forms::decodeLimitMb(bytes.size(), PictureCache::kDecodeLimitMb));
  return QPixmap::fromImage(reader.read());
}

bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

bool PictureCache::decodes(const forms::Picture& picture) {
  if (picture.empty()) return false;
  if (!entry(picture).pixmap.isNull()) return true;
  // Refused: nothing of it is kept (entry() put it first).
  bytes_ -= entries_.front().bytes;
  entries_.pop_front();
  return false;
}

PictureCache::Entry& PictureCache::entry(const forms::Picture& picture) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.keep == picture; });
  if (it != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front();
  }
  return insert(picture, decode(picture.bytes()));
}

PictureCache::Entry& PictureCache::insert(const forms::Picture& picture, QPixmap pixmap) {
  entries_.push_front(Entry{picture, std::move(pixmap), {}, {}, 0, {}, 0});
  Entry& e = entries_.front();
  if (!e.pixmap.isNull()) {
    e.icon.addPixmap(e.pixmap);
    addRenditions(e);
  }
  recount(e);
  return e;
}

// A picture is known by its bytes: loads of the same embedded picture are
// separate copies, and a picture file that holds the same bytes is the same
// drawing.
void PictureCache::addRenditions(Entry& e) {
  auto bytes = e.keep.bytes();
  auto picture = std::find_if(resources_.begin(), resources_.end(), [&](const auto& r) {
    return r.type == "PICTURE" && sameBytes(r.bytes, bytes);
  });
  if (picture == resources_.end()) return;
  for (const forms::ResourceEntry& r : resources_) {
    if (r.type != "RENDITION" || r.id != picture->id) continue;
    QPixmap rendition = decode(r.bytes);
    if (rendition.isNull()) continue;
    e.icon.addPixmap(rendition);
    e.renditionBytes += bytesOf(rendition);
    for (int times = 2; times <= kMostTimes; ++times) {
      if (rendition.size() == e.pixmap.size() * times) e.multiples.push_back({times, rendition});
    }
  }
}

void PictureCache::recount(Entry& e) {
  // The file's own bytes count too: a large file that does not decode
  // still takes its size. The icon and the multiples share the renditions'
  // data; a copy with another device pixel ratio is a copy of its own and
  // counts among the scaled ones.
  std::int64_t bytes =
      static_cast<std::int64_t>(e.keep.bytes().size()) + bytesOf(e.pixmap) + e.renditionBytes;
  for (const QPixmap& s : e.scaled)
    bytes += bytesOf(s);
  bytes_ += bytes - e.bytes;
  e.bytes = bytes;
  trim();
}

void PictureCache::trim() {
  while (bytes_ > kBudgetBytes && entries_.size() > 1) {
    bytes_ -= entries_.back().bytes;
    entries_.pop_back();
  }
}

const QPixmap& PictureCache::none() {
  if (!none_) none_.emplace();
  return *none_;
}

// Qt's rule for "@Nx" files: the scale rounded up, else the largest smaller
// multiple there is; the picture itself at a scale of one or less.
const QPixmap& PictureCache::sourceFor(const Entry& e, qreal screenScale) {
  if (screenScale > 1.0) {
    for (int times = std::min(qCeil(screenScale), kMostTimes); times > 1; --times) {
      auto m = std::find_if(e.multiples.begin(), e.multiples.end(),
                            [&](const Multiple& candidate) { return candidate.times == times; });
      if (m != e.multiples.end()) return m->pixmap;
    }
  }
  return e.pixmap;
}

// Kept, so that no repaint scales again.
const QPixmap& PictureCache::scaledCopy(Entry& e, const QPixmap& source, QSize size, qreal ratio) {
  auto it = std::find_if(e.scaled.begin(), e.scaled.end(), [&](const QPixmap& s) {
    return s.size() == size && s.devicePixelRatio() == ratio;
  });
  if (it != e.scaled.end()) return *it;
  if (e.scaled.size() >= kMaxScaledCopies) e.scaled.erase(e.scaled.begin());
  QPixmap copy = source.size() == size
                     ? source
                     : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  copy.setDevicePixelRatio(ratio);  // on a rendition's own size this copies its data
  e.scaled.push_back(std::move(copy));
  recount(e);
  return e.scaled.back();
}

const QPixmap& PictureCache::pixmap(const forms::Picture& picture, qreal screenScale) {
  if (picture.empty()) return none();
  Entry& e = entry(picture);
  const QPixmap& source = sourceFor(e, screenScale);
  if (&source == &e.pixmap) return e.pixmap;
  return scaledCopy(e, source, e.pixmap.size() * screenScale, screenScale);
}

const QPixmap& PictureCache::scaled(const forms::Picture& picture, QSize size, qreal screenScale) {
  if (picture.empty()) return none();
  Entry& e = entry(picture);
  const QPixmap& source = sourceFor(e, screenScale);
  if (source.isNull() || source.size() == size) return source;
  return scaledCopy(e, source, size, 1.0);
}

const QIcon& PictureCache::icon(const forms::Picture& picture) {
  if (picture.empty()) return noIcon_;
  return entry(picture).icon;
}

}  // namespace trelvok::qt
