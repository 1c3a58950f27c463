/*
 * Makes one-line edits, lifting the length limit before the first text goes in, because QLineEdit
 * cuts a text longer than its current limit.
 */
#include "controls/edit.h"

#include <limits>

namespace controls {

QLineEdit* MakeEdit(QWidget* parent, const QString& text) {
  auto* edit = new QLineEdit(parent);
  TakeWholeText(edit);
  edit->setText(text);
  return edit;
}

void TakeWholeText(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace controls
