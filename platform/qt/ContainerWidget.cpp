/*
 * Paints a container's background, a frame's border and the windowless children, and shows the
 * tooltips of controls found by hit test. Painting records where each visible windowless child
 * stands; invalidate() joins that place with the present one, so a control that moved or was
 * hidden leaves no trace.
 */
#include "platform/qt/ContainerWidget.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Painting.h"

namespace trelvok::qt {

ContainerWidget::ContainerWidget(forms::Container& container, PictureCache& pictures,
                                 QWidget* parent)
    : QWidget(parent), container_(container), pictures_(pictures) {
  // Qt no longer clears the area first, so paintEvent() must fill the whole dirty rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

QColor ContainerWidget::backColor() const {
  if (auto* frame = dynamic_cast<forms::Frame*>(container_.asControl())) {
    return toQColor(frame->backColor());
  }
  return toQColor(container_.ownerForm().backColor());
}

void ContainerWidget::invalidate(const forms::Control& control) {
  QRect now = control.visible() ? paintedRect(control) : QRect();
  auto it = painted_.find(&control);
  // A control not painted yet has an empty old place, which adds nothing to the union.
  QRect before = it != painted_.end() ? it->second : QRect();
  update(before.united(now));
}

void ContainerWidget::paintFrameBorder(QPainter& p) {
  auto* frame = dynamic_cast<forms::Frame*>(container_.asControl());
  if (!frame || frame->borderStyle() != forms::BorderStyle::FixedSingle) return;
  QFontMetrics metrics(font());
  // The top line runs through the middle of the caption: a text height of 16 starts the box at y =
  // 8.
  int top = frame->caption().empty() ? 0 : metrics.height() / 2;
  QRect box = rect().adjusted(0, top, -1, -1);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(box);
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(box.adjusted(1, 1, 1, 1));
  if (frame->caption().empty()) return;
  QString caption = toQString(frame->caption());
  QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
  // Wipes the border line behind the caption, so it must follow the box.
  p.fillRect(text, backColor());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(text, Qt::AlignCenter, caption);
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QRect dirty = event->rect();
  p.fillRect(dirty, backColor());
  paintFrameBorder(p);
  for (const forms::Control* c : container_.children()) {
    if (c->isWindowed() || c->kind() == forms::ControlKind::Timer) continue;
    if (!c->visible()) {
      painted_.erase(c);
      continue;
    }
    QRect r = paintedRect(*c);
    // Recorded before the dirty test, so the map also covers children this paint skips.
    painted_[c] = r;
    if (!r.intersects(dirty)) continue;
    paintWindowless(p, *c, pictures_);
  }
}

bool ContainerWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const forms::Control* hit =
      container_.hitTest(toTwips(help->pos().x()), toTwips(help->pos().y()));
  if (!hit || hit->toolTip().empty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // A control of another container gets an empty rectangle, which sets no area for the tip.
  QRect area = &hit->container() == &container_ ? paintedRect(*hit) : QRect();
  QToolTip::showText(help->globalPos(), toQString(hit->toolTip()), this, area);
  return true;
}

}  // namespace trelvok::qt
