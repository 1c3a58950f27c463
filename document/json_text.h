#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace document {

// Builds JSON text in one string: the caller lays out the brackets, keys and numbers, and every
// string goes through nlohmann-json's own serializer, one serializer for the whole text. (The
// serializer lives in nlohmann's detail namespace; json::dump would build a new one, with its
// indent buffer, for each of the hundred cells of a route.)
class JsonText {
 public:
  using ErrorHandler = nlohmann::json::error_handler_t;

  // `on_bad_utf8`: strict makes String throw nlohmann::json::type_error on a text that is not
  // UTF-8; replace writes U+FFFD for each bad byte.
  explicit JsonText(ErrorHandler on_bad_utf8, std::size_t reserve = 0);
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  void Raw(std::string_view text) { text_ += text; }
  void Raw(char c) { text_ += c; }
  void Number(long long value) { text_ += std::to_string(value); }
  void String(std::string_view value);

  // The text; the builder is spent.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  nlohmann::json scratch_;
  nlohmann::detail::serializer<nlohmann::json> serializer_;
};

}  // namespace document
