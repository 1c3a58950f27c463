#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace controls {

// A titled box of radio buttons with one selected item. Click runs whenever the selected item
// changes, whether the user picks another item or the program calls SetItemIndex, and whether the
// box is shown or hidden. Picking the item already selected runs nothing. Tab stops at the
// selected item.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Item 0 is selected at the start.
  RadioGroup(QWidget* parent, const QString& caption, const QStringList& items);

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Selected(int index);

  std::vector<QRadioButton*> buttons_;
  QButtonGroup group_;
  int item_index_ = 0;
};

}  // namespace controls
