#pragma once

#include <span>
#include <string>
#include <vector>

#include "forging/forging_data.h"
#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

namespace forging {

// The inputs of the forging window at the click of "Занести в таблицу и рассчитать". Each
// choice is the item index of its control; a combo box's -1 (no item chosen) is refused.
// Only the controls and the step list of the chosen forging kind are read.
struct Input {
  Forging forging = Forging::kFree;  // RB1, RB2
  int method = 0;                    // RG1
  int size_class = 0;                // CB1
  int mass_class = 0;                // CB2
  std::vector<bool> free_steps;      // ticks of CListB1
  std::vector<bool> die_steps;       // ticks of clistb2
  // Edit1 to Edit3 (starting with the window's texts), RG3, RG4 and the number format.
  route::PartInput part{kDefaultLength, kDefaultSize, kDefaultTolerance};
};

// The step list of the chosen forging kind.
std::span<const route::StepItem> StepsInUse(Forging forging);

// The digit the accepted sizes are rounded to (tenths of a millimetre), for RoundToDigit.
inline constexpr int kAcceptedSizeDigit = -1;

// Fills the route table and returns the totals and final row. Throws route::CalcError: a choice
// outside its list before anything is written; a text that is not a number where it is read,
// leaving the cells written so far.
route::Result Calculate(const Input& input, route::RouteTable& table);

}  // namespace forging
