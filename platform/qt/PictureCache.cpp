#include "platform/qt/PictureCache.h"

#include <QImage>

namespace trelvok::qt {

namespace {
// Backgrounds are large; a few loads are all the windows show at once.
constexpr std::size_t kMaxEntries = 24;
}  // namespace

PictureCache::Entry& PictureCache::entry(const forms::Picture& picture) {
  auto it = entries_.find(picture.identity());
  if (it != entries_.end()) return it->second;
  if (entries_.size() >= kMaxEntries) entries_.clear();
  auto bytes = picture.bytes();
  QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
  Entry e{picture, QPixmap::fromImage(image), {}};
  return entries_.emplace(picture.identity(), std::move(e)).first->second;
}

const QPixmap& PictureCache::pixmap(const forms::Picture& picture) {
  if (picture.empty()) return none_;
  return entry(picture).pixmap;
}

const QPixmap& PictureCache::scaled(const forms::Picture& picture, QSize size) {
  if (picture.empty()) return none_;
  Entry& e = entry(picture);
  if (e.pixmap.isNull() || e.pixmap.size() == size) return e.pixmap;
  if (e.scaled.size() != size) {
    e.scaled = e.pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return e.scaled;
}

}  // namespace trelvok::qt
