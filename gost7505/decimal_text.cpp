#include "gost7505/decimal_text.h"

#include "route/visible_text.h"

namespace gost7505 {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ReadNumber ReadMicros(std::string_view text, char separator) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t whole = 0;
  int whole_digits = 0;  // significant ones, leading zeros left out
  int digits = 0;
  while (i < n && IsDigit(text[i])) {
    ++digits;
    if (whole_digits > 0 || text[i] != '0') ++whole_digits;
    if (whole_digits <= 12) whole = whole * 10 + (text[i] - '0');
    ++i;
  }
  std::int64_t fraction = 0;
  int decimals = 0;
  bool excess = false;  // a nonzero decimal beyond the sixth
  if (i < n && text[i] == separator) {
    ++i;
    while (i < n && IsDigit(text[i])) {
      ++digits;
      if (decimals < kMicroDecimals) {
        fraction = fraction * 10 + (text[i] - '0');
        ++decimals;
      } else if (text[i] != '0') {
        excess = true;
      }
      ++i;
    }
  }
  if (digits == 0 || i != n) return {0, ReadFailure::kNotNumber};
  if (whole_digits > 12) return {0, ReadFailure::kTooLarge};
  if (excess) return {0, ReadFailure::kTooManyDecimals};
  for (int d = decimals; d < kMicroDecimals; ++d) fraction *= 10;
  const Micros value = whole * kOne + fraction;
  return {negative ? -value : value, ReadFailure::kNone};
}

std::string FormatScaled(__int128 value, int scale, int min_decimals, char separator,
                         std::string_view minus) {
  std::string text;
  const bool negative = value < 0;
  unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-(value + 1)) + 1
                                         : static_cast<unsigned __int128>(value);
  std::string digits;  // least significant first
  // The 128-bit division is slow: the digits beyond 64 bits first, the rest in 64 bits.
  while (magnitude > UINT64_MAX) {
    digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  }
  auto low = static_cast<std::uint64_t>(magnitude);
  while (low != 0 || digits.size() <= static_cast<std::size_t>(scale)) {
    digits += static_cast<char>('0' + static_cast<int>(low % 10));
    low /= 10;
  }
  int decimals = scale;
  std::size_t skip = 0;  // trailing zeros of the fraction left out
  while (decimals > min_decimals && digits[skip] == '0') {
    ++skip;
    --decimals;
  }
  if (negative && (digits.find_first_not_of('0', skip) != std::string::npos)) text += minus;
  for (std::size_t k = digits.size(); k-- > static_cast<std::size_t>(scale);) text += digits[k];
  if (decimals > 0) {
    text += separator;
    for (std::size_t k = static_cast<std::size_t>(scale); k-- > skip;) text += digits[k];
  }
  for (int d = scale; d < min_decimals; ++d) {
    if (d == 0) text += separator;
    text += '0';
  }
  return text;
}

std::string ReadFailureReason(std::string_view text, ReadFailure failure) {
  // Control characters and stray bytes as escapes, so that the message stays one line of UTF-8.
  const std::string quoted = "«" + route::Visible(text, 40) + "»";
  switch (failure) {
    case ReadFailure::kNotNumber:
      return quoted + " не является числом";
    case ReadFailure::kTooManyDecimals:
      return "в числе " + quoted + " больше 6 знаков после разделителя";
    case ReadFailure::kNone:
    case ReadFailure::kTooLarge:
      break;
  }
  return "число " + quoted + " слишком велико";
}

}  // namespace gost7505
