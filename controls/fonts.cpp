#include "controls/fonts.h"

#include <QGuiApplication>
#include <QScreen>

namespace controls {
namespace {

constexpr qreal kLayoutDpi = 96;

}  // namespace

void InstallFontSubstitution() {
  QFont::insertSubstitution(QString::fromLatin1(kSansSerif), QString::fromLatin1(kSansSerifFace));
}

QFont SansSerif(int points) {
  // The windows were laid out in pixels at 96 dots per inch, so a point is 96/72 pixels whatever
  // the screen reports (Xvfb and many X servers say 100): at the screen's own logical DPI the
  // texts would outgrow the places drawn for them. High-DPI scaling still enlarges the whole
  // window, texts included.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInchY() : kLayoutDpi;
  QFont font(QString::fromLatin1(kSansSerif));
  font.setPointSizeF(points * kLayoutDpi / dpi);
  return font;
}

QFont SansSerifPixels(int pixels) {
  QFont font(QString::fromLatin1(kSansSerif));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace controls
