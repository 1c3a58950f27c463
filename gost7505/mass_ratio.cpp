#include "gost7505/mass_ratio.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace gost7505 {
namespace {

// A nonnegative integer of up to 1024 bits, least significant 32 bits first; only what the
// comparisons need. The inputs are at most 18 digits each, so no product here passes 700 bits.
class Big {
 public:
  Big() = default;
  explicit Big(unsigned __int128 value) {
    while (value != 0) {
      limbs_[size_++] = static_cast<std::uint32_t>(value);
      value >>= 32;
    }
  }
  static Big Decimal(std::string_view digits) {
    Big big;
    for (const char c : digits) {
      big = big * Big(10);
      big = big + Big(static_cast<unsigned>(c - '0'));
    }
    return big;
  }
  static Big Power10(int n) {
    Big big(1);
    for (int i = 0; i < n; ++i) big = big * Big(10);
    return big;
  }

  Big operator*(const Big& other) const {
    Big product;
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

  Big operator+(const Big& other) const {
    Big sum;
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

  friend int Compare(const Big& a, const Big& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (std::size_t i = a.size_; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  static constexpr std::size_t kLimbs = 32;
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }
  std::array<std::uint32_t, kLimbs> limbs_{};  // zero beyond size_
  std::size_t size_ = 0;
};

// π × 10^100, its first 100 decimals: π lies strictly between kPi and kPi + 1 (× 10^−100).
constexpr std::string_view kPiDigits =
    "31415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253"
    "421170679";
constexpr int kPiDecimals = 100;

// 1,05³ · 7,85 = 1157625 · 785 × 10^−8, so G_ф in kg = kDensityFactor · V(mm³) × 10^−14.
constexpr unsigned kDensityFactor = 1157625u * 785u;

Big Unsigned(Micros value) { return Big(static_cast<unsigned __int128>(value)); }

// r as A / B, with B bounded by B_low and B_high for a cylinder (B_low = B_high for a box):
// r ≥ p/q compares A·q with B·p.
struct Terms {
  Big a;
  Big b_low;
  Big b_high;
};

Terms TermsOf(const MassRatio& ratio) {
  // G = mass × 10^−12 kg, sizes × 10^−6 mm. For a box r = mass · 10^20 / (K · bhl) with
  // K = kDensityFactor, since 10^−12 / (10^−14 · 10^−18) = 10^20.
  const auto& s = ratio.sizes;
  Terms terms;
  static const Big e20 = Big::Power10(20);
  terms.a = Big(static_cast<unsigned __int128>(ratio.mass)) * e20;
  Big b = Big(kDensityFactor);
  if (ratio.figure == Figure::kBox) {
    terms.b_low = b * Unsigned(s[0]) * Unsigned(s[1]) * Unsigned(s[2]);
    terms.b_high = terms.b_low;
    return terms;
  }
  // A cylinder: r = 4 · mass · 10^20 / (π · K · d²l), with π between Π/10^100 and
  // (Π + 1)/10^100.
  static const Big pi_low = Big::Decimal(kPiDigits);
  static const Big pi_high = pi_low + Big(1);
  static const Big four_e100 = Big(4) * Big::Power10(kPiDecimals);
  terms.a = terms.a * four_e100;
  b = b * Unsigned(s[0]) * Unsigned(s[0]) * Unsigned(s[1]);
  terms.b_low = b * pi_low;
  terms.b_high = b * pi_high;
  return terms;
}

int Compare(const Terms& terms, std::uint64_t p, std::uint64_t q) {
  const Big left = terms.a * Big(q);
  // Equal only for a box; for a cylinder r > p/q even with the larger π.
  const int high = Compare(left, terms.b_high * Big(p));
  if (high >= 0) return high;
  if (Compare(left, terms.b_low * Big(p)) < 0) return -1;  // r < p/q even with the smaller π
  return 1;
}

}  // namespace

int CompareRatio(const MassRatio& ratio, std::uint64_t p, std::uint64_t q) {
  return Compare(TermsOf(ratio), p, q);
}

std::uint64_t RatioHundredths(const MassRatio& ratio, std::uint64_t cap) {
  // The largest k ≤ cap with r ≥ (2k − 1)/200, that is r rounded half up to k/100.
  const Terms terms = TermsOf(ratio);
  const auto at_least = [&](std::uint64_t k) { return Compare(terms, 2 * k - 1, 200) >= 0; };
  // Doubling from 1 brackets k in a few steps for the usual r below 1, then halving finds it.
  std::uint64_t low = 0;  // r ≥ −1/200 always holds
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
