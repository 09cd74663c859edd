#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <span>
#include <unordered_map>

#include "forms/Picture.h"
#include "forms/Resources.h"

namespace trelvok::qt {

// Decoded pictures, kept per load of a picture (its identity), with the
// last scaled copy so that a stretched background is scaled once.
//
// An embedded picture may come in other renditions: "RENDITION" resources
// with the id of its "PICTURE" hold other pixel sizes of the same drawing.
// The one twice the picture's size is shown on screens scaled by two or
// more, so that the picture stays sharp there; all of them go into icons.
class PictureCache {
 public:
  explicit PictureCache(std::span<const forms::ResourceEntry> resources = {})
      : resources_(resources) {}

  // A null pixmap for an empty or undecodable picture. On a screen scaled by
  // two or more, the double-size rendition with a device pixel ratio of 2.
  const QPixmap& pixmap(const forms::Picture& picture, qreal screenScale = 1.0);
  // The picture scaled to `size` device pixels; on a screen scaled by two or
  // more, scaled from the double-size rendition.
  const QPixmap& scaled(const forms::Picture& picture, QSize size, qreal screenScale = 1.0);
  // The picture and all its renditions; Qt picks the size it draws.
  const QIcon& icon(const forms::Picture& picture);

 private:
  struct Entry {
    forms::Picture keep;  // holds the bytes so the identity stays unique
    QPixmap pixmap;
    QPixmap twice;       // the double-size rendition, or null
    QPixmap twiceHiDpi;  // the same with a device pixel ratio of 2
    QIcon icon;
    QPixmap scaled;
  };
  Entry& entry(const forms::Picture& picture);
  void addRenditions(Entry& e);
  std::span<const forms::ResourceEntry> resources_;
  std::unordered_map<const void*, Entry> entries_;
  QPixmap none_;
  QIcon noIcon_;
};

}  // namespace trelvok::qt
