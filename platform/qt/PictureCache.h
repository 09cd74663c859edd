#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>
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
// scaled copies the windows draw.
//
// A picture is decoded once per load, fitted into the largest screen (a
// photo of 108 megapixels is drawn stretched over a board of a few hundred
// thousand pixels): every stretched copy is scaled from that. At
// its own size a picture larger than that is drawn from a part decoded at
// its own size, as large as a screen, from the corner a window shows.
//
// A picture that something still holds (a control, the game's settings)
// may be drawn again, so it stays; those nothing holds any more are kept
// within a budget of bytes, the least recently drawn going first.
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
  // What the pictures nothing holds may keep in all.
  static constexpr std::int64_t kBudgetBytes = std::int64_t{128} << 20;

  // `largestDrawn` bounds the size a picture is decoded at, in device
  // pixels; by default the largest of the screens', read on first use.
  explicit PictureCache(std::span<const forms::ResourceEntry> resources = {},
                        QSize largestDrawn = {})
      : resources_(resources), largestDrawn_(largestDrawn) {}
  // The embedded resources whose renditions pictures may have; the cache
  // may be built before the run time that holds them.
  void setResources(std::span<const forms::ResourceEntry> resources) { resources_ = resources; }

  // Decodes the picture now, within its bounds, and keeps it for drawing:
  // the load that accepts a picture does the only decode of it.
  bool decodes(const forms::Picture& picture) override;

  // A null pixmap for an empty or undecodable picture. On a scaled screen,
  // from the rendition for the scale, `screenScale` times the picture's size
  // with that device pixel ratio. A picture larger than the screens comes
  // at the size it was decoded at.
  const QPixmap& pixmap(const forms::Picture& picture, qreal screenScale = 1.0);
  // What draws the part `visible` of a picture at its own size: a pixmap
  // whose top left corner is at `at` in the picture's pixels.
  struct Part {
    const QPixmap& pixmap;
    QPoint at;
  };
  Part ownSize(const forms::Picture& picture, QRect visible, qreal screenScale = 1.0);
  // The picture scaled to `size` device pixels; on a scaled screen, scaled
  // from the rendition for the scale.
  const QPixmap& scaled(const forms::Picture& picture, QSize size, qreal screenScale = 1.0);
  // The picture and all its renditions; Qt picks the size it draws.
  const QIcon& icon(const forms::Picture& picture);

  std::int64_t bytesHeld() const { return bytes_; }
  // How many decodes the cache has done, of pictures and renditions.
  std::int64_t decodesDone() const { return decodesDone_; }

 private:
  struct Multiple {
    int times;  // the rendition is this many times the picture's size
    QPixmap pixmap;
  };
  struct Entry {
    forms::Picture keep;              // holds the bytes so the identity stays unique
    QPixmap pixmap;                   // no larger than the screens
    std::vector<Multiple> multiples;  // the renditions for scaled screens
    QIcon icon;
    std::int64_t renditionBytes = 0;  // every rendition decoded, held by the icon
    // One per size and device pixel ratio drawn: board and preview differ.
    std::vector<QPixmap> scaled;
    QRect partRect;  // of a picture larger than `pixmap`, at its own size
    QPixmap part;
    std::int64_t bytes = 0;

    QSize ownSize() const { return {keep.widthPixels(), keep.heightPixels()}; }
    bool whole() const { return pixmap.size() == ownSize(); }
  };
  Entry& entry(const forms::Picture& picture);
  Entry& insert(const forms::Picture& picture, QPixmap pixmap);
  QSize largestDrawn();
  QPixmap decode(std::span<const std::uint8_t> bytes, QSize size, QRect clip = {});
  void addRenditions(Entry& e);
  static const QPixmap& sourceFor(const Entry& e, qreal screenScale);
  static const QPixmap* madeCopy(const Entry& e, QSize size, qreal ratio);
  const QPixmap& scaledCopy(Entry& e, const QPixmap& source, QSize size, qreal ratio);
  void recount(Entry& e);
  void trim();

  std::span<const forms::ResourceEntry> resources_;
  QSize largestDrawn_;
  std::list<Entry> entries_;  // most recently drawn first
  std::int64_t bytes_ = 0;
  std::int64_t decodesDone_ = 0;
  // Made on first use: the cache may be built before the application object.
  std::optional<QPixmap> none_;
  const QPixmap& none();
  QIcon noIcon_;
};

}  // namespace trelvok::qt
