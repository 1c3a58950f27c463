#include "controls/fonts.h"

#include <QGuiApplication>
#include <QScreen>

namespace controls {
namespace {

constexpr qreal kLayoutDpi = 96;

// The families a window's font asks for, the first one there used: Liberation Sans, else Arial
// (Windows), which has its metrics, so that the windows are laid out alike everywhere; Windows
// has a bitmap MS Sans Serif of its own, which would win over any substitution.
QFont WindowsFont() {
  QFont font(QString::fromLatin1(kSansSerif));
  font.setFamilies({QString::fromLatin1(kSansSerifFace), QStringLiteral("Arial"),
                    QString::fromLatin1(kSansSerif)});
  return font;
}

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
  QFont font = WindowsFont();
  font.setPointSizeF(points * kLayoutDpi / dpi);
  return font;
}

QFont SansSerifPixels(int pixels) {
  QFont font = WindowsFont();
  font.setPixelSize(pixels);
  return font;
}

}  // namespace controls
