#pragma once

#include <QPixmap>
#include <QSize>
#include <unordered_map>

#include "forms/Picture.h"

namespace trelvok::qt {

// Decoded pictures, kept per load of a picture (its identity), with the
// last scaled copy so that a stretched background is scaled once.
class PictureCache {
 public:
  // A null pixmap for an empty or undecodable picture.
  const QPixmap& pixmap(const forms::Picture& picture);
  const QPixmap& scaled(const forms::Picture& picture, QSize size);

 private:
  struct Entry {
    forms::Picture keep;  // holds the bytes so the identity stays unique
    QPixmap pixmap;
    QPixmap scaled;
  };
  Entry& entry(const forms::Picture& picture);
  std::unordered_map<const void*, Entry> entries_;
  QPixmap none_;
};

}  // namespace trelvok::qt
