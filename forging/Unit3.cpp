/*
 * Builds the shared calculator frame from kForgingFrame; Form3 stays null until assigned.
 */
#include "Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : frame::CalculatorFrame(frame::kForgingFrame) {}

route::Result TForm3::Calculate(route::RouteTable&, const route::NumberFormat&) {
  return {{}, route::kStockRow};
}
