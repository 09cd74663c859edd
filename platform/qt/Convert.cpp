/*
 * Turns the run time's rectangles, colours, text, fonts and alignments into their Qt counterparts,
 * and Qt text back into code page 1252. Each conversion stands alone, except that toQFont and
 * installFontSubstitutions share one family name: where that family is not installed, toQFont asks
 * for bold.
 */
#include "platform/qt/Convert.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <map>
#include <tuple>

namespace trelvok::qt {

QRect pxRect(int left, int top, int width, int height) {
  int x0 = toPx(left), y0 = toPx(top);
  // Both edges are converted and then subtracted, so neighbours sharing an edge in twips share it
  // in pixels. Left 10 and width 20 give pixel 1 and width 1; the neighbour at 30 starts at pixel
  // 2.
  return QRect(x0, y0, toPx(left + width) - x0, toPx(top + height) - y0);
}

QColor toQColor(forms::Color c) {
  if (c.systemHighlight) return QGuiApplication::palette().color(QPalette::Highlight);
  return QColor(c.r, c.g, c.b);
}

QString toQString(const forms::Text& text) {
  QString s;
  s.reserve(static_cast<qsizetype>(text.length()));
  for (std::size_t i = 0; i < text.length(); ++i) {
    s.append(QChar(static_cast<char16_t>(forms::codeToUnicode(text.code(i)))));
  }
  return s;
}

forms::Text fromQString(const QString& s) {
  std::string bytes;
  // Going through UCS-4 makes a surrogate pair one code, not two.
  for (char32_t ch : s.toUcs4())
    bytes.push_back(static_cast<char>(forms::unicodeToCode(ch)));
  return forms::Text::fromCp1252(std::move(bytes));
}

namespace {

constexpr const char* kRounded = "Arial Rounded MT Bold";

// Arial Rounded MT Bold is a bold face of its own: its stand-ins are bold.
bool needsBoldStandIn(const std::string& family) {
  // Looked up once, so the application object must exist by then.
  static const bool missing = !QFontDatabase::hasFamily(kRounded);
  return missing && family == kRounded;
}

}  // namespace

QFont toQFont(const forms::Font& font) {
  using Key = std::tuple<std::string, double, bool, bool>;
  static std::map<Key, QFont> cache;
  Key key{font.name, font.size, font.bold, font.italic};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QFont f(QString::fromStdString(font.name));
  // 8 points give 10.67, rounded to 11 pixels; Qt rejects a pixel size of 0, hence the minimum.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold || needsBoldStandIn(font.name));
  f.setItalic(font.italic);
  return cache.emplace(key, f).first->second;
}

void installFontSubstitutions() {
  QFont::insertSubstitutions(kRounded, {"Quicksand", "DejaVu Sans"});
  QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "DejaVu Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
}

Qt::Alignment toQtAlignment(forms::Alignment a) {
  switch (a) {
    case forms::Alignment::Right:
      return Qt::AlignRight;
    case forms::Alignment::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace trelvok::qt
