#pragma once

#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "forms/Picture.h"
#include "forms/Services.h"

namespace trelvok::qt {

// Decoded pictures, kept per load of a picture (its identity) with the
// scaled copies the windows draw, and bounded by their bytes: a
// background photo of 24 megapixels alone takes 96 MB. The least recently
// drawn pictures go first; the newest always stays.
class PictureCache : public forms::PictureDecoder {
 public:
  // The most a single picture may take to decode (QImageReader's limit).
  static constexpr int kDecodeLimitMb = 256;
  // What the cache keeps in all; a picture larger than this still stays
  // while it is the newest.
  static constexpr std::int64_t kBudgetBytes = std::int64_t{128} << 20;

  // Decodes the whole picture now, within the limit, and keeps it for
  // drawing: the load that accepts a picture does the only decode.
  bool decodes(const forms::Picture& picture) override;

  // A null pixmap for an empty or undecodable picture.
  const QPixmap& pixmap(const forms::Picture& picture);
  const QPixmap& scaled(const forms::Picture& picture, QSize size);

  std::int64_t bytesHeld() const { return bytes_; }

 private:
  struct Entry {
    forms::Picture keep;  // holds the bytes so the identity stays unique
    QPixmap pixmap;
    std::vector<QPixmap> scaled;  // one per size drawn: board and preview differ
    std::int64_t bytes = 0;
  };
  Entry& entry(const forms::Picture& picture);
  Entry& insert(const forms::Picture& picture, QPixmap pixmap);
  void recount(Entry& e);
  void trim();

  std::list<Entry> entries_;  // most recently drawn first
  std::int64_t bytes_ = 0;
  // Made on first use: the cache may be built before the application object.
  std::optional<QPixmap> none_;
  const QPixmap& none();
};

}  // namespace trelvok::qt
