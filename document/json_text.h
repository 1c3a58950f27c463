#pragma once

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace document {

// Builds JSON text in one string: the caller lays out the brackets, keys and numbers, and String
// writes a string value. A valid UTF-8 text is escaped here, byte for byte as nlohmann-json
// writes it without ensure_ascii (\b \t \n \f \r \" \\, other control characters as \u00XX,
// everything else as it is); a text that is not valid UTF-8 goes through nlohmann-json's own
// serializer, which applies the error handler. (The serializer lives in nlohmann's detail
// namespace; json::dump would build a new one, with its indent buffer, for each string.)
//
// The string is written through a pointer into room made ahead, a few hundred bytes at a time, so
// that a short piece is a few stores rather than a call; the string holds exactly the text
// written once the builder is gone (or Take has taken it), and not before.
class JsonText {
 public:
  using ErrorHandler = nlohmann::json::error_handler_t;

  // `on_bad_utf8`: strict makes String throw nlohmann::json::type_error on a text that is not
  // UTF-8; replace writes U+FFFD for each bad byte. The text is built in a string of its own.
  explicit JsonText(ErrorHandler on_bad_utf8, std::size_t reserve = 0);
  // The text is appended to `out`, which keeps its buffer from one text to the next.
  JsonText(ErrorHandler on_bad_utf8, std::string& out);
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;
  ~JsonText() { Settle(); }

  void Raw(std::string_view text) {
    if (text.empty()) return;  // an empty view may have no data to copy from
    std::memcpy(Room(text.size()), text.data(), text.size());
    at_ += text.size();
  }
  void Raw(char c) {
    *Room(1) = c;
    ++at_;
  }
  void Number(long long value);
  void String(std::string_view value);
  // A string value the caller knows needs no escape and is UTF-8 as it is: printable ASCII
  // other than '"' and '\\', such as a number's text. Written as it stands.
  void PlainString(std::string_view value) {
    char* at = Room(value.size() + 2);
    *at++ = '"';
    if (!value.empty()) std::memcpy(at, value.data(), value.size());
    at[value.size()] = '"';
    at_ = at + value.size() + 1;
  }
  // PlainString of a string's text: a short one (most number texts) is copied as the 16 bytes
  // its buffer holds at least (a string's buffer has room for its capacity and the terminating
  // null), in two stores rather than a call.
  void PlainStringHeld(const std::string& value) {
    constexpr std::size_t kBlock = 16;
    if (value.size() >= kBlock || value.capacity() < kBlock - 1) {
      PlainString(std::string_view(value));
      return;
    }
    char* at = Room(kBlock + 2);
    *at++ = '"';
    std::memcpy(at, value.data(), kBlock);
    at[value.size()] = '"';
    at_ = at + value.size() + 1;
  }

  // The text; the builder is spent.
  std::string Take() {
    Settle();
    std::string text = std::move(text_);
    at_ = nullptr;
    Settle();
    return text;
  }

 private:
  using Serializer = nlohmann::detail::serializer<nlohmann::json>;

  // Where `bytes` more bytes may be written, from at_ on.
  char* Room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
    return at_;
  }
  void Grow(std::size_t bytes);
  // The string cut to the text written, with no room after it.
  void Settle();

  // Appends the escaped characters of a valid UTF-8 text; false when the text is not valid UTF-8,
  // having written part of it, which the caller takes back.
  bool Escaped(std::string_view value);

  std::string own_;
  std::string& text_;
  // The text written ends at at_; the string goes on to end_, room not yet written.
  char* at_ = nullptr;
  char* end_ = nullptr;
  ErrorHandler on_bad_utf8_;
  // Made only for a text that is not valid UTF-8.
  std::optional<nlohmann::json> scratch_;
  std::optional<Serializer> serializer_;
};

}  // namespace document
