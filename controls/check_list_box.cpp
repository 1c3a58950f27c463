#include "check_list_box.h"

namespace controls {

CheckListBox::CheckListBox(QWidget* parent, const QStringList& items) : QListWidget(parent) {
  // Like the platform's list: a text wider than the box is cut at its edge, without an ellipsis,
  // and the list never scrolls sideways (that bar would cover the last visible item).
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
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
