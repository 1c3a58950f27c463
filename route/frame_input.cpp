/*
 * Checks a frame's two choices against their tables; when both are bad, only allowance_kind is
 * reported.
 */
#include "frame_input.h"

#include "choice.h"

namespace route {

void RequireFrameChoices(const FrameInput& frame) {
  RequireChoice(frame.allowance_kind, kAllowanceKinds.size(), kAllowanceKindCaption);
  RequireChoice(frame.fixing_method, kFixingMethods.size(), kFixingMethodCaption);
}

}  // namespace route
