#pragma once

// Exact decimal numbers for the tables of GOST 7505-89: every size, allowance, roughness and
// tolerance is an integer count of millionths (of a mm, of a µm, of a kg), read from and written
// to text with the decimal separator passed in. No binary floating point is involved, so
// "31" + "1,2" + "1,3" is "33,5" exactly.
#include <cstdint>
#include <string>
#include <string_view>

namespace gost7505 {

// Millionths: 1 is 1'000'000.
using Micros = std::int64_t;
inline constexpr int kMicroDecimals = 6;
inline constexpr Micros kOne = 1'000'000;
// The largest whole part a text may have: twelve digits.
inline constexpr std::int64_t kMaxWholePart = 999'999'999'999;

// Tenths, as the tables hold them, in millionths.
constexpr Micros FromTenths(int tenths) { return static_cast<Micros>(tenths) * 100'000; }

enum class ReadFailure { kNone, kNotNumber, kTooManyDecimals, kTooLarge };

struct ReadNumber {
  Micros value = 0;
  ReadFailure failure = ReadFailure::kNone;
};

// Reads an optional sign, digits and at most one `separator` with digits after it (a digit on
// at least one side), with spaces around. Decimals beyond the sixth must be zeros; the whole part
// has at most twelve digits.
ReadNumber ReadMicros(std::string_view text, char separator);

// Why `text` was not read, as a message's reason after the field's caption: «abc» не является
// числом, в числе «…» больше 6 знаков после разделителя, число «…» слишком велико.
std::string ReadFailureReason(std::string_view text, ReadFailure failure);

// `value` × 10^−scale written with `separator`: the decimals trimmed of trailing zeros but at
// least `min_decimals` of them; a negative value starts with `minus`.
std::string FormatScaled(__int128 value, int scale, int min_decimals, char separator,
                         std::string_view minus = "-");

inline std::string FormatMicros(Micros value, int min_decimals, char separator,
                                std::string_view minus = "-") {
  return FormatScaled(value, kMicroDecimals, min_decimals, separator, minus);
}

}  // namespace gost7505
