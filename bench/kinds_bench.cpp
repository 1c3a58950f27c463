// The longest route of each kind through its whole calculation: 13 rolled-stock steps, 15
// free-forging steps, 17 steps of a class III sand-mould casting, that casting by the refined
// method, and a route of one's own of 20 steps, which the refined casting is its measure.
#include <benchmark/benchmark.h>

#include <string>

#include "casting/casting_calculation.h"
#include "forging/forging_calculation.h"
#include "own_route/own_route_calculation.h"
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

// A route of one's own of 20 steps, every value typed: ρ₀ from two components, on every step ε
// and K_y, the tolerances as grades and as micrometres in turn, each accepted size rounded to its
// row's Td. Run beside the refined casting above: it may cost at most 1.2 times as much.
void BM_OwnRoute20Steps(benchmark::State& state) {
  own_route::Input in;
  in.part.size = "85,4";
  in.part.format = kComma;
  in.blank = {"Отливка", "300", "300", "", {{"ρ_кор", "1200"}, {"ρ_см", "500"}}, "3600", ""};
  for (int i = 0; i < 20; ++i) {
    in.steps.push_back({"Переход " + std::to_string(i + 1), std::to_string(200 - 9 * i),
                        std::to_string(200 - 9 * i),
                        i % 2 ? std::to_string(1000 - 45 * i) : "IT" + std::to_string(16 - i / 2),
                        std::to_string(10 + 5 * i), "", "0,0" + std::to_string(1 + i % 9), ""});
  }
  RunCalculation(state, in);
}
BENCHMARK(BM_OwnRoute20Steps);

}  // namespace

BENCHMARK_MAIN();
