#include "document/compute.h"

#include "route/overloaded.h"

namespace document {

using route::Overloaded;

Outcome Compute(const KindInput& input) {
  Outcome outcome;
  outcome.refined = std::visit([](const auto& in) { return in.part.refined.on; }, input);
  try {
    outcome.result = std::visit(Overloaded{
                                    [&](const casting::Input& in) {
                                      casting::Input reported = in;
                                      reported.on_not_made = [&] { outcome.not_made = true; };
                                      return casting::Calculate(reported, outcome.table);
                                    },
                                    [&](const auto& in) { return Calculate(in, outcome.table); },
                                },
                                input);
  } catch (const route::CalcError& e) {
    outcome.error = route::ErrorBoxText(e.what());
  }
  return outcome;
}

}  // namespace document
