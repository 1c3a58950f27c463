#include "route/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "route/c_number.h"

namespace route {
namespace {

std::string Text(const EighteenDigits& d) {
  return std::string(d.digits, 18) + "e" + std::to_string(d.exponent);
}

void ExpectSameAsPrintf(Extended v) {
  EXPECT_EQ(Text(ToEighteenDigits(v)), Text(ToEighteenDigitsByPrintf(v))) << static_cast<double>(v);
}

TEST(EighteenDigits, FastPathAgreesWithTheExactLibraryConversion) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> exponent(-25, 22);
  for (int i = 0; i < 200000; ++i) {
    const Extended v = std::pow(10.0L, static_cast<Extended>(exponent(random)));
    ExpectSameAsPrintf(v);
    ExpectSameAsPrintf(std::nextafter(v, 0.0L));
  }
  // Values whose 18-digit rounding is an exact tie, and ones around powers of ten.
  for (Extended tie : {123456789012345678.5L, 123456789012345679.5L, 0.5L, 2.5L, 1e17L + 0.5L,
                       999999999999999999.5L}) {
    ExpectSameAsPrintf(tie);
  }
  for (int k = -21; k <= 19; ++k) {
    const Extended p = std::pow(10.0L, static_cast<Extended>(k));
    ExpectSameAsPrintf(p);
    ExpectSameAsPrintf(std::nextafter(p, 0.0L));
    ExpectSameAsPrintf(std::nextafter(p, 1e30L));
  }
  ExpectSameAsPrintf(LDBL_MAX);
  ExpectSameAsPrintf(LDBL_MIN);
}

// All 16 digits with their leading zeros, and the count of those from the second on up to the
// last that is not 0, against the C library's digits.
TEST(SixteenDigits, AreTheDigitsPrintfWrites) {
  std::vector<std::uint64_t> values = {0,
                                       1,
                                       9,
                                       10,
                                       100000000,
                                       99999999,
                                       100000000000000,
                                       100000000000001,
                                       999999999999999,
                                       1000000000000000,
                                       9999999999999999,
                                       123456789012345,
                                       120000000000000};
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    values.push_back(random() % 10000000000000000ULL);
    // Trailing zeros of every count.
    values.push_back((100000000000000 + random() % 900000000000000) /
                     static_cast<std::uint64_t>(std::pow(10, i % 15)) *
                     static_cast<std::uint64_t>(std::pow(10, i % 15)));
  }
  for (const std::uint64_t n : values) {
    char expected[17];
    std::snprintf(expected, sizeof expected, "%016llu", static_cast<unsigned long long>(n));
    char written[16];
    const int length = WriteSixteenDigits(n, written);
    ASSERT_EQ(std::string(written, 16), expected);
    const std::string after_first(expected + 1, 15);
    const std::size_t last = after_first.find_last_not_of('0');
    ASSERT_EQ(length, last == std::string::npos ? 0 : static_cast<int>(last) + 1) << expected;
  }
}

TEST(ParseNumberFastPath, AgreesWithTheExactLibraryConversion) {
  const NumberFormat point{'.'};
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 20);
    const int point_at = static_cast<int>(random() % (digits + 1));
    std::string number;
    for (int d = 0; d < digits; ++d) {
      if (d == point_at) number += '.';
      number += static_cast<char>('0' + random() % 10);
    }
    if (point_at == digits) number += '.';
    const int exponent = static_cast<int>(random() % 80) - 40;
    const std::string text = number + "E" + std::to_string(exponent);
    std::string c_text = "0";
    c_text += text;
    const Extended expected = CStrtold(c_text.c_str(), nullptr);
    EXPECT_EQ(ParseNumber(text, point), expected) << text;
  }
}

}  // namespace
}  // namespace route
