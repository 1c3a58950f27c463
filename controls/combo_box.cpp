#include "controls/combo_box.h"

namespace controls {

ComboBox::ComboBox(QWidget* parent, const QStringList& items) : QComboBox(parent) {
  addItems(items);
  SetItemIndex(0);
}

void ComboBox::SetItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

}  // namespace controls
