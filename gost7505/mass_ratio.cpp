#include "gost7505/mass_ratio.h"

#include <algorithm>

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

RoundedDecimal FigureMass(const MassRatio& ratio) {
  constexpr int kSignificant = 4;
  // G_ф = K · V × 10^−32 kg, times π/4 for a cylinder.
  const auto& s = ratio.sizes;
  PiRatio mass;
  mass.numerator = BigUnsigned(kDensityFactor) * Unsigned(s[0]) * Unsigned(s[1]);
  mass.numerator =
      mass.numerator * (ratio.figure == Figure::kBox ? Unsigned(s[2]) : Unsigned(s[0]));
  mass.denominator = BigUnsigned::Power10(32);
  if (ratio.figure == Figure::kCylinder) {
    mass.denominator = mass.denominator * BigUnsigned(4);
    mass.pi_power = 1;
  }
  // G_ф × 10^n.
  const auto scaled = [&](int n) {
    PiRatio v = mass;
    if (n >= 0) {
      v.numerator = v.numerator * BigUnsigned::Power10(n);
    } else {
      v.denominator = v.denominator * BigUnsigned::Power10(-n);
    }
    return v;
  };
  // Its whole digits: 10^(whole − 1) ≤ G_ф < 10^whole, whole ≤ 0 below 1 kg.
  int whole = 0;
  while (Compare(scaled(-whole), 1, 1) >= 0) ++whole;
  while (Compare(scaled(1 - whole), 1, 1) < 0) --whole;
  int shift = kSignificant - whole;  // the digits kept are G_ф × 10^shift rounded
  std::uint64_t digits = RoundHalfUp(scaled(shift), 1, 10'000);
  if (digits == 10'000) {  // 9999,5 and more round to 10000: four digits one place higher
    digits = 1'000;
    --shift;
  }
  RoundedDecimal rounded;
  rounded.digits = digits;
  for (int i = shift; i < 0; ++i) rounded.digits *= 10;
  rounded.decimals = std::max(shift, 0);
  return rounded;
}

}  // namespace gost7505
