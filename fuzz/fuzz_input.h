#pragma once

// Turns a fuzzer's bytes into the inputs of a calculator window: choices (inside and outside
// their lists), tick marks and the texts of the edits.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "route/number_text.h"
#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

namespace fuzz {

// An item index, mostly inside a list of `count` items, sometimes -1 or beyond the end.
inline int Choice(FuzzedDataProvider& data, int count) {
  return data.ConsumeIntegralInRange<int>(-1, count);
}

inline std::vector<bool> Ticks(FuzzedDataProvider& data, std::size_t count) {
  std::vector<bool> ticks(count);
  for (std::size_t i = 0; i < count; ++i) ticks[i] = data.ConsumeBool();
  return ticks;
}

inline route::PartInput Part(FuzzedDataProvider& data) {
  route::PartInput part;
  part.allowance_kind = Choice(data, 2);
  part.fixing_method = Choice(data, 3);
  part.format.decimal_separator = data.ConsumeBool() ? ',' : '.';
  // The refined method: on or off, either surface (a rolled bar takes it as a shaft), and the
  // texts of a few steps, some beyond the list in use or not ticked.
  part.refined.on = data.ConsumeBool();
  part.refined.surface = data.ConsumeBool() ? route::Surface::kHole : route::Surface::kShaft;
  for (int n = data.ConsumeIntegralInRange<int>(0, 4); n > 0; --n) {
    route::StepRefinement& step = part.refined.steps[data.ConsumeIntegralInRange<int>(0, 17)];
    step.setup_error = data.ConsumeRandomLengthString(24);
    step.refinement = data.ConsumeRandomLengthString(24);
  }
  part.length = data.ConsumeRandomLengthString(64);
  part.size = data.ConsumeRandomLengthString(64);
  part.tolerance = data.ConsumeRemainingBytesAsString();
  return part;
}

// Runs a calculation: only CalcError may escape, and a completed route ends inside the rows a
// calculation can reach, its totals being number text.
template <typename Calculation>
void Run(Calculation&& calculate, const route::NumberFormat& format) {
  route::RouteTable table;
  try {
    const route::Result result = calculate(table);
    if (result.final_row < route::kStockRow || result.final_row > 18) std::abort();
    route::ParseNumber(result.totals.max_allowance, format);
    route::ParseNumber(result.totals.min_allowance, format);
  } catch (const route::CalcError&) {
  }
}

}  // namespace fuzz
