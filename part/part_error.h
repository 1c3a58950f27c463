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
  kBlankMass,    // a casting's or other blank's, or a die forging's from its drawing
  kForging,      // the die forging's own calculation
  kDesignation,  // a surface's designation
  kSurface,      // a surface's calculation
  kLink,         // a surface's link to a dimension of the die forging
};

// Every refusal of the part's calculation: one sentence naming the field, and the surface (from
// 0 in the part's order; −1 for none) when it is about one.
class Error : public route::CalcError {
 public:
  Error(const std::string& message, Field field, int surface, bool stopped = false)
      : route::CalcError(message), field_(field), surface_(surface), stopped_(stopped) {}
  Field field() const { return field_; }
  int surface() const { return surface_; }
  // A calculation that stopped (a surface's, or a die forging's hole that its allowances
  // close) rather than an input that cannot be taken.
  bool stopped() const { return stopped_; }

 private:
  Field field_;
  int surface_;
  bool stopped_;
};

// «Поверхность «Ø50h7»», or «Поверхность № 2» for a surface without a designation.
std::string SurfaceLabel(std::string_view designation, int surface);

}  // namespace part
