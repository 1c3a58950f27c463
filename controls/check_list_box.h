#pragma once

#include <QListWidget>
#include <QStringList>
#include <vector>

namespace controls {

// A list of items, each with a tick mark the user sets and clears by clicking its box or with the
// space bar; the program reads and sets the ticks by item index.
class CheckListBox : public QListWidget {
  Q_OBJECT

 public:
  CheckListBox(QWidget* parent, const QStringList& items);

  bool Checked(int index) const;
  void SetChecked(int index, bool checked);

  // The ticks of all items in list order, as a calculation takes them.
  std::vector<bool> Ticks() const;
  // Removes the tick of every item, first to last.
  void ClearTicks();
};

}  // namespace controls
