// A route of one's own on arbitrary texts, rows and choices: only its refusal or the engine's
// error may escape; a refusal names a row the input has, and a completed route has a row for
// the blank and each step, its totals number text.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "own_route/own_route_calculation.h"

namespace {

std::string Text(FuzzedDataProvider& data) { return data.ConsumeRandomLengthString(24); }

// Mostly a number, sometimes a grade, a blank or any text.
std::string Field(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return std::to_string(data.ConsumeIntegralInRange<int>(-5, 5000));
    case 1:
      return "IT" + std::to_string(data.ConsumeIntegralInRange<int>(3, 19));
    case 2:
      return "";
    default:
      return Text(data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  own_route::Input in;
  in.part.allowance_kind = data.ConsumeIntegralInRange<int>(0, 1);
  in.part.refined.surface = data.ConsumeBool() ? route::Surface::kHole : route::Surface::kShaft;
  in.part.format.decimal_separator = data.ConsumeBool() ? ',' : '.';
  in.rounding = data.ConsumeIntegralInRange<int>(-2, 8);
  in.part.size = Field(data);
  own_route::Blank& blank = in.blank;
  blank = {Text(data), Field(data), Field(data), Field(data), {}, Field(data), Field(data)};
  for (int n = data.ConsumeIntegralInRange<int>(0, 3); n > 0; --n) {
    blank.components.push_back({Text(data), Field(data)});
  }
  for (int n = data.ConsumeIntegralInRange<int>(0, 24); n > 0 && data.remaining_bytes() > 0; --n) {
    in.steps.push_back({Text(data), Field(data), Field(data), Field(data), Field(data), Field(data),
                        Field(data), Field(data)});
  }
  route::RouteTable table;
  try {
    const route::Result result = own_route::Calculate(in, table);
    if (result.final_row != route::kStockRow + static_cast<int>(in.steps.size())) std::abort();
    route::ParseNumber(result.totals.max_allowance, in.part.format);
    route::ParseNumber(result.totals.min_allowance, in.part.format);
  } catch (const own_route::Error& e) {
    if (e.row() < own_route::kWholeRoute || e.row() > static_cast<int>(in.steps.size())) {
      std::abort();
    }
  } catch (const route::CalcError&) {
  }
  return 0;
}
