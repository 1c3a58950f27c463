#pragma once

// The ratio r = G / G_ф of the forging's mass to the mass of the figure that encloses the part,
// decided exactly against the bounds of the complexity.
//
// The figure's dimensions are the part's × 1,05 and steel weighs 7,85 g/cm³, so with the sizes in
// mm and the masses in kg
//   box:      G_ф = 1,05³ · 7,85·10⁻⁶ · B·H·L
//   cylinder: G_ф = π/4 · 1,05³ · 7,85·10⁻⁶ · D²·L.
// Every input is a decimal read exactly, so for a box r is a ratio of integers and is compared
// with a bound p/q by cross multiplication in integers as long as they need to be. For a
// cylinder r holds π, which no ratio of integers equals: r ≥ p/q is decided with π bounded from
// both sides by its first 100 decimals. Only a ratio of the inputs that agrees with π in all of
// them would leave the answer open; it is then taken from the lower bound. A cylinder's r is
// never equal to a bound, so the strict and the inclusive bounds of the complexity are kept
// apart exactly for both figures.
#include <array>
#include <cstdint>

#include "gost7505/decimal_text.h"

namespace gost7505 {

enum class Figure { kCylinder, kBox };

struct MassRatio {
  // G in millionths of millionths of a kg (the product of two texts read in millionths).
  __int128 mass = 0;
  Figure figure = Figure::kBox;
  // D, L for a cylinder; B, H, L for a box; in millionths of a mm, all > 0.
  std::array<Micros, 3> sizes{};
};

// The sign of r − p/q (p ≥ 0, q > 0); zero only when a box's r equals p/q.
int CompareRatio(const MassRatio& ratio, std::uint64_t p, std::uint64_t q);

// r in hundredths, rounded half up; saturates at `cap` hundredths.
std::uint64_t RatioHundredths(const MassRatio& ratio, std::uint64_t cap);

// A decimal: digits × 10^−decimals.
struct RoundedDecimal {
  __int128 digits = 0;
  int decimals = 0;

  bool operator==(const RoundedDecimal&) const = default;
};

// G_ф in kg rounded half up to four significant digits (a whole number's further digits zeros).
// It never has fewer: 1,05³ · 7,85 = 3³ · 5⁴ · 7³ · 157 × 10⁻⁸ leaves a box's mass a decimal of
// more digits, and a cylinder's holds π. `mass` is not read.
RoundedDecimal FigureMass(const MassRatio& ratio);

}  // namespace gost7505
