#include "platform/qt/PictureCache.h"

#include <QImage>
#include <algorithm>

namespace trelvok::qt {

namespace {
// Backgrounds are large; a few loads are all the windows show at once.
constexpr std::size_t kMaxEntries = 24;

QPixmap decode(std::span<const std::uint8_t> bytes) {
  return QPixmap::fromImage(QImage::fromData(bytes.data(), static_cast<int>(bytes.size())));
}

bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
}  // namespace

PictureCache::Entry& PictureCache::entry(const forms::Picture& picture) {
  auto it = entries_.find(picture.identity());
  if (it != entries_.end()) return it->second;
  if (entries_.size() >= kMaxEntries) entries_.clear();
  Entry e{picture, decode(picture.bytes()), {}, {}, {}, {}};
  if (!e.pixmap.isNull()) {
    e.icon.addPixmap(e.pixmap);
    addRenditions(e);
  }
  return entries_.emplace(picture.identity(), std::move(e)).first->second;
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
    if (rendition.size() == e.pixmap.size() * 2) {
      e.twice = rendition;
      e.twiceHiDpi = rendition;
      e.twiceHiDpi.setDevicePixelRatio(2.0);
    }
  }
}

const QPixmap& PictureCache::pixmap(const forms::Picture& picture, qreal screenScale) {
  if (picture.empty()) return none_;
  Entry& e = entry(picture);
  if (screenScale >= 2.0 && !e.twiceHiDpi.isNull()) return e.twiceHiDpi;
  return e.pixmap;
}

const QPixmap& PictureCache::scaled(const forms::Picture& picture, QSize size, qreal screenScale) {
  if (picture.empty()) return none_;
  Entry& e = entry(picture);
  const QPixmap& source = screenScale >= 2.0 && !e.twice.isNull() ? e.twice : e.pixmap;
  if (source.isNull() || source.size() == size) return source;
  if (e.scaled.size() != size) {
    e.scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return e.scaled;
}

const QIcon& PictureCache::icon(const forms::Picture& picture) {
  if (picture.empty()) return noIcon_;
  return entry(picture).icon;
}

}  // namespace trelvok::qt
