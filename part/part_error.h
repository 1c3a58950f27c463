#pragma once

#include <string>
#include <string_view>

#include "route/number_text.h"

namespace part {

// The input an error of the part is about.
enum class Field {
  kPartMass,
  kDiameter,
  kLength,
  kBlankMass,  // a casting's or other blank's, or a die forging's from its drawing
  kForging,    // the die forging's own calculation
  kSurface,    // a surface's calculation
  kLink,       // a surface's link to a dimension of the die forging
};

// Every refusal of the part's calculation: one sentence naming the field, and the surface (from
// 0 in the part's order; −1 for none) when it is about one.
class Error : public route::CalcError {
 public:
  Error(const std::string& message, Field field, int surface)
      : route::CalcError(message), field_(field), surface_(surface) {}
  Field field() const { return field_; }
  int surface() const { return surface_; }

 private:
  Field field_;
  int surface_;
};

// «Поверхность «Ø50h7»», or «Поверхность № 2» for a surface without a designation.
std::string SurfaceLabel(std::string_view designation, int surface);

}  // namespace part
