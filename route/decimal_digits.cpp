#include "route/decimal_digits.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace route {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr u64 k10e17 = 100000000000000000ULL;
constexpr u64 k10e18 = 1000000000000000000ULL;
constexpr int kMaxPower = 38;  // 10^38 < 2^128

constexpr u128 Power10(int k) {
  u128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

struct Powers {
  u128 values[kMaxPower + 1];
  constexpr Powers() : values() {
    for (int k = 0; k <= kMaxPower; ++k) values[k] = Power10(k);
  }
};
constexpr Powers kPowers;

// A 192-bit unsigned number as three 64-bit limbs, least significant first.
struct U192 {
  u64 limb[3];

  bool Bit(int i) const { return (limb[i / 64] >> (i % 64)) & 1U; }
  bool AnyBelow(int i) const {  // any of bits 0 .. i-1 set
    for (int l = 0; l < 3; ++l) {
      if (i >= 64 * (l + 1)) {
        if (limb[l] != 0) return true;
      } else {
        const int bits = i - 64 * l;
        return bits > 0 && (limb[l] & ((u64{1} << bits) - 1)) != 0;
      }
    }
    return false;
  }
  bool AnyFrom(int i) const {  // any bit at i or above set
    for (int l = i / 64; l < 3; ++l) {
      const u64 bits = l == i / 64 ? limb[l] >> (i % 64) : limb[l];
      if (bits != 0) return true;
    }
    return false;
  }
  // Bits shift .. shift+63 (the caller knows nothing lies above them).
  u64 Shifted(int shift) const {
    const int l = shift / 64;
    const int b = shift % 64;
    u64 low = limb[l] >> b;
    if (b != 0 && l + 1 < 3) low |= limb[l + 1] << (64 - b);
    return low;
  }
};

U192 Multiply(u64 m, u128 p) {
  const u128 lo = static_cast<u128>(m) * static_cast<u64>(p);
  const u128 hi = static_cast<u128>(m) * static_cast<u64>(p >> 64);
  U192 r;
  r.limb[0] = static_cast<u64>(lo);
  const u128 mid = (lo >> 64) + static_cast<u64>(hi);
  r.limb[1] = static_cast<u64>(mid);
  r.limb[2] = static_cast<u64>(hi >> 64) + static_cast<u64>(mid >> 64);
  return r;
}

// "00" to "99".
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The nine digits of n < 10^9, two at a time.
void WriteNineDigits(std::uint32_t n, char* out) {
  for (int i = 7; i > 0; i -= 2) {
    std::memcpy(out + i, &kDigitPairs[2 * (n % 100)], 2);
    n /= 100;
  }
  out[0] = static_cast<char>('0' + n);
}

// The 18 digits of n < 10^18, as two halves that do not wait for each other.
void WriteDigits(u64 n, char (&digits)[18]) {
  constexpr u64 k10e9 = 1000000000;
  WriteNineDigits(static_cast<std::uint32_t>(n / k10e9), digits);
  WriteNineDigits(static_cast<std::uint32_t>(n % k10e9), digits + 9);
}

// The 8 digits of n < 10^8 as ASCII in a little-endian word, the first digit in its lowest byte:
// n split into halves of 4 digits, each into 2 and 2, each into 1 and 1, all lanes at once. A
// division by 100 of a lane below 10^4 is (v × 10486) >> 20, by 10 of a lane below 100
// (v × 103) >> 10, exact for those ranges, and no lane's product reaches the next lane's bits.
u64 EightDigits(std::uint32_t n) {
  const u64 halves = (n / 10000) | (u64{n % 10000} << 32);
  const u64 hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
  const u64 pairs = hundreds | ((halves - 100 * hundreds) << 16);
  const u64 tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
  const u64 digits = tens | ((pairs - 10 * tens) << 8);
  return digits + 0x3030303030303030ULL;
}

}  // namespace

int WriteSixteenDigits(u64 n, char* out) {
  constexpr u64 k10e8 = 100000000;
  const u64 high = EightDigits(static_cast<std::uint32_t>(n / k10e8));
  const u64 low = EightDigits(static_cast<std::uint32_t>(n % k10e8));
  std::memcpy(out, &high, sizeof high);
  std::memcpy(out + 8, &low, sizeof low);
  // Trailing zero digits are the word's top bytes that are '0'.
  constexpr u64 kZeroDigits = 0x3030303030303030ULL;
  const u64 low_values = low - kZeroDigits;
  if (low_values != 0) return 15 - __builtin_clzll(low_values) / 8;
  const u64 high_values = high - kZeroDigits;
  return high_values == 0 ? 0 : 7 - __builtin_clzll(high_values) / 8;
}

EighteenDigits ToEighteenDigitsByPrintf(Extended positive_value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.17Le", positive_value);
  EighteenDigits result;
  int count = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits[count++] = *p;
  }
  result.exponent = std::atoi(p + 1) + 1;
  return result;
}

namespace {

DecimalSignificand ByPrintf(Extended positive_value) {
  const EighteenDigits printed = ToEighteenDigitsByPrintf(positive_value);
  u64 significand = 0;
  for (const char digit : printed.digits) significand = significand * 10 + (digit - '0');
  return {significand, printed.exponent};
}

}  // namespace

EighteenDigits ToEighteenDigits(Extended positive_value) {
  const DecimalSignificand decimal = ToDecimalSignificand(positive_value);
  EighteenDigits result;
  WriteDigits(decimal.significand, result.digits);
  result.exponent = decimal.exponent;
  return result;
}

DecimalSignificand ToDecimalSignificand(Extended positive_value) {
  // value = m × 2^e: the x87 format stores the 64-bit significand m with its integer bit (set
  // for a normal value) and a biased 15-bit exponent.
  static_assert(LDBL_MANT_DIG == 64, "the x87 80-bit extended format is expected");
  u64 m = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&m, &positive_value, sizeof m);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&positive_value) + sizeof m,
              sizeof sign_and_exponent);
  const int e = (sign_and_exponent & 0x7FFF) - 16383 - 63;
  // Decimal exponent E with 10^(E-1) <= value < 2^(e+64) <= 10^E, guessed from the binary one
  // (78913 / 2^18 is log10(2) to within 1e-6, exact enough for these exponents) and corrected
  // below.
  if (e < -200 || e > 0) return ByPrintf(positive_value);
  int exponent = ((e + 63) * 78913 >> 18) + 1;

  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 18 - exponent;  // value × 10^k has 18 digits before the point
    const int shift = -e;
    if (k < 0 || k > kMaxPower || shift <= 0 || shift >= 190) break;
    const U192 scaled = Multiply(m, kPowers.values[k]);  // value × 10^k × 2^shift
    if (shift + 64 < 192 && scaled.AnyFrom(shift + 64)) {
      ++exponent;  // the guess was one too low: the quotient does not fit 64 bits
      continue;
    }
    u64 q = scaled.Shifted(shift);
    if (q >= k10e18) {
      ++exponent;
      continue;
    }
    if (q < k10e17) {
      --exponent;
      continue;
    }
    const bool half = scaled.Bit(shift - 1);
    const bool beyond_half = scaled.AnyBelow(shift - 1);
    if (half && (beyond_half || (q & 1U) != 0)) ++q;
    if (q == k10e18) {
      q = k10e17;
      ++exponent;
    }
    return {q, exponent};
  }
  return ByPrintf(positive_value);
}

}  // namespace route
