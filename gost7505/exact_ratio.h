#pragma once

// Exact comparisons of values that hold π: a ratio of integers, times π, or divided by it. No
// binary floating point decides a digit: a ratio of integers is compared by cross multiplication
// in integers as long as they need to be, and π is bounded from both sides by its first 100
// decimals. Since a nonzero ratio times π (or over π) is never a ratio of integers, the two
// bounds decide every comparison with a fraction, short of a ratio of the inputs that agrees with
// π in all 100 decimals; such a case is decided with the lower bound.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gost7505 {

// A nonnegative integer of up to 1024 bits, least significant 32 bits first: only what the
// comparisons need. A product or sum beyond 1024 bits aborts; the callers' inputs of at most 18
// digits each stay far below.
class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(unsigned __int128 value);
  // From decimal digits ('0' to '9' only).
  static BigUnsigned Decimal(std::string_view digits);
  static BigUnsigned Power10(int n);

  BigUnsigned operator*(const BigUnsigned& other) const;
  BigUnsigned operator+(const BigUnsigned& other) const;
  friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

 private:
  static constexpr std::size_t kLimbs = 32;
  void Trim();
  std::array<std::uint32_t, kLimbs> limbs_{};  // zero beyond size_
  std::size_t size_ = 0;
};

// The value numerator / denominator × π^pi_power, with pi_power −1, 0 or 1 and a denominator
// above zero.
struct PiRatio {
  BigUnsigned numerator;
  BigUnsigned denominator;
  int pi_power = 0;
};

// The sign of value − p/q (q > 0); zero only when pi_power is 0 and the two are equal.
int Compare(const PiRatio& value, std::uint64_t p, std::uint64_t q);

// value × scale rounded half up to a whole number, that is the largest k ≤ cap with
// value ≥ (2k − 1) / (2 · scale); `cap` when the value is as large or larger.
std::uint64_t RoundHalfUp(const PiRatio& value, std::uint64_t scale, std::uint64_t cap);

}  // namespace gost7505
