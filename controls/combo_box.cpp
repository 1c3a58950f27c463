#include "controls/combo_box.h"

#include <QLineEdit>

#include "controls/edit.h"

namespace controls {

ComboBox::ComboBox(QWidget* parent, const QStringList& items) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // completion would turn a partly typed text into an item's
  TakeWholeText(lineEdit());
  addItems(items);
  SetItemIndex(0);
}

int ComboBox::ItemIndex() const {
  const int current = currentIndex();
  if (current >= 0 && itemText(current) == currentText()) return current;
  return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::SetItemIndex(int index) {
  setCurrentIndex(index);
  setEditText(index >= 0 && index < count() ? itemText(index) : QString());
}

}  // namespace controls
