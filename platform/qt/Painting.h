#pragma once

#include <QPainter>
#include <QRect>

#include "forms/Control.h"
#include "platform/qt/PictureCache.h"

namespace trelvok::qt {

// The pixels a windowless control (label, shape, line, image) may paint,
// relative to its container; a line's rectangle covers its width and caps.
QRect paintedRect(const forms::Control& control);

// Paints one windowless control in its container's pixel coordinates.
void paintWindowless(QPainter& painter, const forms::Control& control, PictureCache& pictures);

}  // namespace trelvok::qt
