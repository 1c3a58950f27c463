#include "document/json_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace document {
namespace {

// The bytes that a JSON string cannot hold as they are: control characters, '"' and '\'.
constexpr bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// The length of the well-formed UTF-8 sequence at the start of `s` (whose first byte is not
// ASCII), or 0 when there is none: no overlong form, no surrogate, nothing above U+10FFFF.
std::size_t SequenceLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto continuation = [&](std::size_t i, unsigned char low = 0x80,
                                unsigned char high = 0xBF) {
    return i < s.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

#if defined(__SSE2__)
// How many of the 16 bytes at `bytes` are plain from the first on: ASCII that needs no escape, or
// two-byte UTF-8 sequences (U+0080 to U+07FF, Cyrillic among them) whole within the 16. The texts
// written are mostly such runs (step names, Russian sentences); 16 bytes are classed at once with
// SSE2, which every x86-64 processor has. The byte after the plain ones, if any, is for the
// character-by-character loop: an escape, a longer sequence, or a bad byte; so is a text's last
// part shorter than 16 bytes (most cell texts whole).
std::size_t PlainBytes(const char* bytes) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const auto mask = [](__m128i flags) { return static_cast<unsigned>(_mm_movemask_epi8(flags)); };
  // Bytes 0x00-0x1F: the unsigned maximum with 0x1F is 0x1F itself.
  const __m128i control =
      _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
  const unsigned escaped =
      mask(_mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')),
                                              _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
  // The signed comparisons see the bytes 0x80-0xFF as -128 to -1: continuation bytes 0x80-0xBF
  // are below -64 (0xC0), leads of two bytes 0xC2-0xDF lie between -63 (0xC1) and -32 (0xE0).
  const unsigned high = mask(block);
  const unsigned continuation = mask(_mm_cmplt_epi8(block, _mm_set1_epi8(-64)));
  const unsigned lead = mask(_mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(-63)),
                                           _mm_cmplt_epi8(block, _mm_set1_epi8(-32))));
  // Not plain: an escaped byte; a high byte neither lead nor continuation; a continuation whose
  // byte before is no lead (a block begins at a character, so one at its start is alone); a lead
  // whose next byte is no continuation (the last byte's next one is unseen: left to the loop).
  const unsigned not_plain = escaped | (high & ~(lead | continuation)) |
                             (continuation & ~(lead << 1)) | (lead & ~(continuation >> 1));
  return not_plain == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(not_plain));
}
#endif

// The end of the run of plain characters from `at` on: ASCII that needs no escape and two-byte
// UTF-8 sequences, taken 16 bytes at a time where SSE2 is at hand and one by one after.
const char* PlainRunEnd(const char* at, const char* end) {
#if defined(__SSE2__)
  while (end - at >= 16) {
    const std::size_t plain = PlainBytes(at);
    at += plain;
    if (plain < 16) return at;
  }
#endif
  while (at < end) {
    const auto c = static_cast<unsigned char>(*at);
    if (c < 0x80) {
      if (NeedsEscape(c)) break;
      ++at;
    } else if (c >= 0xC2 && c <= 0xDF && end - at >= 2 &&
               (static_cast<unsigned char>(at[1]) & 0xC0) == 0x80) {
      at += 2;  // two bytes, as Cyrillic letters are: the common case, checked in place
    } else {
      break;
    }
  }
  return at;
}

}  // namespace

JsonText::JsonText(ErrorHandler on_bad_utf8, std::size_t reserve)
    : text_(own_), on_bad_utf8_(on_bad_utf8) {
  text_.reserve(reserve);
  Settle();
}

JsonText::JsonText(ErrorHandler on_bad_utf8, std::string& out)
    : text_(out), on_bad_utf8_(on_bad_utf8) {
  Settle();
}

void JsonText::Settle() {
  if (at_ != nullptr) text_.resize(static_cast<std::size_t>(at_ - text_.data()));
  at_ = end_ = text_.data() + text_.size();
}

void JsonText::Grow(std::size_t bytes) {
  const auto written = static_cast<std::size_t>(at_ - text_.data());
  const std::size_t needed = written + bytes;
  // Room of a few hundred bytes at a time within the string's buffer, so that a buffer kept
  // from an earlier, longer text is not filled ahead all at once; beyond it the string grows
  // as strings do, doubling.
  constexpr std::size_t kRoomAtOnce = 512;
  text_.resize(std::max(needed, std::min(text_.capacity(), written + kRoomAtOnce)));
  at_ = text_.data() + written;
  end_ = text_.data() + text_.size();
}

void JsonText::Number(long long value) {
  constexpr std::size_t kLongest = 20;  // "-9223372036854775808"
  char* at = Room(kLongest);
  at_ = std::to_chars(at, at + kLongest, value).ptr;
}

bool JsonText::Escaped(std::string_view value) {
  const char* const end = value.data() + value.size();
  const char* written = value.data();  // the bytes before it are in the text
  const char* at = value.data();
  const auto copy = [&](const char* to) {
    const auto count = static_cast<std::size_t>(to - written);
    if (count == 0) return;
    std::memcpy(Room(count), written, count);
    at_ += count;
  };
  while (true) {
    at = PlainRunEnd(at, end);
    if (at == end) break;
    const auto c = static_cast<unsigned char>(*at);
    if (c >= 0x80) {
      // A sequence of three or four bytes, a two-byte one that a block's end split, or a bad one.
      const std::size_t length =
          SequenceLength(std::string_view(at, static_cast<std::size_t>(end - at)));
      if (length == 0) return false;
      at += length;
      continue;
    }
    copy(at);
    char* out = Room(6);
    switch (c) {
      case '\b':
        out = std::copy_n("\\b", 2, out);
        break;
      case '\t':
        out = std::copy_n("\\t", 2, out);
        break;
      case '\n':
        out = std::copy_n("\\n", 2, out);
        break;
      case '\f':
        out = std::copy_n("\\f", 2, out);
        break;
      case '\r':
        out = std::copy_n("\\r", 2, out);
        break;
      case '"':
        out = std::copy_n("\\\"", 2, out);
        break;
      case '\\':
        out = std::copy_n("\\\\", 2, out);
        break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out = std::copy_n(escape, sizeof escape, out);
      }
    }
    at_ = out;
    written = ++at;
  }
  copy(end);
  return true;
}

void JsonText::String(std::string_view value) {
  Raw('"');
  const auto quote = static_cast<std::size_t>(at_ - text_.data());
  if (Escaped(value)) {
    Raw('"');
    return;
  }
  // Not UTF-8: nlohmann's serializer writes the whole value, quotes and all, at the end of the
  // string itself.
  at_ = text_.data() + quote - 1;
  Settle();
  if (!serializer_) {
    scratch_.emplace(std::string());
    serializer_.emplace(nlohmann::detail::output_adapter<char, std::string>(text_), ' ',
                        on_bad_utf8_);
  }
  // The scratch string keeps its buffer from one value to the next.
  scratch_->get_ref<std::string&>().assign(value);
  // The builder goes on after the serializer's last byte, even one it wrote before throwing.
  struct Resume {
    JsonText& json;
    ~Resume() { json.at_ = json.end_ = json.text_.data() + json.text_.size(); }
  } resume{*this};
  serializer_->dump(*scratch_, false, false, 0);
}

}  // namespace document
