#include "part_input.h"

#include "choice.h"

namespace route {

void RequirePartChoices(const PartInput& part) {
  RequireChoice(part.allowance_kind, kAllowanceKinds.size(), kAllowanceKindCaption);
  RequireChoice(part.fixing_method, kFixingMethods.size(), kFixingMethodCaption);
}

}  // namespace route
