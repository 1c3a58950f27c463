#include "document/plain_json.h"

#include <cstdint>

#include "document/document.h"

namespace document {
namespace {

class PlainReader {
 public:
  PlainReader(std::string_view text, FlatJson& into)
      : at_(text.data()), end_(text.data() + text.size()), into_(into) {}

  // The whole text: one value between blanks.
  bool Text() {
    Blanks();
    if (!Value(0)) return false;
    Blanks();
    return at_ == end_;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  void Blanks() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
  }

  // Skips `c` and the blanks after it, if the text stands at `c`.
  bool Skip(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    Blanks();
    return true;
  }

  // `depth`: the containers open around the value.
  bool Value(std::size_t depth) {
    if (at_ == end_ || ++values_ > kMaxJsonValues) return false;
    switch (*at_) {
      case '{':
        return Container(depth, FlatJson::Type::kObject, '}');
      case '[':
        return Container(depth, FlatJson::Type::kArray, ']');
      case '"': {
        std::string_view text;
        if (!String(text)) return false;
        into_.AddString(text);
        return true;
      }
      case 't':
        return Word("true") && (into_.AddBoolean(true), true);
      case 'f':
        return Word("false") && (into_.AddBoolean(false), true);
      case 'n':
        return Word("null") && (into_.AddNull(), true);
      default:
        return Number();
    }
  }

  bool Container(std::size_t depth, FlatJson::Type type, char close) {
    if (depth >= kMaxJsonDepth) return false;
    into_.Open(type);
    ++at_;
    Blanks();
    if (!Skip(close)) {
      do {
        if (type == FlatJson::Type::kObject) {
          std::string_view key;
          if (!String(key)) return false;
          Blanks();
          if (!Skip(':')) return false;
          into_.Key(key);
        }
        if (!Value(depth + 1)) return false;
        Blanks();
      } while (Skip(','));
      if (!Skip(close)) return false;
    }
    into_.Close();
    return true;
  }

  // A string of printable ASCII without escapes: its bytes are its value.
  bool String(std::string_view& text) {
    if (at_ == end_ || *at_ != '"') return false;
    const char* const begin = ++at_;
    while (at_ != end_ && *at_ != '"') {
      const auto c = static_cast<unsigned char>(*at_);
      if (c < 0x20 || c > 0x7E || c == '\\') return false;
      ++at_;
    }
    if (at_ == end_) return false;
    text = std::string_view(begin, static_cast<std::size_t>(at_ - begin));
    ++at_;
    return true;
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::string_view(at_, word.size()) != word) {
      return false;
    }
    at_ += word.size();
    return true;
  }

  // An integer: "-"?, then "0" or a digit 1-9 with at most 17 more, which std::int64_t holds
  // exactly. nlohmann reads one without a sign as unsigned and one with it as signed ("-0" too);
  // so does this. A fraction, an exponent or a digit after a leading zero is left to nlohmann.
  bool Number() {
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    const char* const digits = at_;
    std::uint64_t value = 0;
    while (at_ != end_ && IsDigit(*at_)) {
      value = value * 10 + static_cast<std::uint64_t>(*at_ - '0');
      ++at_;
    }
    const auto count = at_ - digits;
    if (count == 0 || count > 18 || (*digits == '0' && count > 1)) return false;
    if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    if (negative) {
      into_.AddInteger(-static_cast<std::int64_t>(value));
    } else {
      into_.AddUnsigned(value);
    }
    return true;
  }

  const char* at_;
  const char* const end_;
  FlatJson& into_;
  std::size_t values_ = 0;
};

}  // namespace

bool ReadPlainJson(std::string_view text, FlatJson& into) {
  into.Clear();
  return PlainReader(text, into).Text();
}

}  // namespace document
