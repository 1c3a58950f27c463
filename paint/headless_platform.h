#pragma once

namespace report {

// Chooses, before the application object is made, the Qt platform that paints with no display:
// on Linux the offscreen one; on Windows the system's own, which needs no display to paint a PDF
// or a picture (Qt's offscreen platform there draws no glyphs under Wine). Each system has its
// own file (headless_platform_posix.cpp, headless_platform_windows.cpp).
void UseHeadlessPlatform();

}  // namespace report
