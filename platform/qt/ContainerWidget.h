#pragma once

#include <QWidget>
#include <unordered_map>

#include "forms/Control.h"
#include "platform/qt/PictureCache.h"

namespace trelvok::qt {

// The area of a form or a frame: paints its back colour and its windowless
// controls (labels, shapes, lines, images) back to front, clipped to the
// area; the windowed controls are child widgets above them.
class ContainerWidget : public QWidget {
 public:
  ContainerWidget(forms::Container& container, PictureCache& pictures, QWidget* parent);

  forms::Container& container() const { return container_; }
  // Repaints where a windowless control was and where it is now.
  void invalidate(const forms::Control& control);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QColor backColor() const;
  void paintFrameBorder(QPainter& painter);

  forms::Container& container_;
  PictureCache& pictures_;
  std::unordered_map<const forms::Control*, QRect> painted_;  // last painted place
};

}  // namespace trelvok::qt
