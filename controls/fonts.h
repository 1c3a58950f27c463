#pragma once

#include <QFont>

namespace controls {

// The family every window asks for, as the windows were drawn with it.
inline constexpr char kSansSerif[] = "MS Sans Serif";

// MS Sans Serif is not on Linux. Liberation Sans has Arial's metrics, which come within a pixel
// or two of MS Sans Serif at 8 pt for the Cyrillic labels, so every label still ends before the
// control beside it. Liberation Sans is installed by scripts/setup.sh (fonts-liberation2).
inline constexpr char kSansSerifFace[] = "Liberation Sans";

// Makes Qt answer kSansSerif with kSansSerifFace; call once before any window is built.
void InstallFontSubstitution();

// MS Sans Serif at a point size, as large in pixels as on the 96-DPI screen the windows were
// laid out for.
QFont SansSerif(int points);
// MS Sans Serif with a character height in pixels (a font given by its height, not its size).
QFont SansSerifPixels(int pixels);

}  // namespace controls
