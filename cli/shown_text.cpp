#include "cli/shown_text.h"

#include <cstddef>
#include <cstdio>

namespace cli {
namespace {

std::string ShownUpTo(std::string_view text, std::size_t most_characters) {
  std::string shown;
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool starts_character = (byte & 0xC0) != 0x80;
    if (starts_character && characters++ == most_characters) return shown + "…";
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string Shown(std::string_view text) { return ShownUpTo(text, 40); }

std::string ShownFile(std::string_view path) {
  return path.empty() ? "\"\"" : ShownUpTo(path, path.size());
}

}  // namespace cli
