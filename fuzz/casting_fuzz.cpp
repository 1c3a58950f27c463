// The casting calculation on arbitrary choices and edit texts.
#include "casting/casting_calculation.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  casting::Input in;
  in.material = static_cast<casting::Material>(data.ConsumeIntegralInRange<int>(0, 2));
  in.method = fuzz::Choice(data, casting::kMethods.size());
  in.accuracy_class = fuzz::Choice(data, casting::kClasses.size());
  in.casting_range = fuzz::Choice(data, casting::kCastingRanges.size());
  for (std::size_t list = 0; list < casting::kStepLists.size(); ++list) {
    in.steps[list] = fuzz::Ticks(data, casting::kStepLists[list].size());
  }
  in.on_not_made = [] {};
  in.part = fuzz::Part(data);
  fuzz::Run([&](route::RouteTable& table) { return casting::Calculate(in, table); },
            in.part.format);
  return 0;
}
