#include "controls/radio_group.h"

#include <QFontMetrics>

#include "controls/radio_button.h"

namespace controls {

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_.addButton(button, i);
    buttons_.push_back(button);
  }
  if (!buttons_.empty()) buttons_.front()->setChecked(true);
  KeepTabOnChecked({buttons_.begin(), buttons_.end()});
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (!checked) return;
    KeepTabOnChecked({buttons_.begin(), buttons_.end()});
    Selected(id);
  });
}

void RadioGroup::SetItemIndex(int index) {
  Q_ASSERT(index >= 0 && index < Count());
  Item(index)->setChecked(true);  // reaches Selected through the group when it changes
}

void RadioGroup::Selected(int index) {
  if (index == item_index_) return;
  item_index_ = index;
  emit Click();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // The items share the height under the title equally, one above the other, as the boxes were
  // drawn: a box's height decides its spacing.
  const int top = fontMetrics().height() + 2;
  const int count = Count();
  if (count == 0) return;
  const int slot = (height() - top - 4) / count;
  for (int i = 0; i < count; ++i) {
    // Each item reaches to just inside the frame: the longest texts need all of a box's width.
    buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * slot, width() - 10, slot);
  }
}

}  // namespace controls
