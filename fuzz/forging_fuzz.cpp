// The forging calculation on arbitrary choices and edit texts.
#include "forging/forging_calculation.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  forging::Input in;
  in.forging = data.ConsumeBool() ? forging::Forging::kFree : forging::Forging::kDie;
  in.method = fuzz::Choice(data, forging::kMethods.size());
  in.size_class = fuzz::Choice(data, forging::kSizeClasses.size());
  in.mass_class = fuzz::Choice(data, forging::kMassClasses.size());
  in.free_steps = fuzz::Ticks(data, forging::kFreeSteps.size());
  in.die_steps = fuzz::Ticks(data, forging::kDieSteps.size());
  in.part = fuzz::Part(data);
  fuzz::Run([&](route::RouteTable& table) { return forging::Calculate(in, table); },
            in.part.format);
  return 0;
}
