#include "controls/radio_button.h"

#include <algorithm>

namespace controls {

namespace {

// The radio buttons of the program on the button's parent: the set it is checked among.
std::vector<QAbstractButton*> Siblings(const QWidget* button) {
  std::vector<QAbstractButton*> set;
  for (RadioButton* sibling :
       button->parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
    set.push_back(sibling);
  }
  return set;
}

}  // namespace

RadioButton::RadioButton(QWidget* parent, const QString& text) : QRadioButton(text, parent) {
  KeepTabOnChecked(Siblings(this));
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    KeepTabOnChecked(Siblings(this));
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

void KeepTabOnChecked(const std::vector<QAbstractButton*>& set) {
  if (set.empty()) return;
  const auto checked =
      std::find_if(set.begin(), set.end(), [](const QAbstractButton* b) { return b->isChecked(); });
  const QAbstractButton* stop = checked != set.end() ? *checked : set.front();
  for (QAbstractButton* button : set) {
    const int policy = button->focusPolicy();
    button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button == stop ? policy | Qt::TabFocus
                                                                       : policy & ~Qt::TabFocus));
  }
}

}  // namespace controls
