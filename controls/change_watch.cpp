#include "controls/change_watch.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "controls/radio_group.h"

namespace controls {

void WatchChanges(QWidget* root, const QObject* context, const std::function<void()>& changed) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
    // A combo box's own line, should it have one, speaks through the combo box.
    if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
    QObject::connect(edit, &QLineEdit::textChanged, context, changed);
  }
  for (RadioGroup* group : root->findChildren<RadioGroup*>()) {
    // Once the group has taken its new item: its buttons say so before it has.
    QObject::connect(group, &RadioGroup::Click, context, changed);
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (!button->isCheckable() || qobject_cast<RadioGroup*>(button->parentWidget()) != nullptr) {
      continue;
    }
    QObject::connect(button, &QAbstractButton::toggled, context, changed);
  }
  for (QComboBox* box : root->findChildren<QComboBox*>()) {
    QObject::connect(box, &QComboBox::currentIndexChanged, context, changed);
  }
  for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
    // A combo box's list pops up in a window of its own, and is the combo box's.
    QAbstractItemModel* model = view->model();
    if (model == nullptr || view->window() != root->window()) continue;
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, context, changed);
  }
}

}  // namespace controls
