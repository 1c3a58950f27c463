/*
 * Copies a text byte by byte, replacing each control character ControlAt recognises with what
 * Escaped returns, and ends early with an ellipsis when a character beyond the limit begins.
 */
#include "route/visible_text.h"

#include <cstdio>

namespace route {
namespace {

// The code point of the control character the bytes at `at` spell and the count of its bytes;
// {0, 0} when they spell none.
struct Control {
  // A NUL also has code 0, so `bytes` tells whether a control was found.
  unsigned code = 0;
  std::size_t bytes = 0;
};

Control ControlAt(std::string_view text, std::size_t at) {
  // Reading past the end gives 0, which no test of a later byte accepts, so a sequence cut short
  // is kept as it is.
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned first = byte(0);
  if (first < 0x20 || first == 0x7F) return {first, 1};
  if (first == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return {byte(1), 2};  // C1
  if (first == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9)) {
    return {0x2000u + (byte(2) - 0x80u), 3};  // U+2028, U+2029
  }
  return {};
}

std::string Escaped(unsigned code) {
  switch (code) {
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    default: {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      return escaped;
    }
  }
}

}  // namespace

std::string Visible(std::string_view text, std::size_t most_characters) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool starts_character = (byte & 0xC0) != 0x80;
    // Continuation bytes are not counted, and the test comes before the byte is copied, so a cut
    // never splits a valid character.
    if (starts_character && characters++ == most_characters) return shown + "…";
    const Control control = ControlAt(text, i);
    if (control.bytes == 0) {
      shown += text[i];
    } else {
      shown += Escaped(control.code);
      // The loop's own ++i accounts for the remaining byte of the sequence.
      i += control.bytes - 1;
    }
  }
  return shown;
}

}  // namespace route
