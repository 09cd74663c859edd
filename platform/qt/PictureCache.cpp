#include "platform/qt/PictureCache.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtMath>
#include <algorithm>

#include "platform/qt/PictureDecode.h"

namespace trelvok::qt {

namespace {

// Sizes drawn per picture: the board's and the design window's preview,
// a resized board on the way, and the picture at its own size on a scaled
// screen.
constexpr std::size_t kMaxScaledCopies = 4;
// Qt looks for "@2x" to "@9x" files.
constexpr int kMostTimes = 9;
// Without a screen to ask: a 4K screen's, or a 2560 x 1600 one at twice.
constexpr QSize kLargestScreen(5120, 3200);

std::int64_t bytesOf(const QPixmap& p) {
  return p.isNull() ? 0 : std::int64_t{p.width()} * p.height() * std::max(1, p.depth() / 8);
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

// Screens may come and go: they are asked at each decode.
QSize PictureCache::largestDrawn() {
  if (largestDrawn_.isValid()) return largestDrawn_;
  QSize largest;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    for (const QScreen* screen : QGuiApplication::screens())
      largest = largest.expandedTo(screen->geometry().size() * screen->devicePixelRatio());
  }
  return largest.isValid() ? largest : kLargestScreen;
}

QPixmap PictureCache::decode(std::span<const std::uint8_t> bytes, QSize size, QRect clip) {
  ++decodesDone_;
  return QPixmap::fromImage(decodePicture(bytes, size, clip));
}

PictureCache::Entry& PictureCache::entry(const forms::Picture& picture) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.keep == picture; });
  if (it != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front();
  }
  // Its own shape, fitted into the largest screen.
  QSize own(picture.widthPixels(), picture.heightPixels());
  const QSize largest = largestDrawn();
  if (own.width() > largest.width() || own.height() > largest.height()) {
    own = own.scaled(largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  }
  return insert(picture, decode(picture.bytes(), own));
}

PictureCache::Entry& PictureCache::insert(const forms::Picture& picture, QPixmap pixmap) {
  entries_.push_front(Entry{picture, std::move(pixmap), {}, {}, 0, {}, {}, {}, 0});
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
    QPixmap rendition = decode(r.bytes, {});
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
  std::int64_t bytes = static_cast<std::int64_t>(e.keep.bytes().size()) + bytesOf(e.pixmap) +
                       e.renditionBytes + bytesOf(e.part);
  for (const QPixmap& s : e.scaled)
    bytes += bytesOf(s);
  bytes_ += bytes - e.bytes;
  e.bytes = bytes;
  trim();
}

// The newest stays, and so does every picture something else holds.
void PictureCache::trim() {
  if (entries_.size() < 2) return;
  auto it = entries_.end();
  do {
    --it;
    if (bytes_ <= kBudgetBytes) return;
    if (it->keep.heldElsewhere()) continue;
    bytes_ -= it->bytes;
    it = entries_.erase(it);
  } while (it != std::next(entries_.begin()));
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

const QPixmap* PictureCache::madeCopy(const Entry& e, QSize size, qreal ratio) {
  auto it = std::find_if(e.scaled.begin(), e.scaled.end(), [&](const QPixmap& s) {
    return s.size() == size && s.devicePixelRatio() == ratio;
  });
  return it != e.scaled.end() ? &*it : nullptr;
}

// Kept, so that no repaint scales again.
const QPixmap& PictureCache::scaledCopy(Entry& e, const QPixmap& source, QSize size, qreal ratio) {
  if (const QPixmap* made = madeCopy(e, size, ratio)) return *made;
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

PictureCache::Part PictureCache::ownSize(const forms::Picture& picture, QRect visible,
                                         qreal screenScale) {
  if (picture.empty()) return {none(), {}};
  Entry& e = entry(picture);
  if (e.pixmap.isNull() || e.whole()) return {pixmap(picture, screenScale), {}};
  const QRect whole(QPoint(), e.ownSize());
  const QRect wanted = visible.intersected(whole);
  if (wanted.isEmpty()) return {none(), {}};
  if (!e.partRect.contains(wanted)) {
    // As large as a screen from the corner shown, so that the window may
    // grow without another decode; a part that does not decode is not
    // tried again.
    e.partRect =
        QRect(wanted.topLeft(), wanted.size().expandedTo(largestDrawn())).intersected(whole);
    e.part = decode(e.keep.bytes(), e.partRect.size(), e.partRect);
    recount(e);
  }
  return {e.part, e.partRect.topLeft()};
}

const QPixmap& PictureCache::scaled(const forms::Picture& picture, QSize size, qreal screenScale) {
  if (picture.empty()) return none();
  Entry& e = entry(picture);
  const QPixmap& source = sourceFor(e, screenScale);
  if (source.isNull() || source.size() == size) return source;
  const bool finerThanDecoded =
      !e.whole() && (size.width() > source.width() || size.height() > source.height());
  if (!finerThanDecoded || madeCopy(e, size, 1.0)) return scaledCopy(e, source, size, 1.0);
  // Finer than the copy fitted into the screens (a wide picture stretched
  // over a tall control): decoded again at the size drawn, or the picture's
  // own when that is smaller.
  QPixmap finer = decode(e.keep.bytes(), size.boundedTo(e.ownSize()));
  return scaledCopy(e, finer.isNull() ? source : finer, size, 1.0);
}

const QIcon& PictureCache::icon(const forms::Picture& picture) {
  if (picture.empty()) return noIcon_;
  return entry(picture).icon;
}

}  // namespace trelvok::qt
