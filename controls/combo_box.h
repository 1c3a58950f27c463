#pragma once

#include <QComboBox>
#include <QStringList>

namespace controls {

// A drop-down list of fixed items, one of which is chosen: with the mouse, the arrow keys or the
// first letters of an item. It takes no typed text of its own, so what it shows is always an item
// (or nothing, for item -1), and saving and opening its item index gives back what it showed.
// A screen reader names it by its accessible name (the label beside it) and reads the item it
// shows as its value.
class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  ComboBox(QWidget* parent, const QStringList& items);

  // The item shown, -1 for none.
  int ItemIndex() const { return currentIndex(); }
  // Selects an item and shows its text; an index that is no item's (-1) selects none and shows
  // nothing.
  void SetItemIndex(int index);
};

}  // namespace controls
