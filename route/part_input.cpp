/*
 * Checks the part's two radio choices against the sizes of their lists, allowance kind first.
 */
#include "route/part_input.h"

#include "route/choice.h"

namespace route {

void RequirePartChoices(const PartInput& part) {
  RequireChoice(part.allowance_kind, kAllowanceKinds.size(), kAllowanceKindCaption);
  RequireChoice(part.fixing_method, kFixingMethods.size(), kFixingMethodCaption);
}

}  // namespace route
