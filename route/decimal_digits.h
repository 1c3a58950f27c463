#pragma once

#include <cstdint>

#include "route/number_text.h"

namespace route {

// The 18-digit decimal significand of a positive normal extended value, rounded to nearest with
// ties to even: value ≈ 0.d1d2...d18 × 10^exponent. Exact for every input.
struct EighteenDigits {
  char digits[18];
  int exponent;
};
EighteenDigits ToEighteenDigits(Extended positive_value);

// The same 18 digits as one integer: value ≈ significand × 10^(exponent - 18), with
// 10^17 <= significand < 10^18.
struct DecimalSignificand {
  std::uint64_t significand;
  int exponent;
};
DecimalSignificand ToDecimalSignificand(Extended positive_value);

// The 16 digits of n < 10^16, leading zeros and all, written to out[0..16); returns how many
// digits there are from the second on up to the last that is not 0 (n at least 10^14: 1 to 15).
int WriteSixteenDigits(std::uint64_t n, char* out);

// The same through the C library's exact conversion; the reference the fast path is tested
// against, and the path for values outside the fast path's range.
EighteenDigits ToEighteenDigitsByPrintf(Extended positive_value);

}  // namespace route
