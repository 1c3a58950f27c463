#pragma once

#include "document/document.h"
#include "own_route/own_route_calculation.h"

namespace document {

// A kind's calculation carried over into a route of one's own, ready to edit: the blank and the
// steps with the cells of `result` (names, Rz, h, the blank's ρ and every Td but the final row's),
// each ticked step's ε and K_y as typed, the kind's rounding digit as a fixed number of decimals,
// and its size and tolerance texts, the latter the last step's Td. `result` is the completed
// result of `input`; by the refined method the route computes the kind's cells to the character
// (a result by the short method differs only where the two methods round). A route of one's own
// is itself.
own_route::Input CarryOver(const KindInput& input, const ShownResult& result);

}  // namespace document
