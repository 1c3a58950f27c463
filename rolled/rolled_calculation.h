#pragma once

#include <string>
#include <vector>

#include "rolled/rolled_data.h"
#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

namespace rolled {

// The inputs of the rolled-stock window at the click of "Занести в таблицу и рассчитать".
// Each choice is the item index of its control; a combo box's -1 (no item chosen) is refused.
// Only the controls of the chosen rolling kind are read.
struct Input {
  Rolling rolling = Rolling::kSectional;  // RB1, RB2
  int sectional_accuracy = 0;             // RG1
  int cross_helical_accuracy = 0;         // RG2
  int sectional_diameter = 0;             // CB1
  int cross_helical_diameter = 0;         // CB2
  std::vector<bool> steps;                // ticks of CListB1
  // Edit1 to Edit3 (starting with the window's texts), RG3, RG4 and the number format.
  route::PartInput part{kDefaultLength, kDefaultSize, kDefaultTolerance};
};

// The digit the accepted sizes are rounded to (hundredths of a millimetre), for RoundToDigit.
inline constexpr int kAcceptedSizeDigit = -2;

// Fills the route table and returns the totals and final row. Throws route::CalcError: a choice
// outside its list before anything is written; a text that is not a number where it is read,
// leaving the cells written so far.
route::Result Calculate(const Input& input, route::RouteTable& table);

}  // namespace rolled
