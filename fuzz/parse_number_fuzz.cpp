// ParseNumber on arbitrary bytes with both separators: only CalcError may escape, its message one
// line of UTF-8 whatever the bytes, and a text it accepts formats and reads back stably. Its
// inline paths read every text as the whole grammar does, bit for bit and error for error; a text
// ParseTypedNumber calls its own cell is FormatNumber's text; and the one-pass check of a line
// says what IsUtf8 and HoldsControlCharacter say.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "route/number_text.h"
#include "route/visible_text.h"

namespace {

// The whole grammar's value, or its message when it refuses the text.
struct Read {
  route::Extended value = 0;
  std::string error;
};

template <typename Parse>
Read ReadWith(Parse parse) {
  try {
    return {parse(), ""};
  } catch (const route::CalcError& e) {
    return {0, e.what()};
  }
}

void Check(std::string_view text, const route::NumberFormat& format) {
  const Read whole = ReadWith([&] { return route::ParseNumberText(text, format); });
  const Read typed = ReadWith([&] {
    const route::TypedNumber number = route::ParseTypedNumber(text, format);
    if (number.as_typed && route::FormatNumber(number.value, format) != text) std::abort();
    return number.value;
  });
  if (typed.error != whole.error) std::abort();
  if (std::memcmp(&typed.value, &whole.value, 10) != 0) std::abort();
  route::Extended value;
  try {
    value = route::ParseNumber(text, format);
  } catch (const route::CalcError& e) {
    if (!route::IsUtf8(e.what()) || route::HoldsControlCharacter(e.what())) std::abort();
    return;
  }
  if (std::isnan(value) || std::isinf(value)) std::abort();
  const std::string once = route::FormatNumber(value, format);
  // The last 15-digit texts above the normal range's lower end read back as subnormal values,
  // which print as "0": that boundary is the one place where reading back changes the text.
  if (std::fabs(value) < 1e-4930L) return;
  const std::string twice = route::FormatNumber(route::ParseNumber(once, format), format);
  if (once != twice) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (route::IsUtf8Line(text) != (route::IsUtf8(text) && !route::HoldsControlCharacter(text))) {
    std::abort();
  }
  Check(text, route::NumberFormat{','});
  Check(text, route::NumberFormat{'.'});
  return 0;
}
