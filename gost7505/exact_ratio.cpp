#include "gost7505/exact_ratio.h"

#include <algorithm>
#include <cstdlib>

namespace gost7505 {

BigUnsigned::BigUnsigned(unsigned __int128 value) {
  while (value != 0) {
    limbs_[size_++] = static_cast<std::uint32_t>(value);
    value >>= 32;
  }
}

BigUnsigned BigUnsigned::Decimal(std::string_view digits) {
  BigUnsigned big;
  for (const char c : digits) {
    big = big * BigUnsigned(10);
    big = big + BigUnsigned(static_cast<unsigned>(c - '0'));
  }
  return big;
}

BigUnsigned BigUnsigned::Power10(int n) {
  BigUnsigned big(1);
  for (int i = 0; i < n; ++i) big = big * BigUnsigned(10);
  return big;
}

BigUnsigned BigUnsigned::operator*(const BigUnsigned& other) const {
  BigUnsigned product;
  if (size_ == 0 || other.size_ == 0) return product;
  product.size_ = size_ + other.size_;
  if (product.size_ > kLimbs) std::abort();
  for (std::size_t i = 0; i < size_; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.size_; ++j) {
      const std::uint64_t t =
          static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    product.limbs_[i + other.size_] = static_cast<std::uint32_t>(carry);
  }
  product.Trim();
  return product;
}

BigUnsigned BigUnsigned::operator+(const BigUnsigned& other) const {
  BigUnsigned sum;
  const std::size_t n = std::max(size_, other.size_);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t t = carry + limbs_[i] + other.limbs_[i];
    sum.limbs_[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  sum.size_ = n;
  if (carry != 0) {
    if (n == kLimbs) std::abort();
    sum.limbs_[sum.size_++] = static_cast<std::uint32_t>(carry);
  }
  sum.Trim();
  return sum;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (std::size_t i = a.size_; i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigUnsigned::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

namespace {

// π × 10^100, its first 100 decimals: π lies strictly between kPi and kPi + 1 (× 10^−100).
constexpr std::string_view kPiDigits =
    "31415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253"
    "421170679";
constexpr int kPiDecimals = 100;

}  // namespace

int Compare(const PiRatio& value, std::uint64_t p, std::uint64_t q) {
  // value ≥ p/q compares numerator · q with denominator · p, π on the side it stands.
  const BigUnsigned left = value.numerator * BigUnsigned(q);
  const BigUnsigned right = value.denominator * BigUnsigned(p);
  if (value.pi_power == 0) return Compare(left, right);
  static const BigUnsigned pi_low = BigUnsigned::Decimal(kPiDigits);
  static const BigUnsigned pi_high = pi_low + BigUnsigned(1);
  static const BigUnsigned scale = BigUnsigned::Power10(kPiDecimals);
  // The sign with π replaced by a bound Π × 10^−100.
  const auto sign_with = [&](const BigUnsigned& pi) {
    return value.pi_power > 0 ? Compare(left * pi, right * scale)
                              : Compare(left * scale, right * pi);
  };
  // π in the numerator: the value grows with π, so the lower bound gives the smaller value.
  const int low = sign_with(value.pi_power > 0 ? pi_low : pi_high);
  if (low >= 0) return 1;  // above p/q even where π makes it smallest; equality would need π
  const int high = sign_with(value.pi_power > 0 ? pi_high : pi_low);
  if (high < 0) return -1;
  // The bounds disagree: decided with the lower bound of π.
  return sign_with(pi_low) >= 0 ? 1 : -1;
}

std::uint64_t RoundHalfUp(const PiRatio& value, std::uint64_t scale, std::uint64_t cap) {
  const auto at_least = [&](std::uint64_t k) { return Compare(value, 2 * k - 1, 2 * scale) >= 0; };
  // Doubling from 1 brackets k in a few steps, then halving finds it.
  std::uint64_t low = 0;  // value ≥ −1/(2 · scale) always holds
  std::uint64_t high = 1;
  while (high < cap && at_least(high)) {
    low = high;
    high = high > cap / 2 ? cap : 2 * high;
  }
  if (high == cap && at_least(cap)) return cap;
  while (high - low > 1) {
    const std::uint64_t mid = low + (high - low) / 2;
    if (at_least(mid)) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low;
}

}  // namespace gost7505
