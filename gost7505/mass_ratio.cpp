#include "gost7505/mass_ratio.h"

#include "gost7505/exact_ratio.h"

namespace gost7505 {
namespace {

// 1,05³ · 7,85 = 1157625 · 785 × 10^−8, so G_ф in kg = kDensityFactor · V(mm³) × 10^−14.
constexpr unsigned kDensityFactor = 1157625u * 785u;

BigUnsigned Unsigned(Micros value) { return BigUnsigned(static_cast<unsigned __int128>(value)); }

// r as a ratio of integers, over π for a cylinder.
PiRatio RatioOf(const MassRatio& ratio) {
  // G = mass × 10^−12 kg, sizes × 10^−6 mm. For a box r = mass · 10^20 / (K · bhl) with
  // K = kDensityFactor, since 10^−12 / (10^−14 · 10^−18) = 10^20.
  const auto& s = ratio.sizes;
  static const BigUnsigned e20 = BigUnsigned::Power10(20);
  PiRatio r;
  r.numerator = BigUnsigned(static_cast<unsigned __int128>(ratio.mass)) * e20;
  const BigUnsigned k(kDensityFactor);
  if (ratio.figure == Figure::kBox) {
    r.denominator = k * Unsigned(s[0]) * Unsigned(s[1]) * Unsigned(s[2]);
    return r;
  }
  // A cylinder: r = 4 · mass · 10^20 / (π · K · d²l).
  r.numerator = r.numerator * BigUnsigned(4);
  r.denominator = k * Unsigned(s[0]) * Unsigned(s[0]) * Unsigned(s[1]);
  r.pi_power = -1;
  return r;
}

}  // namespace

int CompareRatio(const MassRatio& ratio, std::uint64_t p, std::uint64_t q) {
  return Compare(RatioOf(ratio), p, q);
}

std::uint64_t RatioHundredths(const MassRatio& ratio, std::uint64_t cap) {
  return RoundHalfUp(RatioOf(ratio), 100, cap);
}

}  // namespace gost7505
