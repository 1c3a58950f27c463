#include "document/compute.h"

#include "route/overloaded.h"

namespace document {

using route::Overloaded;

route::Result Calculate(const KindInput& input, route::RouteTable& table,
                        const NotMadeReport& on_not_made) {
  return std::visit(
      Overloaded{
          [&](const casting::Input& in) { return casting::Calculate(in, table, on_not_made); },
          // Each kind's own Calculate, found beside its Input.
          [&](const auto& in) { return Calculate(in, table); },
      },
      input);
}

Outcome Compute(const KindInput& input, const NotMadeReport& on_not_made) {
  Outcome outcome;
  Compute(input, outcome, on_not_made);
  return outcome;
}

void Compute(const KindInput& input, Outcome& outcome, const NotMadeReport& on_not_made) {
  outcome.table.Clear();
  outcome.result = {};
  outcome.not_made = false;
  outcome.error.reset();
  outcome.refined = PartOf(input).refined.on;
  try {
    outcome.result = Calculate(input, outcome.table, [&] {
      outcome.not_made = true;
      if (on_not_made) on_not_made();
    });
  } catch (const route::CalcError& e) {
    outcome.error = route::ErrorBoxText(e.what());
  }
}

}  // namespace document
