#include "fonts.h"

namespace controls {

void InstallFontSubstitution() {
  QFont::insertSubstitution(QString::fromLatin1(kSansSerif), QString::fromLatin1(kSansSerifFace));
}

QFont SansSerif(int points) {
  QFont font(QString::fromLatin1(kSansSerif));
  font.setPointSize(points);
  return font;
}

QFont SansSerifPixels(int pixels) {
  QFont font(QString::fromLatin1(kSansSerif));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace controls
