#pragma once

#include <QComboBox>
#include <QStringList>

namespace controls {

// A drop-down combo box whose edit part also takes typed text. Its item index is that of the item
// whose text the box shows; a typed text that is no item's leaves no item selected (-1), and a
// typed text is never added to the items. The edit part takes a text of any length.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  ComboBox(QWidget* parent, const QStringList& items);

  int ItemIndex() const;
  // Selects an item and shows its text (-1 selects none and empties the text).
  void SetItemIndex(int index);
};

}  // namespace controls
