#pragma once

#include <string>
#include <string_view>

#include "route/number_text.h"

namespace route {

// A number text's exact decimal value: ±0.D × 10^point, its digits D without leading or trailing
// zeros (none for zero). Read from the text's digits, never through binary floating point, so
// two texts compare exactly as the decimals they spell.
struct DecimalForm {
  bool negative = false;
  std::string digits;
  long point = 0;
};

// The form of `text`, which is in the grammar of ParseNumber (the caller has read it with
// ParseNumber in `format`); an exponent far beyond any extended value is held at a billion.
DecimalForm DecimalFormOf(std::string_view text, const NumberFormat& format);

// The form of value × 10^−scale.
DecimalForm ScaledDecimalForm(long long value, int scale);

// The sign of a − b, exactly; zero, however signed, is zero.
int Compare(const DecimalForm& a, const DecimalForm& b);

}  // namespace route
