#pragma once

#include <string_view>
#include <vector>

namespace cli {

// The fields of an option's value separated by `at` ("NAME;RZ;H" at ';'), empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t found = text.find(at);
    parts.push_back(text.substr(0, found));
    if (found == std::string_view::npos) return parts;
    text.remove_prefix(found + 1);
  }
}

}  // namespace cli
