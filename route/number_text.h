#pragma once

#include <cmath>
#include <cstddef>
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
// The same, and `*read_back` set to what ParseNumber reads from that text, worked out from the
// digits written rather than by reading the text again; NaN (which ParseNumber never gives) for
// the rare text with a power of ten beyond 10^±27, which only ParseNumber reads.
std::size_t FormatNumberInto(Extended value, const NumberFormat& format,
                             char (&out)[kMaxNumberText], Extended* read_back);

// The reverse of FormatNumber; throws CalcError with the conversion message on any text that is
// not a number or whose value overflows the extended range.
Extended ParseNumber(std::string_view text, const NumberFormat& format);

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
