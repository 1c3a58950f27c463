#include "number_text.h"

#include <locale.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace route {
namespace {

// strtold and snprintf follow LC_NUMERIC, which the program's toolkit sets from the
// environment; the engine reads and writes with its own separator, so it converts in "C".
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowConversion(std::string_view text) {
  throw CalcError(ConversionErrorMessage(text));
}

}  // namespace

std::string ConversionErrorMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  return message;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  // The last character, a whole UTF-8 sequence: any non-ASCII character sorts after ".".
  const auto last = static_cast<unsigned char>(text.back());
  if (last > '.') text += '.';
  return text;
}

std::string FormatNumber(Extended value, const NumberFormat& format) {
  if (!(std::fabs(value) >= LDBL_MIN)) return "0";  // zero, subnormal (NaN never reaches here)

  // An 18-digit significand rounded to nearest, ties to even: glibc converts exactly.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  char digits[19];
  int count = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (IsDigit(*p)) digits[count++] = *p;
  }
  int exponent = std::atoi(p + 1) + 1;  // value = 0.d1d2...d18 × 10^exponent

  // 15 significant digits, half up, with the carry running left.
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits[0] = '1';
      for (int j = 1; j < 15; ++j) digits[j] = '0';
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  int length = 15;
  while (length > 1 && digits[length - 1] == '0') --length;

  std::string text;
  text.reserve(24);
  if (value < 0) text += '-';
  if (exponent > 15 || exponent < -3) {
    text += digits[0];
    if (length > 1) {
      text += format.decimal_separator;
      text.append(digits + 1, length - 1);
    }
    text += 'E';
    const int shown = exponent - 1;
    if (shown < 0) text += '-';
    text += std::to_string(shown < 0 ? -shown : shown);
  } else if (exponent <= 0) {
    text += '0';
    text += format.decimal_separator;
    text.append(static_cast<std::size_t>(-exponent), '0');
    text.append(digits, length);
  } else {
    if (length <= exponent) {
      text.append(digits, length);
      text.append(static_cast<std::size_t>(exponent - length), '0');
    } else {
      text.append(digits, exponent);
      text += format.decimal_separator;
      text.append(digits + exponent, length - exponent);
    }
  }
  return text;
}

Extended ParseNumber(std::string_view text, const NumberFormat& format) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  std::string canonical;  // the same number in strtold's "C" grammar
  canonical.reserve(n + 4);
  if (i < n && (text[i] == '+' || text[i] == '-')) canonical += text[i++];

  const std::size_t mantissa_start = i;
  canonical += '0';
  while (i < n && IsDigit(text[i])) canonical += text[i++];
  if (i < n && text[i] == format.decimal_separator) {
    canonical += '.';
    ++i;
    while (i < n && IsDigit(text[i])) canonical += text[i++];
  }
  if (i == mantissa_start) ThrowConversion(text);

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    std::string exponent = "e";
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    const std::size_t digits_start = i;
    while (i < n && IsDigit(text[i])) exponent += text[i++];
    if (i > digits_start) canonical += exponent;  // an empty run means exponent 0
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) ThrowConversion(text);

  errno = 0;
  char* end = nullptr;
  const Extended value = strtold_l(canonical.c_str(), &end, CLocale());
  if (std::isinf(value) || end != canonical.c_str() + canonical.size()) ThrowConversion(text);
  return value;
}

double RoundToDigit(double value, int digit) {
  const double factor = static_cast<double>(std::pow(10.0L, static_cast<Extended>(digit)));
  const Extended quotient = static_cast<Extended>(value) / static_cast<Extended>(factor);
  // The x87 integer store accepts [-2^63, 2^63); anything else (NaN too) is invalid.
  constexpr Extended kLimit = 9223372036854775808.0L;
  const Extended rounded = std::nearbyint(quotient);
  if (!(rounded >= -kLimit && rounded < kLimit)) throw CalcError(std::string(kInvalidOperation));
  const auto integer = static_cast<std::int64_t>(rounded);
  return ToDouble(static_cast<Extended>(integer) * static_cast<Extended>(factor));
}

double ToDouble(Extended value) {
  const double result = static_cast<double>(value);
  if (std::isinf(result) && !std::isinf(value)) throw CalcError(std::string(kOverflow));
  return static_cast<double>(Checked(result));
}

Extended Checked(Extended value) {
  if (std::isnan(value)) throw CalcError(std::string(kInvalidOperation));
  if (std::isinf(value)) throw CalcError(std::string(kOverflow));
  return value;
}

}  // namespace route
