#include "route/visible_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

namespace {

// Whether the eight bytes of `word` (the first in its lowest byte) are each printable ASCII or
// part of a two-byte character with a lead byte C3 to DF (U+00C0 to U+07FF, no control among
// them) whose continuation follows in the word; the last byte may be such a lead, whose character
// the next word takes whole. `*lead_last` says whether it is.
bool IsPlainWord(std::uint64_t word, bool* lead_last) {
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  constexpr std::uint64_t kLow5 = 0x1F1F1F1F1F1F1F1Fu;
  constexpr std::uint64_t kEach = 0x0101010101010101u;
  const std::uint64_t high = word & kHigh;
  // ASCII bytes: 20 to 7E. Adding 60 to the low seven bits carries into bit 7 from 20 on, adding
  // 01 only for 7F; neither carries out of its byte.
  const std::uint64_t low7 = word & kLow7;
  const std::uint64_t control = ~high & (~(low7 + 0x60 * kEach) | (low7 + kEach)) & kHigh;
  // The other bytes by their next two bits: 10xxxxxx continues, 110xxxxx leads, 111xxxxx leads a
  // longer character.
  const std::uint64_t bit6 = (word << 1) & kHigh;
  const std::uint64_t bit5 = (word << 2) & kHigh;
  const std::uint64_t continuation = high & ~bit6;
  const std::uint64_t lead = high & bit6 & ~bit5;
  const std::uint64_t longer = high & bit6 & bit5;
  // A lead byte's low five bits at least 3: C0 and C1 are overlong, C2 leads the C1 controls.
  const std::uint64_t low_lead = lead & ~((word & kLow5) + 0x7D * kEach) & kHigh;
  *lead_last = (lead >> 56) != 0;
  return (control | longer | low_lead) == 0 && continuation == lead << 8;
}

}  // namespace

bool IsUtf8Line(std::string_view text) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  const unsigned char* p = begin;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a glance while they are plain; the bytes from the first that is not are
    // looked at one character at a time.
    while (end - p >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p, sizeof word);
      bool lead_last = false;
      if (!IsPlainWord(word, &lead_last)) break;
      p += lead_last ? 7 : 8;
    }
  }
  while (p < end) {
    const unsigned first = *p;
    if (first - 0x20u < 0x5Fu) {  // printable ASCII, 20 to 7E
      ++p;
      continue;
    }
    // A two-byte character (lead byte C2 to DF), C1 controls (C2 80 to C2 9F) aside.
    if (first - 0xC2u < 0x1Eu && end - p >= 2) {
      const unsigned second = p[1];
      if ((second & 0xC0u) == 0x80u && (first != 0xC2u || second >= 0xA0u)) {
        p += 2;
        continue;
      }
    }
    const auto at = static_cast<std::size_t>(p - begin);
    const std::size_t bytes = CharacterBytes(text, at);
    if (bytes == 0 || ControlAt(text, at, bytes) != kNoControl) return false;
    p += bytes;
  }
  return true;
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
