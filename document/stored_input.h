#pragma once

#include <span>
#include <vector>

#include "document/document.h"

// What a document stores of a kind's input besides the named and indexed choices: the step list
// the calculation uses and its tick marks.
namespace document {

// The step list in use; empty when a choice that selects it lies outside its list.
std::span<const route::StepItem> StepsInUse(const rolled::Input& in);
std::span<const route::StepItem> StepsInUse(const forging::Input& in);
std::span<const route::StepItem> StepsInUse(const casting::Input& in);

// The ticks of the list in use (an empty list when it cannot be chosen).
const std::vector<bool>& TicksInUse(const rolled::Input& in);
const std::vector<bool>& TicksInUse(const forging::Input& in);
const std::vector<bool>& TicksInUse(const casting::Input& in);
std::vector<bool>& TicksInUse(casting::Input& in);

// The indices of the ticked items, in list order.
std::vector<int> TickedIndices(const std::vector<bool>& ticks);

// The power of ten a kind's accepted sizes are rounded to: hundredths of a millimetre for rolled
// stock and castings, tenths for forgings; a route of one's own its fixed digit, or with the
// rounding to each row's Td 0 (own_route::RoundingOf gives each row's).
int AcceptedSizeDigit(const KindInput& input);

// The longest step list of a kind: a result has at most 2 more rows (header and stock).
std::size_t LongestStepList(const KindInput& input);

}  // namespace document
