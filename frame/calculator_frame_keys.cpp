// The calculator windows from the keyboard: the order of Tab, and the keys that calculate.
#include "controls/keys.h"
#include "controls/placing.h"
#include "frame/calculator_frame.h"

namespace frame {

void CalculatorFrame::SetWindowTabOrder(const std::vector<QWidget*>& own) {
  std::vector<QWidget*> order = own;
  order.insert(order.end(), {Edit1, Edit2, Edit3, CheckRefined, RG3, RG4, RefinedSteps});
  if (RGSurface != nullptr) order.push_back(RGSurface);
  order.insert(order.end(), {sg1, Button1, Button2, Edit4, Edit5});
  controls::SetTabOrder(order);
}

void CalculatorFrame::SetUpKeys() {
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
    connect(edit, &QLineEdit::returnPressed, this, &CalculatorFrame::CalculateFromKeys);
  }
  controls::AddWindowKeys(this,
                          {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                           QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                          [this] { CalculateFromKeys(); });
  Button2->setToolTip(QStringLiteral("F9"));
}

void CalculatorFrame::CalculateFromKeys() {
  // The button is there once a blank kind is chosen; before, there is nothing to calculate.
  if (Button2->isHidden()) return;
  // A setup error or coefficient still being typed counts as typed.
  controls::CommitEditing(RefinedSteps);
  Button2->click();
}

}  // namespace frame
