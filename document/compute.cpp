#include "compute.h"

namespace document {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Clang 14, which builds the fuzzers, deduces no aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

Outcome Compute(const KindInput& input) {
  Outcome outcome;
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
