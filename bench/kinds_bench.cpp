// The longest route of each kind through its whole calculation: 13 rolled-stock steps, 15
// free-forging steps, 17 steps of a class III sand-mould casting.
#include <benchmark/benchmark.h>

#include "casting/casting_calculation.h"
#include "forging/forging_calculation.h"
#include "rolled/rolled_calculation.h"

namespace {

const route::NumberFormat kComma{','};

template <typename Input>
void RunCalculation(benchmark::State& state, const Input& in) {
  route::RouteTable table;
  for (auto _ : state) {
    route::Result result = Calculate(in, table);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}

void BM_Rolled13Steps(benchmark::State& state) {
  rolled::Input in;
  in.steps.assign(rolled::kSteps.size(), true);
  in.part.fixing_method = 1;
  in.part.format = kComma;
  RunCalculation(state, in);
}
BENCHMARK(BM_Rolled13Steps);

void BM_FreeForging15Steps(benchmark::State& state) {
  forging::Input in;
  in.free_steps.assign(forging::kFreeSteps.size(), true);
  in.part.fixing_method = 1;
  in.part.format = kComma;
  RunCalculation(state, in);
}
BENCHMARK(BM_FreeForging15Steps);

void BM_CastingClassIII17Steps(benchmark::State& state) {
  casting::Input in;
  in.accuracy_class = 2;
  in.steps[2].assign(casting::kSandClassIIISteps.size(), true);
  in.part.fixing_method = 1;
  in.part.format = kComma;
  RunCalculation(state, in);
}
BENCHMARK(BM_CastingClassIII17Steps);

}  // namespace

BENCHMARK_MAIN();
