#pragma once

// The part's own arithmetic: the blank's mass and the material utilisation КИМ = part mass /
// blank mass, both shown to 3 decimals rounded half up from the exact value.
//
// Every input is a decimal text read exactly into millionths (gost7505/decimal_text.h), so each
// mass is a ratio of integers, a bar's times π:
//   bar:         m = π·d²/4·L·7,85·10⁻⁶ kg (d, L in mm; steel at 7,85 g/cm³)
//   die forging: m = G, the forging's calculated mass (mass × K_р, exact in 10⁻¹² kg), or the
//                mass from its drawing as typed
//   other:       m as typed
// and КИМ is a ratio of integers, over π for a bar. The 3 decimals are the largest k with
// value ≥ (2k − 1)/2000, decided by exact comparisons (gost7505/exact_ratio.h): integers cross
// multiplied, π bounded by its first 100 decimals. No binary floating point decides a digit, and
// КИМ is worked out from the exact mass, not from its rounded text.
#include <string>

#include "gost7505/decimal_text.h"
#include "gost7505/exact_ratio.h"
#include "part/part_error.h"

namespace part {

// A mass in kg, exactly.
using ExactMass = gost7505::PiRatio;

// A positive decimal of a field, in millionths; throws Error naming the field.
gost7505::Micros ReadPositive(std::string_view text, char separator, Field field,
                              std::string_view caption, int surface = -1);

ExactMass BarMass(gost7505::Micros diameter, gost7505::Micros length);
ExactMass TypedMass(gost7505::Micros mass);
// G in 10⁻¹² kg, as gost7505::Result holds it.
ExactMass ForgingMass(__int128 forging_mass);

// part mass / blank mass; the part's mass in millionths of a kg.
gost7505::PiRatio Utilisation(gost7505::Micros part_mass, const ExactMass& blank_mass);

// The value to 3 decimals, rounded half up, with `separator`: "3,917", "0,500". Throws Error
// about `field` when it is 10¹⁵ or more, which no real part comes near.
std::string ThreeDecimals(const gost7505::PiRatio& value, char separator, Field field,
                          std::string_view caption);

// Whether value > 1.
bool AboveOne(const gost7505::PiRatio& value);

}  // namespace part
