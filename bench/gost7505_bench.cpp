// A die forging of 20 dimensions computed by the tables of GOST 7505-89, from the input texts to
// the texts of every dimension's line; it should take under 20 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "gost7505/gost7505_calculation.h"

namespace {

gost7505::Input TwentyDimensions() {
  gost7505::Input in;
  in.mass = "4,25";
  in.kr = "1,45";
  in.steel_group = 1;
  in.accuracy_class = 2;
  in.round = true;
  in.format.decimal_separator = ',';
  in.envelope = gost7505::Envelope{gost7505::Figure::kCylinder, {"180", "95", ""}};
  const gost7505::Kind kinds[] = {gost7505::Kind::kOuter, gost7505::Kind::kInner,
                                  gost7505::Kind::kThickness};
  const char* roughness[] = {"12,5", "6,3", "1,25", "—"};
  for (int i = 0; i < 20; ++i) {
    gost7505::Dimension dim;
    dim.name = "Размер " + std::to_string(i + 1);
    dim.kind = kinds[i % 3];
    dim.size = std::to_string(20 + 9 * i) + ",5";
    dim.ra = {roughness[i % 4], roughness[(i + 1) % 3]};
    if (i % 5 == 0) dim.extra = "0,3";
    in.dimensions.push_back(dim);
  }
  return in;
}

void BM_Gost7505TwentyDimensions(benchmark::State& state) {
  const gost7505::Input in = TwentyDimensions();
  for (auto _ : state) {
    const gost7505::Result result = gost7505::Calculate(in);
    std::size_t length = 0;
    for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
      const gost7505::DimensionResult& dim = result.dimensions[d];
      length += gost7505::AllowanceText(dim.faces[0], ',').size() +
                gost7505::AllowanceText(dim.faces[1], ',').size() +
                gost7505::SizeText(dim.forging_size, ',').size() +
                gost7505::ToleranceText(dim, ',').size() +
                gost7505::DrawingText(dim, in.dimensions[d].kind, ',').size();
    }
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_Gost7505TwentyDimensions)->Unit(benchmark::kMicrosecond);

// The same without a figure: the complexity chosen, so the cost of deciding r shows apart.
void BM_Gost7505TwentyDimensionsChosenComplexity(benchmark::State& state) {
  gost7505::Input in = TwentyDimensions();
  in.envelope.reset();
  for (auto _ : state) benchmark::DoNotOptimize(gost7505::Calculate(in));
}
BENCHMARK(BM_Gost7505TwentyDimensionsChosenComplexity)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
