#include "part/part_mass.h"

namespace part {
namespace {

using gost7505::BigUnsigned;
using gost7505::Micros;

BigUnsigned Big(__int128 value) { return BigUnsigned(static_cast<unsigned __int128>(value)); }

[[noreturn]] void Refuse(Field field, std::string_view caption, int surface,
                         const std::string& reason) {
  std::string message = surface < 0 ? "Поле" : SurfaceLabel("", surface) + ", поле";
  message += " «" + std::string(caption) + "»: " + reason;
  throw Error(message, field, surface);
}

// The largest value shown: 10¹⁵ with its 3 decimals.
constexpr std::uint64_t kShownCap = 1'000'000'000'000'000'000ull;

}  // namespace

Micros ReadPositive(std::string_view text, char separator, Field field, std::string_view caption,
                    int surface) {
  const gost7505::ReadNumber read = gost7505::ReadMicros(text, separator);
  if (read.failure != gost7505::ReadFailure::kNone) {
    Refuse(field, caption, surface, gost7505::ReadFailureReason(text, read.failure));
  }
  if (read.value <= 0) Refuse(field, caption, surface, "значение должно быть больше нуля");
  return read.value;
}

ExactMass BarMass(Micros diameter, Micros length) {
  // π/4 · (d·10⁻⁶)² · (L·10⁻⁶) · 785·10⁻⁸ = π · d²·L·785 / (4·10²⁶).
  ExactMass mass;
  mass.numerator = Big(diameter) * Big(diameter) * Big(length) * BigUnsigned(785);
  mass.denominator = BigUnsigned(4) * BigUnsigned::Power10(26);
  mass.pi_power = 1;
  return mass;
}

ExactMass TypedMass(Micros mass) {
  return {Big(mass), BigUnsigned::Power10(gost7505::kMicroDecimals), 0};
}

ExactMass ForgingMass(__int128 forging_mass) {
  return {Big(forging_mass), BigUnsigned::Power10(2 * gost7505::kMicroDecimals), 0};
}

gost7505::PiRatio Utilisation(Micros part_mass, const ExactMass& blank_mass) {
  // (M·10⁻⁶) / (n/d · π^e) = M·d / (10⁶·n) · π^−e.
  gost7505::PiRatio ratio;
  ratio.numerator = Big(part_mass) * blank_mass.denominator;
  ratio.denominator = BigUnsigned::Power10(gost7505::kMicroDecimals) * blank_mass.numerator;
  ratio.pi_power = -blank_mass.pi_power;
  return ratio;
}

std::string ThreeDecimals(const gost7505::PiRatio& value, char separator, Field field,
                          std::string_view caption) {
  const std::uint64_t thousandths = gost7505::RoundHalfUp(value, 1000, kShownCap);
  if (thousandths >= kShownCap) Refuse(field, caption, -1, "значение не меньше 10¹⁵");
  return gost7505::FormatScaled(static_cast<__int128>(thousandths), 3, 3, separator);
}

bool AboveOne(const gost7505::PiRatio& value) { return gost7505::Compare(value, 1, 1) > 0; }

}  // namespace part
