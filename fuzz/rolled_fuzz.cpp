// The rolled-stock calculation on arbitrary choices and edit texts.
#include "fuzz/fuzz_input.h"
#include "rolled/rolled_calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  rolled::Input in;
  in.rolling = data.ConsumeBool() ? rolled::Rolling::kSectional : rolled::Rolling::kCrossHelical;
  in.sectional_accuracy = fuzz::Choice(data, rolled::kSectionalAccuracies.size());
  in.cross_helical_accuracy = fuzz::Choice(data, rolled::kCrossHelicalAccuracies.size());
  in.sectional_diameter = fuzz::Choice(data, rolled::kSectionalDiameters.size());
  in.cross_helical_diameter = fuzz::Choice(data, rolled::kCrossHelicalDiameters.size());
  in.steps = fuzz::Ticks(data, rolled::kSteps.size());
  in.part = fuzz::Part(data);
  fuzz::Run([&](route::RouteTable& table) { return rolled::Calculate(in, table); }, in.part.format);
  return 0;
}
