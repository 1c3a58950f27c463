#include "document/compute.h"

#include "route/overloaded.h"

namespace document {

using route::Overloaded;

Outcome Compute(const KindInput& input) {
  Outcome outcome;
  Compute(input, outcome);
  return outcome;
}

void Compute(const KindInput& input, Outcome& outcome) {
  outcome.table.Clear();
  outcome.result = {};
  outcome.not_made = false;
  outcome.error.reset();
  outcome.refined = std::visit([](const auto& in) { return in.part.refined.on; }, input);
  try {
    outcome.result = std::visit(Overloaded{
                                    [&](const casting::Input& in) {
                                      return casting::Calculate(in, outcome.table,
                                                                [&] { outcome.not_made = true; });
                                    },
                                    [&](const auto& in) { return Calculate(in, outcome.table); },
                                },
                                input);
  } catch (const route::CalcError& e) {
    outcome.error = route::ErrorBoxText(e.what());
  }
}

}  // namespace document
