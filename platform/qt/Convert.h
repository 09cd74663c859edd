#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "forms/Color.h"
#include "forms/Controls.h"
#include "forms/Font.h"
#include "forms/Text.h"

namespace trelvok::qt {

// Twips to logical pixels (15 twips a pixel; Qt scales logical pixels on
// high-DPI screens). A pointer at pixel p reports 15 * p twips, so an edge
// in twips maps to the first pixel whose report lies on or past it.
constexpr int toPx(int twips) {
  return twips >= 0 ? (twips + 14) / 15 : -(-twips / 15);
}
constexpr int toTwips(int px) {
  return px * 15;
}
QRect pxRect(int left, int top, int width, int height);

// The desktop's selection colour for Color::highlight().
QColor toQColor(forms::Color c);
// The horizontal alignment of a caption or a text box's text.
Qt::Alignment toQtAlignment(forms::Alignment a);

QString toQString(const forms::Text& text);
forms::Text fromQString(const QString& s);

// Point sizes are laid out at 96 dots per inch, as the twips are.
QFont toQFont(const forms::Font& font);

// Stand-ins for the Windows fonts the windows ask for.
void installFontSubstitutions();

}  // namespace trelvok::qt
