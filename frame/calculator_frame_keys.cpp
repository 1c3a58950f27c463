// The calculator windows from the keyboard: the order of Tab.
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

}  // namespace frame
