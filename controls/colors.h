#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace controls {

// The scroll bar colour Windows draws by default, the help text's background. The face colour
// of windows and menus is the style's own (QPalette::Window).
inline const QColor kScrollBarColor{200, 200, 200};

// The background of a text box.
inline void SetBaseColor(QWidget* text_box, const QColor& color) {
  QPalette palette = text_box->palette();
  palette.setColor(QPalette::Base, color);
  text_box->setPalette(palette);
}

}  // namespace controls
