#include "platform/qt/PictureCache.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace trelvok::qt {

namespace {

// Sizes drawn per picture: the board's and the design window's preview,
// and a resized board on the way.
constexpr std::size_t kMaxScaledCopies = 3;

std::int64_t bytesOf(const QPixmap& p) {
  return p.isNull() ? 0 : std::int64_t{p.width()} * p.height() * std::max(1, p.depth() / 8);
}

QPixmap decode(const forms::Picture& picture) {
  auto bytes = picture.bytes();
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // A header may promise any size; nothing larger than this is allocated.
  reader.setAllocationLimit(PictureCache::kDecodeLimitMb);
  return QPixmap::fromImage(reader.read());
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
  return insert(picture, decode(picture));
}

PictureCache::Entry& PictureCache::insert(const forms::Picture& picture, QPixmap pixmap) {
  entries_.push_front(Entry{picture, std::move(pixmap), {}, 0});
  recount(entries_.front());
  return entries_.front();
}

void PictureCache::recount(Entry& e) {
  // The file's own bytes count too: a large file that does not decode
  // still takes its size.
  std::int64_t bytes = static_cast<std::int64_t>(e.keep.bytes().size()) + bytesOf(e.pixmap);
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

const QPixmap& PictureCache::pixmap(const forms::Picture& picture) {
  if (picture.empty()) return none();
  return entry(picture).pixmap;
}

const QPixmap& PictureCache::scaled(const forms::Picture& picture, QSize size) {
  if (picture.empty()) return none();
  Entry& e = entry(picture);
  if (e.pixmap.isNull() || e.pixmap.size() == size) return e.pixmap;
  auto it = std::find_if(e.scaled.begin(), e.scaled.end(),
                         [&](const QPixmap& s) { return s.size() == size; });
  if (it != e.scaled.end()) return *it;
  if (e.scaled.size() >= kMaxScaledCopies) e.scaled.erase(e.scaled.begin());
  e.scaled.push_back(e.pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  recount(e);
  return e.scaled.back();
}

}  // namespace trelvok::qt
