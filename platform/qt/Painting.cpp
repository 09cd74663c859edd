/*
 * Draws the controls that have no widget of their own straight onto their container through a
 * QPainter. paintWindowless picks the drawing function by the control's kind, and paintedRect
 * tells how much of the container such a control may cover. Images come from the PictureCache the
 * caller passes in. Pen, brush and font stay as the last control left them, so a drawing function
 * sets those it uses; antialiasing is switched off again and the clip restored.
 */
#include "platform/qt/Painting.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "forms/Controls.h"
#include "platform/qt/Convert.h"

namespace trelvok::qt {

namespace {

QRect boundsOf(const forms::Control& c) {
  return pxRect(c.left(), c.top(), c.width(), c.height());
}

// A line's end point at the centre of its pixel, so that a width of n
// covers exactly n pixels across.
QPointF linePoint(int x, int y) {
  return QPointF(toPx(x) + 0.5, toPx(y) + 0.5);
}

void paintLabel(QPainter& p, const forms::Label& label) {
  QRect r = boundsOf(label);
  if (label.backStyle() == forms::BackStyle::Opaque) p.fillRect(r, toQColor(label.backColor()));
  if (label.borderStyle() == forms::BorderStyle::FixedSingle) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one pixel pen draws the right and bottom edges just past the rectangle, so a 100 x 20
    // label frames 99 x 19 to stay inside its bounds.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // An empty caption still leaves the background and border drawn.
  if (label.caption().empty()) return;
  QColor text = label.enabled()
                    ? toQColor(label.foreColor())
                    : QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  p.setPen(text);
  p.setFont(toQFont(label.font()));
  p.drawText(r,
             static_cast<int>(toQtAlignment(label.alignment()) | Qt::AlignTop | Qt::TextWordWrap),
             toQString(label.caption()));
}

// The drawn figure inside the control's box: squares and circles take the
// shorter side, centred.
QRectF shapeRect(const forms::Shape& shape, QRect box) {
  using forms::ShapeKind;
  ShapeKind k = shape.shape();
  QRectF r(box);
  if (k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare) {
    // A circle in a 100 x 40 box gets a side of 40 and starts 30 pixels from the left.
    qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  return r;
}

void paintShape(QPainter& p, const forms::Shape& shape) {
  using forms::ShapeKind;
  QRect box = boundsOf(shape);
  if (box.isEmpty()) return;
  QRectF r = shapeRect(shape, box);
  // Zero stands for no border; a visible border of width 0 still draws one pixel.
  int width = shape.borderVisible() ? std::max(1, shape.borderWidth()) : 0;
  // The border lies inside the box, as the Windows shape control draws it.
  QRectF outline = r.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
  ShapeKind k = shape.shape();
  bool round = k == ShapeKind::Oval || k == ShapeKind::Circle;
  bool rounded = k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
  qreal radius = std::min(r.width(), r.height()) / 8;
  p.setRenderHint(QPainter::Antialiasing, round || rounded);
  auto draw = [&](const QRectF& area) {
    if (round) {
      p.drawEllipse(area);
    } else if (rounded) {
      p.drawRoundedRect(area, radius, radius);
    } else {
      p.drawRect(area);
    }
  };
  // The fills go without a pen, which would spill half its width past the box. Back colour, fill
  // and border are painted in that order, later ones on top.
  p.setPen(Qt::NoPen);
  if (shape.backStyle() == forms::BackStyle::Opaque) {
    p.setBrush(toQColor(shape.backColor()));
    draw(r);
  }
  if (shape.fillStyle() == forms::FillStyle::Solid) {
    p.setBrush(toQColor(shape.fillColor()));
    draw(r);
  }
  if (width > 0) {
    QPen pen(toQColor(shape.borderColor()), width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(outline);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
}

void paintLine(QPainter& p, const forms::Line& line) {
  QPen pen(toQColor(line.borderColor()), std::max(1, line.borderWidth()));
  // The square cap carries a thin line half a pixel past both end points, so the end pixels are
  // covered.
  pen.setCapStyle(line.borderWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
  p.setPen(pen);
  // Horizontal and vertical lines stay crisp; slanted ones are smoothed.
  bool straight = line.x1() == line.x2() || line.y1() == line.y2();
  p.setRenderHint(QPainter::Antialiasing, !straight);
  p.drawLine(linePoint(line.x1(), line.y1()), linePoint(line.x2(), line.y2()));
  p.setRenderHint(QPainter::Antialiasing, false);
}

void paintImage(QPainter& p, const forms::Image& image, PictureCache& pictures) {
  QRect r = boundsOf(image);
  if (!image.picture().empty() && !r.isEmpty()) {
    qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (image.stretch()) {
      // At a ratio of 1.25, a 100 x 80 control asks for 125 x 100 device pixels.
      QSize device(qRound(r.width() * dpr), qRound(r.height() * dpr));
      const QPixmap& pm = pictures.scaled(image.picture(), device, dpr);
      if (!pm.isNull()) p.drawPixmap(r, pm);
    } else {
      // Only the part the window shows: a picture's own size may be far
      // larger than the window.
      const QRect shown = r.intersected(p.window()).translated(-r.topLeft());
      // A control at -300, 1000 wide, in a window 800 wide asks for picture columns 300 to 999.
      // The part refers to a pixmap in the cache, so draw it before calling the cache again.
      const PictureCache::Part part = pictures.ownSize(image.picture(), shown, dpr);
      if (!part.pixmap.isNull()) {
        p.save();
        // The part may be larger than the control. Intersecting keeps the clip already set on the
        // painter.
        p.setClipRect(r, Qt::IntersectClip);
        p.drawPixmap(r.topLeft() + part.at, part.pixmap);
        p.restore();
      }
    }
  }
  if (image.borderStyle() == forms::BorderStyle::FixedSingle) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

}  // namespace

QRect paintedRect(const forms::Control& control) {
  if (control.kind() != forms::ControlKind::Line) return boundsOf(control);
  const auto& line = static_cast<const forms::Line&>(control);
  QRect ends =
      QRect(QPoint(toPx(line.x1()), toPx(line.y1())), QPoint(toPx(line.x2()), toPx(line.y2())))
          .normalized();
  // Room for half the width, the caps and smoothed edges: a width of 4 pads by 4, so a level line
  // over columns 10 to 50 gives 6 to 55.
  int pad = line.borderWidth() / 2 + 2;
  return ends.adjusted(-pad, -pad, pad + 1, pad + 1);
}

void paintWindowless(QPainter& painter, const forms::Control& control, PictureCache& pictures) {
  switch (control.kind()) {
    case forms::ControlKind::Label:
      paintLabel(painter, static_cast<const forms::Label&>(control));
      break;
    case forms::ControlKind::Shape:
      paintShape(painter, static_cast<const forms::Shape&>(control));
      break;
    case forms::ControlKind::Line:
      paintLine(painter, static_cast<const forms::Line&>(control));
      break;
    case forms::ControlKind::Image:
      paintImage(painter, static_cast<const forms::Image&>(control), pictures);
      break;
    // Other kinds paint nothing here.
    default:
      break;
  }
}

}  // namespace trelvok::qt
