#include "Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : frame::CalculatorFrame(frame::kCastingFrame) {}

route::Totals TForm4::Calculate(route::RouteTable&, const route::NumberFormat&) { return {}; }

int TForm4::FinalRow() const { return route::kStockRow; }
