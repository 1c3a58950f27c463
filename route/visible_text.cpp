#include "route/visible_text.h"

#include <cstdio>

namespace route {
namespace {

unsigned ByteAt(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
}

// The count of bytes of the UTF-8 character that starts at `at`; 0 when the byte there starts
// none (a stray continuation byte, a lead byte without its continuation, an overlong form, a
// surrogate or a code point above U+10FFFF).
std::size_t CharacterBytes(std::string_view text, std::size_t at) {
  const unsigned first = ByteAt(text, at);
  const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    const unsigned byte = ByteAt(text, at + i);
    return at + i < text.size() && byte >= low && byte <= high;
  };
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return continuation(1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // E0 needs A0 and up (no overlong form), ED at most 9F (no surrogate).
    const unsigned low = first == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = first == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    // F0 needs 90 and up (no overlong form), F4 at most 8F (U+10FFFF).
    const unsigned low = first == 0xF0 ? 0x90 : 0x80;
    const unsigned high = first == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

// The code point of the control character that the UTF-8 character at `at` of `bytes` bytes
// is; 0x110000 when it is none.
constexpr unsigned kNoControl = 0x110000;

unsigned ControlAt(std::string_view text, std::size_t at, std::size_t bytes) {
  const unsigned first = ByteAt(text, at);
  if (bytes == 1) return first < 0x20 || first == 0x7F ? first : kNoControl;
  if (bytes == 2 && first == 0xC2 && ByteAt(text, at + 1) <= 0x9F) {
    return ByteAt(text, at + 1);  // C1
  }
  if (bytes == 3 && first == 0xE2 && ByteAt(text, at + 1) == 0x80 &&
      (ByteAt(text, at + 2) == 0xA8 || ByteAt(text, at + 2) == 0xA9)) {
    return 0x2000u + (ByteAt(text, at + 2) - 0x80u);  // U+2028, U+2029
  }
  return kNoControl;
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
  for (std::size_t i = 0; i < text.size();) {
    if (characters++ == most_characters) return shown + "…";
    const std::size_t bytes = CharacterBytes(text, i);
    if (bytes == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", ByteAt(text, i));
      shown += escaped;
      ++i;
      continue;
    }
    const unsigned control = ControlAt(text, i, bytes);
    if (control == kNoControl) {
      shown.append(text, i, bytes);
    } else {
      shown += Escaped(control);
    }
    i += bytes;
  }
  return shown;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t bytes = CharacterBytes(text, i);
    if (bytes == 0) return false;
    i += bytes;
  }
  return true;
}

bool HoldsControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t bytes = CharacterBytes(text, i);
    if (bytes != 0 && ControlAt(text, i, bytes) != kNoControl) return true;
    i += bytes == 0 ? 1 : bytes;
  }
  return false;
}

void AppendCollapsed(std::string& out, std::string_view text) {
  bool blank = false;
  bool started = false;
  for (const char c : text) {
    if (c == ' ') {
      blank = started;
      continue;
    }
    if (blank) out += ' ';
    out += c;
    blank = false;
    started = true;
  }
}

std::string Collapsed(std::string_view text) {
  std::string out;
  AppendCollapsed(out, text);
  return out;
}

}  // namespace route
