#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "casting/casting_data.h"
#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

namespace casting {

// The inputs of the casting window at the click of "Занести в таблицу и рассчитать". Each
// choice is the item index of its control; CB1's -1 (no item chosen) is refused. The
// class and the casting range are read for sand moulds only, and only the ticks of the step
// list the method and class choose.
struct Input {
  Material material = Material::kCastIron;  // RB1, RB2, RB3
  int method = 0;                           // RG1
  int accuracy_class = 0;                   // RG2
  int casting_range = 0;                    // CB1
  std::array<std::vector<bool>, 5> steps;   // ticks of CListB1 to CListB5
  // Edit1 to Edit3 (starting with the window's texts), RG3, RG4 and the number format.
  route::PartInput part{kDefaultLength, kDefaultSize, kDefaultTolerance};
  // Called when the stock surface shows that such a casting is not made (the notice window);
  // the calculation then goes on with Rz and h of 0.
  std::function<void()> on_not_made;
};

// The digit the accepted sizes are rounded to (hundredths of a millimetre), for RoundToDigit.
inline constexpr int kAcceptedSizeDigit = -2;

// Fills the route table and returns the totals and final row. Throws route::CalcError: a choice
// outside its list before anything is written; a text that is not a number where it is read,
// leaving the cells written so far (and the not-made report, when due, already made).
route::Result Calculate(const Input& input, route::RouteTable& table);
// The same, reporting a casting that is not made to `on_not_made` instead of the input's own.
route::Result Calculate(const Input& input, route::RouteTable& table,
                        const std::function<void()>& on_not_made);

}  // namespace casting
