// The number-text rules and a whole run of the shared steps over a 17-step route.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "route/number_text.h"
#include "route/route_steps.h"
#include "route/tolerance.h"

namespace {

// Decimal comma for both the parsed and the formatted texts below.
const route::NumberFormat kComma{','};

void BM_FormatNumber(benchmark::State& state) {
  // Whole, short, repeating and very small values, so that several shapes of number text are
  // timed.
  const route::Extended values[] = {30.786L, 1050, 0.8L, 1.0L / 3, 1e-5L, 33.09L};
  for (auto _ : state) {
    for (route::Extended v : values) benchmark::DoNotOptimize(route::FormatNumber(v, kComma));
  }
  // Six numbers go through each pass, so the reported rate is per number, not per pass.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(values)));
}
BENCHMARK(BM_FormatNumber);

void BM_ParseNumber(benchmark::State& state) {
  // The same six numbers as texts, 1/3 cut to 15 digits; built outside the loop so that making
  // them is not timed.
  const std::string texts[] = {"30,786", "1050", "0,8", "0,333333333333333", "1E-5", "33,09"};
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(route::ParseNumber(t, kComma));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(texts)));
}
BENCHMARK(BM_ParseNumber);

// 17 steps of falling roughness and rising grade, like the longest casting route.
std::vector<route::StepItem> SeventeenSteps() {
  std::vector<route::StepItem> items;
  // Row indices passed as they stand, not through GradeRow; they fall from 11 to 0, with a step
  // back up to 4 at the eleventh.
  const int grades[] = {11, 10, 9, 7, 6, 6, 5, 4, 3, 2, 4, 3, 3, 2, 1, 1, 0};
  for (int i = 0; i < 17; ++i) {
    // Rz runs 320, 160, 106.67 down to about 18.8, and h from 240 down to about 14.1.
    items.push_back({"Шаг", 320.0 / (i + 1), 240.0 / (i + 1), grades[i]});
  }
  return items;
}

void BM_SharedStepsSeventeenSteps(benchmark::State& state) {
  const std::vector<route::StepItem> items = SeventeenSteps();
  const std::vector<bool> ticks(items.size(), true);
  const route::CheckList list{items, ticks};
  // One table serves every pass, so each pass starts with ClearStepRows to drop the step rows left
  // by the one before.
  route::RouteTable table;
  for (auto _ : state) {
    route::RouteSteps steps(table, kComma);
    steps.ClearStepRows();
    steps.WriteTitles("Отливка", 0);
    steps.WriteNumber(route::kRz, route::kStockRow, 300);
    steps.WriteNumber(route::kH, route::kStockRow, 300);
    steps.FindSizeRange("100");
    steps.WriteStockTolerance(route::GradeRow(17));
    steps.PlaceStepRowsWithTolerances(list);
    steps.WriteNumber(route::kDeviation, route::kStockRow,
                      route::StockSpatialDeviation(1.5, 500, 0, -1));
    steps.WriteFinalSize("100");
    steps.WriteFinalTolerance("100");
    // Allowance kind 0, with accepted sizes rounded to hundredths of a millimetre.
    benchmark::DoNotOptimize(steps.Complete(0, -2));
  }
}
BENCHMARK(BM_SharedStepsSeventeenSteps);

}  // namespace
