/*
 * Sets the frame's initial scroll; calculating returns empty totals and kStockRow.
 */
#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : frame::CalculatorFrame(frame::kRolledFrame) { SetInitialScroll(192); }

route::Result TForm2::Calculate(route::RouteTable&, const route::NumberFormat&) {
  return {{}, route::kStockRow};
}
