// RunBatch throughput: JSON Lines of documents of the three kinds read, computed and answered,
// on one thread and on every core. items_per_second is calculations a second, reading and
// writing JSON included.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <thread>

#include "document/batch.h"
#include "document/document.h"

namespace {

// A route of each kind with several steps ticked, typed with a comma.
constexpr const char* kLines[] = {
    R"({"format":"varelon","version":"1.0","kind":"rolled","rolling":"sectional","accuracy":1,)"
    R"("diameter-range":2,"steps":[0,1,3,7,9,11],"length":"240","size":"62,5","tolerance":"19",)"
    R"("allowance":0,"fixing":1,"separator":","})",
    R"({"format":"varelon","version":"1.0","kind":"forging","forging":"free","method":1,)"
    R"("size-class":2,"mass-class":0,"steps":[0,2,4,6,10,12,14],"length":"150","size":"100",)"
    R"("tolerance":"22","allowance":0,"fixing":0,"separator":","})",
    R"({"format":"varelon","version":"1.0","kind":"casting","material":"2","method":0,"class":2,)"
    R"("casting-range":1,"steps":[0,1,3,5,7,10,12,15],"length":"320","size":"85,4",)"
    R"("tolerance":"35","allowance":0,"fixing":1,"separator":","})",
};

void BM_Batch(benchmark::State& state) {
  const auto documents = static_cast<std::size_t>(state.range(0));
  const auto threads = static_cast<unsigned>(state.range(1));
  std::string input;
  for (std::size_t i = 0; i < documents; ++i) (input += kLines[i % 3]) += '\n';
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    document::RunBatch(in, out, threads);
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * documents));
}
BENCHMARK(BM_Batch)
    ->ArgNames({"documents", "threads"})
    ->Args({30000, 1})
    ->Args({30000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
