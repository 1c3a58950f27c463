#include "controls/placing.h"

namespace controls {

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  return label;
}

void NameAfter(QLabel* label, std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->setAccessibleName(label->text());
  if (controls.size() == 1) label->setBuddy(*controls.begin());
}

void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
  for (QWidget* control : controls) control->setVisible(visible);
}

void SetTabOrder(const std::vector<QWidget*>& order) {
  QWidget* previous = nullptr;
  auto follow = [&previous](QWidget* stop) {
    if (previous != nullptr) QWidget::setTabOrder(previous, stop);
    previous = stop;
  };
  for (QWidget* widget : order) {
    // Qt leaves a control that takes no focus itself (a radio group's box) out of the order
    // silently: its items take its place.
    if (widget->focusPolicy() != Qt::NoFocus) {
      follow(widget);
      continue;
    }
    for (QWidget* item : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (item->focusPolicy() != Qt::NoFocus) follow(item);
    }
  }
}

}  // namespace controls
