#pragma once

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace route {

// The engine's working precision: the x87 80-bit format (64-bit significand) with g++ on x86-64.
using Extended = long double;

// How numbers are written and read. The separator is passed in, never read from a global, so
// the same engine serves the program (system locale) and the tests (',' or '.').
struct NumberFormat {
  char decimal_separator = '.';
};

// The one error type of a calculation. Its message is the exact text the error box shows before
// the full-stop rule of ErrorBoxText is applied.
class CalcError : public std::runtime_error {
 public:
  explicit CalcError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kOverflow = "Floating point overflow";

// "'<text>' is not a valid floating point value", the text's control characters shown as
// escapes (route::Visible) so that the message is whole and one line.
std::string ConversionErrorMessage(std::string_view text);

// Whether `text` is a number ParseNumber reads and below zero; "-0" is not, nor a text that is
// no number.
bool IsNegativeNumber(std::string_view text, const NumberFormat& format);

// The error box text: the message with a full stop appended when its last character sorts
// after ".".
std::string ErrorBoxText(std::string_view message);

// General format with 15 significant digits; zero and values below the normal extended range
// give "0".
std::string FormatNumber(Extended value, const NumberFormat& format);

// The longest text FormatNumber writes: a sign, 15 digits, the separator and "E-4951".
inline constexpr std::size_t kMaxNumberText = 32;
// FormatNumber's text written into `out`; returns its length.
std::size_t FormatNumberInto(Extended value, const NumberFormat& format,
                             char (&out)[kMaxNumberText]);
// FormatNumberInto for a value that is neither 0 nor a whole number below 10^15.
std::size_t FormatFractionInto(Extended value, const NumberFormat& format,
                               char (&out)[kMaxNumberText], Extended* read_back);
// The same always from the value's decimal digits, for any such value; FormatFractionInto takes
// a shorter way for a value near a decimal of a few decimals, and is tested against this.
std::size_t FormatFractionByDigits(Extended value, const NumberFormat& format,
                                   char (&out)[kMaxNumberText], Extended* read_back);

// A magnitude below 2^62 rounded to a whole number, to nearest, without a conversion to an
// integer (which changes the x87 rounding mode and back, costly at the rate numbers are written):
// the last significand bit of 2^63 + magnitude is worth 1, so the sum is the magnitude rounded,
// kept in the significand's low bits.
struct RoundedWhole {
  Extended value;
  std::uint64_t integer;
};
inline RoundedWhole RoundToWhole(Extended magnitude) {
  constexpr Extended kTwoTo63 = 9223372036854775808.0L;
  const Extended sum = magnitude + kTwoTo63;
  std::uint64_t significand = 0;
  std::memcpy(&significand, &sum, sizeof significand);
  return {sum - kTwoTo63, significand - (std::uint64_t{1} << 63)};
}

// The same, and `*read_back` set to what ParseNumber reads from that text, worked out from the
// digits written rather than by reading the text again; NaN (which ParseNumber never gives) for
// the rare text with a power of ten beyond 10^±27, which only ParseNumber reads.
inline std::size_t FormatNumberInto(Extended value, const NumberFormat& format,
                                    char (&out)[kMaxNumberText], Extended* read_back) {
  if (!(std::fabs(value) >= LDBL_MIN)) {  // zero, subnormal (NaN never reaches here)
    out[0] = '0';
    if (read_back != nullptr) *read_back = 0;
    return 1;
  }
  // Most cells are whole numbers (micrometres, tables' values): below 10^15 such a number has
  // at most 15 digits, so the text is its digits, no rounding touches them, and they read back
  // exactly. Inline, so that a calculation's value reaches it in a register.
  constexpr Extended kWholeBelow = 1e15L;
  if (const Extended magnitude = std::fabs(value); magnitude < kWholeBelow) {
    if (const RoundedWhole whole = RoundToWhole(magnitude); whole.value == magnitude) {
      char* text = out;
      if (value < 0) *text++ = '-';
      text = std::to_chars(text, out + kMaxNumberText, whole.integer).ptr;
      if (read_back != nullptr) *read_back = value;
      return static_cast<std::size_t>(text - out);
    }
  }
  return FormatFractionInto(value, format, out, read_back);
}

// The reverse of FormatNumber; throws CalcError with the conversion message on any text that is
// not a number or whose value overflows the extended range.
Extended ParseNumberText(std::string_view text, const NumberFormat& format);

// 10^0 to 10^27, each exact in extended precision (5^27 < 2^64).
inline constexpr int kExactPowers = 27;
inline constexpr auto kExactPowersOfTen = [] {
  std::array<Extended, kExactPowers + 1> powers{};
  Extended power = 1;
  for (Extended& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// A typed text as ParseNumber reads it, and whether FormatNumber writes that value as the text
// itself, which the one pass that reads the text sees for the texts typed most: digits alone, at
// most 15 of them, and no leading zero ("0" itself aside). `as_typed` false says nothing of
// what FormatNumber writes for the other texts.
struct TypedNumber {
  Extended value = 0;
  bool as_typed = false;
};

// ParseNumber, with what it sees of the text. A text of at most 18 digits, with at most one
// separator among them or after them, as most typed texts and many cells are, is read inline: the
// digits' whole number is exact in extended precision, and one division by an exact power of ten
// rounds it once, as ParseNumberText reads it.
inline constexpr std::size_t kInlineDigits = 18;
inline constexpr std::size_t kTypedDigits = 15;
inline TypedNumber ParseTypedNumber(std::string_view text, const NumberFormat& format) {
  if (!text.empty() && text.size() <= kInlineDigits) {
    std::uint64_t whole = 0;
    std::size_t point = text.size();
    std::size_t d = 0;
    for (; d < text.size(); ++d) {
      const char c = text[d];
      if (c >= '0' && c <= '9') {
        whole = whole * 10 + static_cast<unsigned>(c - '0');
      } else if (c == format.decimal_separator && point == text.size()) {
        point = d;
      } else {
        break;
      }
    }
    if (d == text.size()) {
      // Below 10^18, so the signed conversion is exact, and one instruction.
      const auto value = static_cast<Extended>(static_cast<std::int64_t>(whole));
      if (point == text.size()) {
        return {value, text.size() <= kTypedDigits && (text[0] != '0' || text.size() == 1)};
      }
      const std::size_t decimals = text.size() - point - 1;
      return {decimals == 0 ? value : value / kExactPowersOfTen[decimals], false};
    }
  }
  return {ParseNumberText(text, format), false};
}

inline Extended ParseNumber(std::string_view text, const NumberFormat& format) {
  return ParseTypedNumber(text, format).value;
}

// 10^digit as powl gives it. The digits the calculations round to come from a table of powl's
// own values (a test holds the two equal), the others from powl.
Extended PowerOfTen(int digit);
inline constexpr int kRoundingPowers = 4;  // the table's digits: -4 to 4
// powl(10, d) for d = -4 .. 4 with x86-64 glibc, bit for bit: for 10^-3 and 10^-2 powl gives one
// unit in the last place above the nearest extended value, which a decimal literal would give.
inline constexpr Extended kRoundingPowersOfTen[2 * kRoundingPowers + 1] = {
    0xd.1b71758e219652cp-17L,  // 10^-4
    0x8.3126e978d4fdf3cp-13L,  // 10^-3
    0xa.3d70a3d70a3d70bp-10L,  // 10^-2
    0xc.ccccccccccccccdp-7L,   // 10^-1
    1,
    10,
    100,
    1000,
    10000};

// Rounds v to a multiple of 10^digit (digit -1 or -2), the quotient rounded to a signed 64-bit
// integer with ties to even. A quotient outside that range is an invalid operation.
double RoundToDigit(double value, int digit);

[[noreturn]] void ThrowNotFinite(Extended value);

// Checks the result of one extended operation: NaN is an invalid operation, infinity an
// overflow (the inputs of every calculation are finite, so infinity only arises by overflow).
// Inline: every operation of a calculation passes through it.
inline Extended Checked(Extended value) {
  if (!std::isfinite(value)) ThrowNotFinite(value);
  return value;
}

// Rounds an extended value to a double; a value beyond the double range is an overflow.
inline double ToDouble(Extended value) {
  const double result = static_cast<double>(value);
  // NaN stays NaN; anything else that is not finite (a finite value beyond the double range
  // too) is an overflow.
  if (!std::isfinite(result)) ThrowNotFinite(result);
  return result;
}

}  // namespace route
