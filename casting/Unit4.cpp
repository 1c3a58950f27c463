/*
 * Builds the casting calculator window on the shared frame, described by kCastingFrame.
 */
#include "Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : frame::CalculatorFrame(frame::kCastingFrame) {}

route::Result TForm4::Calculate(route::RouteTable&, const route::NumberFormat&) {
  return {{}, route::kStockRow};
}
