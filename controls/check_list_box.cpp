#include "check_list_box.h"

namespace controls {

CheckListBox::CheckListBox(QWidget* parent, const QStringList& items) : QListWidget(parent) {
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

bool CheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void CheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> CheckListBox::Ticks() const {
  std::vector<bool> ticks;
  for (int i = 0; i < count(); ++i) ticks.push_back(Checked(i));
  return ticks;
}

}  // namespace controls
