#include "controls/combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace controls {
namespace {

// What a screen reader reads of the box: its name is that of the box (the label beside it), its
// value the item it shows, and its one child the list that drops down. Qt's own interface for a
// combo box names it by the item it shows, so that the label would be lost.
class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Box()->view() ? 0 : -1;
  }
  QStringList actionNames() const override {
    return {showMenuAction(), pressAction(), setFocusAction()};
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      Box()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ComboBox* Box() const { return static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* AccessibleComboBoxFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(ComboBox::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<ComboBox*>(object);
  return box != nullptr ? new AccessibleComboBox(box) : nullptr;
}

}  // namespace

ComboBox::ComboBox(QWidget* parent, const QStringList& items) : QComboBox(parent) {
  static const bool accessible = (QAccessible::installFactory(AccessibleComboBoxFactory), true);
  Q_UNUSED(accessible);
  addItems(items);
  SetItemIndex(0);
}

void ComboBox::SetItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

}  // namespace controls
