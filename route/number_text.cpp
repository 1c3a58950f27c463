#include "route/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "route/c_number.h"
#include "route/decimal_digits.h"
#include "route/visible_text.h"

namespace route {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// n × 10^scale for |scale| up to kExactPowers, rounded once: the power is exact, so one
// multiplication or division gives the nearest value. ParseNumber reads a text so, and the
// read-back of a text written is worked out so.
Extended ScaledByPowerOfTen(Extended n, int scale) {
  if (scale == 0) return n;
  const Extended power = kExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
  return scale > 0 ? n * power : n / power;
}

[[noreturn]] void ThrowConversion(std::string_view text) {
  throw CalcError(ConversionErrorMessage(text));
}

}  // namespace

std::string ConversionErrorMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += Visible(text);
  message += "' is not a valid floating point value";
  return message;
}

bool IsNegativeNumber(std::string_view text, const NumberFormat& format) {
  try {
    return ParseNumber(text, format) < 0;
  } catch (const CalcError&) {
    return false;
  }
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  // The last character, a whole UTF-8 sequence: any non-ASCII character sorts after ".".
  const auto last = static_cast<unsigned char>(text.back());
  if (last > '.') text += '.';
  return text;
}

std::size_t FormatNumberInto(Extended value, const NumberFormat& format,
                             char (&out)[kMaxNumberText]) {
  return FormatNumberInto(value, format, out, nullptr);
}

namespace {

// Most fractions a calculation writes are sizes and allowances a few decimals long: the value is
// within a tiny part of its 15th digit's unit of such a decimal, which is then its text.
constexpr int kShortDecimals = 5;
constexpr Extended kShortScale = 100000;  // 10^kShortDecimals, exact
constexpr std::uint32_t kShortScaleWhole = 100000;

// 10^0 to 10^15 as integers.
constexpr auto kWholePowersOfTen = [] {
  std::array<std::uint64_t, 16> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// How many digits n has (n < 10^15).
int DigitCount(std::uint64_t n) {
  int count = 1;
  while (count < 16 && n >= kWholePowersOfTen[static_cast<std::size_t>(count)]) ++count;
  return count;
}

// 0.49 × 10^(digits − 15) for digits 0 to 15: how near r, a whole number of that many digits,
// |v| × 10^5 must lie (see FormatShortDecimal).
constexpr auto kNearEnough = [] {
  std::array<Extended, 16> bounds{};
  Extended bound = 0.49L;
  for (int digits = 15; digits >= 0; --digits) {
    bounds[static_cast<std::size_t>(digits)] = bound;
    bound /= 10;
  }
  return bounds;
}();

// FormatFractionInto for a value near a decimal of at most 5 decimals, the value written as that
// decimal; false, with nothing written, for any other value.
//
// t = |v| × 10^5 is rounded once (the power is exact) to within 2^-64 of itself. Let r be t
// rounded to a whole number, of `digits` digits (at least 2, at most 15, and not a power of ten),
// so that 10^(E−1) < r / 10^5 < 10^E with E = digits − 5 between −3 and 10. When
// |t − r| < 0.49 × 10^(digits − 15), |v| lies within 0.49 units of its 15th digit of r / 10^5 (the
// rounding of t adds less than 10^-4 of a unit), so its decimal exponent is E and its 15 digits
// are r's followed by zeros: the 18 digits say |v| to within 0.0005 units and their 16th digit
// rounds half up to the same. The text is then r / 10^5 in fixed notation without trailing
// zeros, exactly the layout the digits' path gives for such an exponent, and ParseNumber reads
// it as r / 10^5 rounded once to nearest.
bool FormatShortDecimal(Extended value, const NumberFormat& format, char (&out)[kMaxNumberText],
                        Extended* read_back, std::size_t& size) {
  const Extended t = std::fabs(value) * kShortScale;
  constexpr Extended kWholeBelow = 1e15L;
  if (!(t < kWholeBelow)) return false;
  const RoundedWhole whole = RoundToWhole(t);
  const std::uint64_t r = whole.integer;
  if (r < 10) return false;  // below 10^-4: written with an exponent, or next to nothing
  const int digits = DigitCount(r);
  if (r == kWholePowersOfTen[static_cast<std::size_t>(digits - 1)]) return false;
  if (!(std::fabs(t - whole.value) < kNearEnough[static_cast<std::size_t>(digits)])) return false;

  char* text = out;
  if (value < 0) *text++ = '-';
  const std::uint64_t integer = r / kShortScaleWhole;
  auto fraction = static_cast<std::uint32_t>(r % kShortScaleWhole);
  text = std::to_chars(text, out + kMaxNumberText, integer).ptr;
  if (fraction != 0) {
    *text++ = format.decimal_separator;
    int count = kShortDecimals;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --count;
    }
    for (int i = count - 1; i >= 0; --i) {
      text[i] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    text += count;
  }
  size = static_cast<std::size_t>(text - out);
  if (read_back != nullptr) {
    const Extended number = ScaledByPowerOfTen(static_cast<Extended>(r), -kShortDecimals);
    *read_back = value < 0 ? -number : number;
  }
  return true;
}

}  // namespace

std::size_t FormatFractionInto(Extended value, const NumberFormat& format,
                               char (&out)[kMaxNumberText], Extended* read_back) {
  if (std::size_t size = 0; FormatShortDecimal(value, format, out, read_back, size)) return size;
  return FormatFractionByDigits(value, format, out, read_back);
}

std::size_t FormatFractionByDigits(Extended value, const NumberFormat& format,
                                   char (&out)[kMaxNumberText], Extended* read_back) {
  // 15 significant digits: the 18 digits' 16th rounds half up, whatever follows it.
  const DecimalSignificand decimal = ToDecimalSignificand(std::fabs(value));
  constexpr std::uint64_t k10e14 = 100000000000000;
  constexpr std::uint64_t k10e15 = 1000000000000000;
  std::uint64_t kept = (decimal.significand + 500) / 1000;
  int exponent = decimal.exponent;  // value = 0.d1d2...d15 × 10^exponent
  if (kept == k10e15) {
    kept = k10e14;
    ++exponent;
  }
  // The 15 digits from digits[1] on, `length` of them up to the last that is not 0. The pieces
  // of the text are copied 16 bytes at a time (what lies past a piece is written over or never
  // shown), into a buffer with room for that, as a few stores rather than calls.
  char digits[32] = {};
  const int length = WriteSixteenDigits(kept, digits);
  const char* const significant = digits + 1;
  char buffer[64];
  char* text = buffer;
  const auto append = [&](const char* from, int count) {
    std::memcpy(text, from, 16);
    text += count;
  };
  static constexpr char kZeros[16] = {'0', '0', '0', '0', '0', '0', '0', '0',
                                      '0', '0', '0', '0', '0', '0', '0', '0'};
  if (value < 0) *text++ = '-';
  if (exponent > 15 || exponent < -3) {
    *text++ = significant[0];
    if (length > 1) {
      *text++ = format.decimal_separator;
      append(significant + 1, length - 1);
    }
    *text++ = 'E';
    const int shown = exponent - 1;
    if (shown < 0) *text++ = '-';
    text = std::to_chars(text, buffer + sizeof buffer, shown < 0 ? -shown : shown).ptr;
  } else if (exponent <= 0) {
    *text++ = '0';
    *text++ = format.decimal_separator;
    append(kZeros, -exponent);
    append(significant, length);
  } else if (length <= exponent) {
    append(significant, length);
    append(kZeros, exponent - length);
  } else {
    append(significant, exponent);
    *text++ = format.decimal_separator;
    append(significant + exponent, length - exponent);
  }
  const auto size = static_cast<std::size_t>(text - buffer);
  std::memcpy(out, buffer, kMaxNumberText);
  if (read_back != nullptr) {
    // Whatever its layout, the text says kept × 10^(exponent - 15) exactly. ParseNumber gives
    // that value rounded once to nearest: from its digits and an exact power of ten by one
    // multiplication or division, or by the C library's exact conversion. So does this, with
    // all 15 digits and an exact power, for the scales up to 10^±27; the rare others are left to
    // be read from the text, where a text rounded up past the largest value fails as it always
    // has, when and where it is read.
    const int scale = exponent - 15;
    if (scale >= -kExactPowers && scale <= kExactPowers) {
      const Extended number = ScaledByPowerOfTen(static_cast<Extended>(kept), scale);
      *read_back = value < 0 ? -number : number;
    } else {
      *read_back = std::numeric_limits<Extended>::quiet_NaN();  // left to ParseNumber
    }
  }
  return size;
}

std::string FormatNumber(Extended value, const NumberFormat& format) {
  char text[kMaxNumberText];
  // Most number texts are short enough for the string's own room: no allocation.
  return std::string(text, FormatNumberInto(value, format, text));
}

Extended ParseNumberText(std::string_view text, const NumberFormat& format) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Digits before and after the separator; their positions are kept for the exact slow path.
  const std::size_t integer_start = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::size_t integer_end = i;
  std::size_t fraction_start = i;
  std::size_t fraction_end = i;
  if (i < n && text[i] == format.decimal_separator) {
    fraction_start = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fraction_end = i;
  }
  if (i == integer_start) ThrowConversion(text);

  std::size_t exponent_start = i;  // sign and digits of the exponent, empty when absent
  std::size_t exponent_end = i;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    exponent_start = ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    exponent_end = i > digits_start ? i : exponent_start;  // an empty run means exponent 0
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) ThrowConversion(text);

  // Fast path: at most 19 significant digits and a power of ten up to 10^27 are exact in
  // extended precision, so one multiplication or division rounds once, to the nearest value.
  std::uint64_t mantissa = 0;
  int significant = 0;
  auto accumulate = [&](std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to; ++j) {
      if (significant == 0 && text[j] == '0') continue;
      if (++significant <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(text[j] - '0');
    }
  };
  accumulate(integer_start, integer_end);
  accumulate(fraction_start, fraction_end);
  long exponent = 0;
  bool exponent_small = exponent_end - exponent_start <= 6;
  if (exponent_small && exponent_end > exponent_start) {
    std::size_t j = exponent_start;
    const bool exponent_negative = text[j] == '-';
    if (text[j] == '+' || text[j] == '-') ++j;
    for (; j < exponent_end; ++j) exponent = exponent * 10 + (text[j] - '0');
    if (exponent_negative) exponent = -exponent;
  }
  if (exponent_small && significant <= 19) {
    const long scale = exponent - static_cast<long>(fraction_end - fraction_start);
    const auto value = static_cast<Extended>(mantissa);
    if (mantissa == 0) return negative ? -value : value;
    if (scale >= -kExactPowers && scale <= kExactPowers) {
      const Extended scaled = ScaledByPowerOfTen(value, static_cast<int>(scale));
      return negative ? -scaled : scaled;
    }
  }

  std::string canonical;  // the same number in strtold's "C" grammar
  canonical.reserve(n + 4);
  if (negative) canonical += '-';
  canonical += '0';
  canonical.append(text.substr(integer_start, integer_end - integer_start));
  canonical += '.';
  canonical.append(text.substr(fraction_start, fraction_end - fraction_start));
  if (exponent_end > exponent_start) {
    canonical += 'e';
    canonical.append(text.substr(exponent_start, exponent_end - exponent_start));
  }
  char* end = nullptr;
  const Extended value = CStrtold(canonical.c_str(), &end);
  if (std::isinf(value) || end != canonical.c_str() + canonical.size()) ThrowConversion(text);
  return value;
}

Extended PowerOfTen(int digit) {
  if (digit >= -kRoundingPowers && digit <= kRoundingPowers) {
    return kRoundingPowersOfTen[digit + kRoundingPowers];
  }
  return std::pow(10.0L, static_cast<Extended>(digit));
}

double RoundToDigit(double value, int digit) {
  const double factor = static_cast<double>(PowerOfTen(digit));
  const Extended quotient = static_cast<Extended>(value) / static_cast<Extended>(factor);
  // The x87 integer store accepts [-2^63, 2^63); anything else (NaN too) is invalid.
  constexpr Extended kLimit = 9223372036854775808.0L;
  // rint rounds as nearbyint does (to nearest, ties to even; nothing here changes the rounding
  // mode) and is one instruction, where nearbyint is a library call that keeps the exception
  // flags, which nothing reads.
  const Extended rounded = __builtin_rintl(quotient);
  if (!(rounded >= -kLimit && rounded < kLimit)) throw CalcError(std::string(kInvalidOperation));
  const auto integer = static_cast<std::int64_t>(rounded);
  return ToDouble(static_cast<Extended>(integer) * static_cast<Extended>(factor));
}

void ThrowNotFinite(Extended value) {
  if (std::isnan(value)) throw CalcError(std::string(kInvalidOperation));
  throw CalcError(std::string(kOverflow));
}

}  // namespace route
