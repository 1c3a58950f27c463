#include "controls/radio_button.h"

namespace controls {

RadioButton::RadioButton(QWidget* parent, const QString& text) : QRadioButton(text, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) emit Click();
  });
}

void RadioButton::SetChecked(bool checked) {
  if (checked) {
    setChecked(true);
    return;
  }
  // Qt keeps the checked button of an exclusive set checked; leaving the set for a moment lets
  // the program clear it.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(true);
}

}  // namespace controls
