#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "forms/Picture.h"
#include "forms/Resources.h"
#include "forms/Services.h"

namespace trelvok::qt {

// Decoded pictures, kept per load of a picture (its identity) with the
// scaled copies the windows draw, and bounded by their bytes: a
// background photo of 24 megapixels alone takes 96 MB. The least recently
// drawn pictures go first; the newest always stays.
//
// An embedded picture may come in other renditions: "RENDITION" resources
// with the id of its "PICTURE" hold other pixel sizes of the same drawing.
// On a screen scaled by more than one the picture is drawn from the
// rendition Qt would load for an "@Nx" file: a whole multiple N of its size
// for the scale rounded up, else the next smaller multiple down to two. It
// is scaled down smoothly to the screen's pixels when the scale is not that
// multiple (1.25 to 1.75 on many laptops), so that the picture stays sharp
// at every scale. All renditions go into icons.
class PictureCache : public forms::PictureDecoder {
 public:
  // The most a single picture may take to decode (QImageReader's limit).
  static constexpr int kDecodeLimitMb = 256;
  // What the cache keeps in all; a picture larger than this still stays
  // while it is the newest.
  static constexpr std::int64_t kBudgetBytes = std::int64_t{128} << 20;

  explicit PictureCache(std::span<const forms::ResourceEntry> resources = {})
      : resources_(resources) {}
  // The embedded resources whose renditions pictures may have; the cache
  // may be built before the run time that holds them.
  void setResources(std::span<const forms::ResourceEntry> resources) { resources_ = resources; }

  // Decodes the whole picture now, within the limit, and keeps it for
  // drawing: the load that accepts a picture does the only decode.
  bool decodes(const forms::Picture& picture) override;

  // A null pixmap for an empty or undecodable picture. On a scaled screen,
  // from the rendition for the scale, `screenScale` times the picture's size
  // with that device pixel ratio.
  const QPixmap& pixmap(const forms::Picture& picture, qreal screenScale = 1.0);
  // The picture scaled to `size` device pixels; on a scaled screen, scaled
  // from the rendition for the scale.
  const QPixmap& scaled(const forms::Picture& picture, QSize size, qreal screenScale = 1.0);
  // The picture and all its renditions; Qt picks the size it draws.
  const QIcon& icon(const forms::Picture& picture);

  std::int64_t bytesHeld() const { return bytes_; }

 private:
  struct Multiple {
    int times;  // the rendition is this many times the picture's size
    QPixmap pixmap;
  };
  struct Entry {
    forms::Picture keep;  // holds the bytes so the identity stays unique
    QPixmap pixmap;
    std::vector<Multiple> multiples;  // the renditions for scaled screens
    QIcon icon;
    std::int64_t renditionBytes = 0;  // every rendition decoded, held by the icon
    // One per size and device pixel ratio drawn: board and preview differ.
    std::vector<QPixmap> scaled;
    std::int64_t bytes = 0;
  };
  Entry& entry(const forms::Picture& picture);
  Entry& insert(const forms::Picture& picture, QPixmap pixmap);
  void addRenditions(Entry& e);
  static const QPixmap& sourceFor(const Entry& e, qreal screenScale);
  const QPixmap& scaledCopy(Entry& e, const QPixmap& source, QSize size, qreal ratio);
  void recount(Entry& e);
  void trim();

  std::span<const forms::ResourceEntry> resources_;
  std::list<Entry> entries_;  // most recently drawn first
  std::int64_t bytes_ = 0;
  // Made on first use: the cache may be built before the application object.
  std::optional<QPixmap> none_;
  const QPixmap& none();
  QIcon noIcon_;
};

}  // namespace trelvok::qt
