#pragma once

#include "calculator_frame.h"

// The rolled-stock calculator window. For now the shared frame alone: the window's own controls and
// its calculation are still to come, and until then "Занести в таблицу и рассчитать" is never
// shown.
class TForm2 : public frame::CalculatorFrame {
  Q_OBJECT

 public:
  TForm2();

 protected:
  route::Result Calculate(route::RouteTable& table, const route::NumberFormat& format) override;
};

extern TForm2* Form2;
