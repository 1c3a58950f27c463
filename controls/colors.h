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

// A text box's text in the colour of a disabled one, still there to read, select and copy; or
// back in its own colour.
inline void SetTextGreyed(QWidget* text_box, bool greyed) {
  QPalette palette;
  if (greyed) {
    palette = text_box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    }
  }
  text_box->setPalette(palette);
}

}  // namespace controls
