// Decimal texts read and written exactly, and the mass ratio decided exactly at its bounds.
#include "gost7505/decimal_text.h"

#include <gtest/gtest.h>

#include "gost7505/exact_ratio.h"
#include "gost7505/mass_ratio.h"

namespace gost7505 {
namespace {

TEST(Gost7505DecimalText, ReadsTextsExactlyAndRefusesTheRest) {
  struct Case {
    const char* text;
    char separator;
    Micros value;
    ReadFailure failure;
  };
  const Case cases[] = {
      {"33,5", ',', 33'500'000, ReadFailure::kNone},
      {" 0,000001 ", ',', 1, ReadFailure::kNone},
      {",5", ',', 500'000, ReadFailure::kNone},
      {"5,", ',', 5'000'000, ReadFailure::kNone},
      {"-0,3", ',', -300'000, ReadFailure::kNone},
      {"+7", ',', 7'000'000, ReadFailure::kNone},
      {"1,2500000000", ',', 1'250'000, ReadFailure::kNone},
      {"999999999999", '.', 999'999'999'999'000'000, ReadFailure::kNone},
      {"33.5", '.', 33'500'000, ReadFailure::kNone},
      {"33.5", ',', 0, ReadFailure::kNotNumber},
      {"", ',', 0, ReadFailure::kNotNumber},
      {",", ',', 0, ReadFailure::kNotNumber},
      {"1e3", ',', 0, ReadFailure::kNotNumber},
      {"6о", ',', 0, ReadFailure::kNotNumber},
      {"1,2,3", ',', 0, ReadFailure::kNotNumber},
      {"- 1", ',', 0, ReadFailure::kNotNumber},
      {"0,0000001", ',', 0, ReadFailure::kTooManyDecimals},
      {"1000000000000", ',', 0, ReadFailure::kTooLarge},
      {"0001000000000,5", ',', 1'000'000'000'500'000, ReadFailure::kNone},
  };
  for (const Case& c : cases) {
    const ReadNumber read = ReadMicros(c.text, c.separator);
    EXPECT_EQ(read.failure, c.failure) << c.text;
    EXPECT_EQ(read.value, c.value) << c.text;
  }
}

TEST(Gost7505DecimalText, WritesTheDigitsItHolds) {
  EXPECT_EQ(FormatMicros(33'500'000, 0, ','), "33,5");
  EXPECT_EQ(FormatMicros(62'000'000, 0, ','), "62");
  EXPECT_EQ(FormatMicros(1'000'000, 1, ','), "1,0");
  EXPECT_EQ(FormatMicros(1'250'000, 1, '.'), "1.25");
  EXPECT_EQ(FormatMicros(1, 0, ','), "0,000001");
  EXPECT_EQ(FormatMicros(0, 0, ','), "0");
  EXPECT_EQ(FormatMicros(-2'500'000, 0, ',', "−"), "−2,5");
  EXPECT_EQ(FormatMicros(-0, 1, ','), "0,0");
  EXPECT_EQ(FormatScaled(100, 1, 0, ','), "10");
  EXPECT_EQ(FormatScaled(57, 2, 2, ','), "0,57");
  EXPECT_EQ(FormatScaled(100, 2, 2, ','), "1,00");
  EXPECT_EQ(FormatScaled(7, 0, 1, ','), "7,0");
  EXPECT_EQ(FormatScaled(static_cast<__int128>(57'250'344'375), 12, 0, ','), "0,057250344375");
  // Beyond 64 bits: the largest mass times the largest K_р, (10^18 − 1)² × 10^−12.
  const __int128 largest = 999'999'999'999'999'999;
  EXPECT_EQ(FormatScaled(largest * largest, 12, 0, ','), "999999999999999998000000,000000000001");
  EXPECT_EQ(FormatScaled(-largest * largest, 12, 0, ',', "−"),
            "−999999999999999998000000,000000000001");
}

// A box whose r is exactly 0,63: G = 0,583443 · 0,098125 kg, the part 10 × 10 × 100 mm, so
// G_ф = 1,05³ · 7,85 · 10⁻⁶ · 10⁴ kg and G/G_ф = 0,63.
MassRatio ExactBox(__int128 mass) {
  return {mass, Figure::kBox, {10 * kOne, 10 * kOne, 100 * kOne}};
}

TEST(Gost7505MassRatio, ABoxIsComparedExactlyAtItsBound) {
  const __int128 exact = static_cast<__int128>(583'443) * 98'125;
  EXPECT_EQ(CompareRatio(ExactBox(exact), 63, 100), 0);
  EXPECT_EQ(CompareRatio(ExactBox(exact + 1), 63, 100), 1);
  EXPECT_EQ(CompareRatio(ExactBox(exact - 1), 63, 100), -1);
  EXPECT_EQ(RatioHundredths(ExactBox(exact), 1000), 63u);
}

TEST(Gost7505MassRatio, ACylinderIsDecidedWithPi) {
  // D = L = 100 mm: G_ф = π/4 · 1,05³ · 7,85 · 10⁻⁶ · 10⁶ kg = 7,137... kg. For G = 4,4965 kg
  // r = 0,6300095...; for G = 4,4964 kg r = 0,6299955...
  const MassRatio above{
      static_cast<__int128>(4'496'500) * kOne, Figure::kCylinder, {100 * kOne, 100 * kOne, 0}};
  const MassRatio below{
      static_cast<__int128>(4'496'400) * kOne, Figure::kCylinder, {100 * kOne, 100 * kOne, 0}};
  EXPECT_EQ(CompareRatio(above, 63, 100), 1);
  EXPECT_EQ(CompareRatio(below, 63, 100), -1);
  EXPECT_EQ(RatioHundredths(above, 1000), 63u);
  EXPECT_EQ(RatioHundredths(below, 1000), 63u);
}

// π in the numerator (a bar's mass): 3,1415926535897932 lies below π by 3,8·10⁻¹⁷ and above
// the double nearest π, so only the bounds of π decide it.
TEST(Gost7505MassRatio, PiTimesARatioIsDecidedBeyondADoublesDigits) {
  const PiRatio pi{BigUnsigned(1), BigUnsigned(1), 1};
  EXPECT_EQ(Compare(pi, 31'415'926'535'897'932, 10'000'000'000'000'000), 1);
  EXPECT_EQ(Compare(pi, 31'415'926'535'897'933, 10'000'000'000'000'000), -1);
  // 2π/1000 rounded to thousandths is 0,006; a ratio exactly at a half rounds up.
  EXPECT_EQ(RoundHalfUp({BigUnsigned(2), BigUnsigned(1000), 1}, 1000, 1000), 6u);
  EXPECT_EQ(RoundHalfUp({BigUnsigned(25), BigUnsigned(10000), 0}, 1000, 1000), 3u);
  EXPECT_EQ(RoundHalfUp({BigUnsigned(24999), BigUnsigned(10000000), 0}, 1000, 1000), 2u);
}

// G_ф = 1,05³ · 7,85 · 10⁻⁶ · V kg (π/4 · D² · L for a cylinder), rounded half up to four
// significant digits.
TEST(Gost7505MassRatio, TheFiguresMassIsRoundedFromItsExactValue) {
  struct Case {
    Figure figure;
    std::array<Micros, 3> sizes;
    const char* mass;
  };
  const Case cases[] = {
      // 9,08735625 kg.
      {Figure::kBox, {100 * kOne, 100 * kOne, 100 * kOne}, "9,087"},
      // π/4 · 9,08735625 = 7,13719290…
      {Figure::kCylinder, {100 * kOne, 100 * kOne, 0}, "7,137"},
      // 9,08735625 · 10⁻²⁴: the last of 27 decimals.
      {Figure::kBox, {1, 1, 1}, "0,000000000000000000000009087"},
      // 908735625 kg: the further whole digits zeros.
      {Figure::kBox, {100'000 * kOne, 100'000 * kOne, 10'000 * kOne}, "908700000"},
      // 9087,35625 kg: four whole digits.
      {Figure::kBox, {100 * kOne, 100 * kOne, 100'000 * kOne}, "9087"},
      // 1100425 mm³ weigh 9,999955… kg, which four digits round up to 10,00.
      {Figure::kBox, {1'100'425 * kOne, kOne, kOne}, "10,00"},
      // The largest sizes: (10¹² − 10⁻⁶)³ mm³ · 1,157625 · 7,85 · 10⁻⁶ kg/mm³.
      {Figure::kBox,
       {kMaxWholePart * kOne + 999'999, kMaxWholePart * kOne + 999'999,
        kMaxWholePart * kOne + 999'999},
       "9087000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    const RoundedDecimal mass = FigureMass({0, c.figure, c.sizes});
    EXPECT_EQ(FormatScaled(mass.digits, mass.decimals, mass.decimals, ','), c.mass) << c.mass;
  }
}

}  // namespace
}  // namespace gost7505
