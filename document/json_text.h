#pragma once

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

  void Raw(std::string_view text) { text_ += text; }
  void Raw(char c) { text_ += c; }
  void Number(long long value);
  void String(std::string_view value);

  // The text; the builder is spent.
  std::string Take() { return std::move(text_); }

 private:
  using Serializer = nlohmann::detail::serializer<nlohmann::json>;

  // Appends the escaped characters of a valid UTF-8 text; false, with nothing appended, when the
  // text is not valid UTF-8.
  bool Escaped(std::string_view value);

  std::string own_;
  std::string& text_;
  ErrorHandler on_bad_utf8_;
  // Made only for a text that is not valid UTF-8.
  std::optional<nlohmann::json> scratch_;
  std::optional<Serializer> serializer_;
};

}  // namespace document
