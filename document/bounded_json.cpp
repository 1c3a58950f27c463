#include "document/bounded_json.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/document.h"
#include "document/refusals.h"

namespace document {
namespace {

using nlohmann::json;

// Builds the DOM as nlohmann's own builder does, counting values and levels as it goes and
// stopping the parse at the first one over a limit.
class BoundedBuilder : public nlohmann::json_sax<json> {
 public:
  enum class Stop { kNone, kSyntax, kNotUtf8, kTooMany, kTooDeep };

  explicit BoundedBuilder(json& root) : root_(root) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(std::move(value)); }
  bool start_object(std::size_t) override { return Open(json::value_t::object); }
  bool key(string_t& value) override {
    key_ = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(json::value_t::array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    position_ = position;
    stop_ = std::strstr(error.what(), "UTF-8") ? Stop::kNotUtf8 : Stop::kSyntax;
    return false;
  }

  Stop stop() const { return stop_; }
  // The 1-based index of the last byte the parser read; one past the text at its end.
  std::size_t position() const { return position_; }

 private:
  bool Count() {
    if (++values_ <= kMaxJsonValues) return true;
    stop_ = Stop::kTooMany;
    return false;
  }

  // Puts a value where the parse stands: the root, the end of the open array or the open
  // object's last key. The address stays valid while the value is the last one of its parent.
  json* Place(json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }

  template <class Value>
  bool Add(Value&& value) {
    if (!Count()) return false;
    Place(json(std::forward<Value>(value)));
    return true;
  }

  bool Open(json::value_t type) {
    if (open_.size() >= kMaxJsonDepth) {
      stop_ = Stop::kTooDeep;
      return false;
    }
    if (!Count()) return false;
    open_.push_back(Place(json(type)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  json& root_;
  std::vector<json*> open_;
  std::string key_;
  std::size_t values_ = 0;
  Stop stop_ = Stop::kNone;
  std::size_t position_ = 0;
};

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Line and column (in characters) of the byte at a 0-based index, both from 1.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t index) {
  const std::string_view before = text.substr(0, index);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t newline = before.rfind('\n');
  const std::string_view line_start =
      newline == std::string_view::npos ? before : before.substr(newline + 1);
  // UTF-8 continuation bytes (10xxxxxx) belong to the character before them.
  const auto characters = std::count_if(line_start.begin(), line_start.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return {line, static_cast<std::size_t>(characters) + 1};
}

}  // namespace

json ParseBounded(std::string_view text) {
  if (text.size() > kMaxDocumentBytes) throw DocumentError(refusal::TooLarge());
  if (std::all_of(text.begin(), text.end(), IsJsonBlank)) throw DocumentError(refusal::Empty());

  json root;
  BoundedBuilder builder(root);
  if (json::sax_parse(text.data(), text.data() + text.size(), &builder)) {
    // The parser takes a NUL outside a string for the end of the text (inside one it is an
    // error), so a parse that ends well stopped at the first NUL: what follows it is text after
    // the document, refused as any other.
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) return root;
    const auto [line, column] = LineAndColumn(text, nul);
    throw DocumentError(refusal::NotJson(line, column));
  }

  using Stop = BoundedBuilder::Stop;
  switch (builder.stop()) {
    case Stop::kTooMany:
      throw DocumentError(refusal::TooManyValues());
    case Stop::kTooDeep:
      throw DocumentError(refusal::TooDeep());
    default:
      break;
  }
  if (builder.position() > text.size()) throw DocumentError(refusal::Truncated());
  const std::size_t index = builder.position() > 0 ? builder.position() - 1 : 0;
  const auto [line, column] = LineAndColumn(text, index);
  if (builder.stop() == Stop::kNotUtf8) throw DocumentError(refusal::NotUtf8(line, column));
  throw DocumentError(refusal::NotJson(line, column));
}

}  // namespace document
