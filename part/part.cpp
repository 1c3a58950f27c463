#include "part/part.h"

#include "part/part_error.h"
#include "route/visible_text.h"

namespace part {

bool operator==(const Blank& a, const Blank& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case BlankKind::kBar:
      return a.diameter == b.diameter && a.length == b.length;
    case BlankKind::kDieForging:
      return a.forging == b.forging && a.mass == b.mass;
    case BlankKind::kCasting:
    case BlankKind::kOther:
      break;
  }
  return a.mass == b.mass;
}

std::string SurfaceLabel(std::string_view designation, int surface) {
  if (designation.empty()) return "Поверхность № " + std::to_string(surface + 1);
  return "Поверхность «" + route::Visible(designation, 40) + "»";
}

}  // namespace part
