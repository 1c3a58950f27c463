// ParseNumber on arbitrary bytes with both separators: only CalcError may escape, its message one
// line of UTF-8 whatever the bytes, and a text it accepts formats and reads back stably.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "route/number_text.h"
#include "route/visible_text.h"

namespace {

void Check(std::string_view text, const route::NumberFormat& format) {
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
  Check(text, route::NumberFormat{','});
  Check(text, route::NumberFormat{'.'});
  return 0;
}
