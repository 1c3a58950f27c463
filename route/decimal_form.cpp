#include "route/decimal_form.h"

namespace route {

DecimalForm DecimalFormOf(std::string_view text, const NumberFormat& format) {
  DecimalForm form;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) form.negative = text[i++] == '-';
  bool in_fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == format.decimal_separator && !in_fraction) {
      in_fraction = true;
    } else if (c >= '0' && c <= '9') {
      if (form.digits.empty() && c == '0') {
        if (in_fraction) --form.point;  // a zero after the point moves the first digit right
        continue;
      }
      form.digits += c;
      if (!in_fraction) ++form.point;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    long exponent = 0;
    constexpr long kFar = 1'000'000'000;  // far beyond any extended value; no overflow of long
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (exponent < kFar) exponent = exponent * 10 + (text[i] - '0');
    }
    form.point += exponent_negative ? -exponent : exponent;
  }
  while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
  return form;
}

DecimalForm ScaledDecimalForm(long long value, int scale) {
  DecimalForm form;
  form.negative = value < 0;
  unsigned long long magnitude =
      form.negative ? 0ull - static_cast<unsigned long long>(value) : value;
  form.digits = std::to_string(magnitude);
  if (magnitude == 0) form.digits.clear();
  form.point = static_cast<long>(form.digits.size()) - scale;
  while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
  return form;
}

int Compare(const DecimalForm& a, const DecimalForm& b) {
  const int sign_a = a.digits.empty() ? 0 : (a.negative ? -1 : 1);
  const int sign_b = b.digits.empty() ? 0 : (b.negative ? -1 : 1);
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  if (sign_a == 0) return 0;
  // Same sign: the magnitudes decide, reversed for negatives.
  int magnitude = 0;
  if (a.point != b.point) {
    magnitude = a.point < b.point ? -1 : 1;
  } else {
    const int c = a.digits.compare(b.digits);  // no trailing zeros: the shorter is the smaller
    magnitude = c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return sign_a < 0 ? -magnitude : magnitude;
}

}  // namespace route
