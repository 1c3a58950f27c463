// The longest route of each kind through its whole calculation: 13 rolled-stock steps, 15
// free-forging steps, 17 steps of a class III sand-mould casting, and that casting by the refined
// method.
#include <benchmark/benchmark.h>

#include <string>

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

// The same casting by the refined method, ε and K_y on every step: beside the one above in the
// same run, so the two compare directly.
void BM_CastingClassIII17StepsRefined(benchmark::State& state) {
  casting::Input in;
  in.accuracy_class = 2;
  in.steps[2].assign(casting::kSandClassIIISteps.size(), true);
  in.part.fixing_method = 1;
  in.part.format = kComma;
  in.part.refined.on = true;
  for (int i = 0; i < static_cast<int>(casting::kSandClassIIISteps.size()); ++i) {
    in.part.refined.steps[i] = {std::to_string(10 + 5 * i), "0,0" + std::to_string(1 + i % 9)};
  }
  RunCalculation(state, in);
}
BENCHMARK(BM_CastingClassIII17StepsRefined);

}  // namespace

BENCHMARK_MAIN();
