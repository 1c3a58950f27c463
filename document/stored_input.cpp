#include "document/stored_input.h"

#include <algorithm>

#include "route/overloaded.h"

namespace document {
namespace {

using route::Overloaded;

const std::vector<bool> kNoTicks;

// The casting list the method and class choose, or kStepLists.size() when the class (read for
// sand moulds) lies outside its list.
std::size_t CastingList(const casting::Input& in) {
  const std::size_t list = casting::StepListIndex(in.method, in.accuracy_class);
  return list < casting::kStepLists.size() ? list : casting::kStepLists.size();
}

}  // namespace

std::span<const route::StepItem> StepsInUse(const rolled::Input&) { return rolled::kSteps; }

std::span<const route::StepItem> StepsInUse(const forging::Input& in) {
  return forging::StepsInUse(in.forging);
}

std::span<const route::StepItem> StepsInUse(const casting::Input& in) {
  const std::size_t list = CastingList(in);
  if (list == casting::kStepLists.size()) return {};
  return casting::kStepLists[list];
}

const std::vector<bool>& TicksInUse(const rolled::Input& in) { return in.steps; }

const std::vector<bool>& TicksInUse(const forging::Input& in) {
  return in.forging == forging::Forging::kFree ? in.free_steps : in.die_steps;
}

const std::vector<bool>& TicksInUse(const casting::Input& in) {
  const std::size_t list = CastingList(in);
  return list == in.steps.size() ? kNoTicks : in.steps[list];
}

std::vector<bool>& TicksInUse(casting::Input& in) {
  return in.steps.at(casting::StepListIndex(in.method, in.accuracy_class));
}

std::vector<int> TickedIndices(const std::vector<bool>& ticks) {
  std::vector<int> indices;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i]) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

int AcceptedSizeDigit(const KindInput& input) {
  return std::visit(
      Overloaded{[](const rolled::Input&) { return rolled::kAcceptedSizeDigit; },
                 [](const forging::Input&) { return forging::kAcceptedSizeDigit; },
                 [](const casting::Input&) { return casting::kAcceptedSizeDigit; },
                 [](const own_route::Input& in) {
                   return in.rounding == own_route::kRoundingByTolerance ? 0 : -in.rounding;
                 }},
      input);
}

std::size_t LongestStepList(const KindInput& input) {
  switch (input.index()) {
    case 0:
      return rolled::kSteps.size();
    case 1:
      return std::max(forging::kFreeSteps.size(), forging::kDieSteps.size());
    case 3:
      return route::kMaxSteps;
    default: {
      std::size_t longest = 0;
      for (const auto& list : casting::kStepLists) longest = std::max(longest, list.size());
      return longest;
    }
  }
}

}  // namespace document
