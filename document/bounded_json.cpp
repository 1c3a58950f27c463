#include "document/bounded_json.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/document.h"
#include "document/plain_json.h"
#include "document/refusals.h"

namespace document {
namespace {

using nlohmann::json;

// Counts values and levels as the parser reports them, stopping the parse at the first one over
// a limit, and hands every value on to `Sink`: the DOM's builder or a FlatJson. A template, so
// the parser calls the sink directly, without a virtual call per value.
template <class Sink>
class Bounded {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  enum class Stop { kNone, kSyntax, kNotUtf8, kTooMany, kTooDeep };

  Bounded(Sink& sink, std::size_t max_values) : sink_(sink), max_values_(max_values) {}

  bool null() { return Count() && (sink_.Null(), true); }
  bool boolean(bool value) { return Count() && (sink_.Boolean(value), true); }
  bool number_integer(number_integer_t value) { return Count() && (sink_.Integer(value), true); }
  bool number_unsigned(number_unsigned_t value) { return Count() && (sink_.Unsigned(value), true); }
  bool number_float(number_float_t value, const string_t&) {
    return Count() && (sink_.Float(value), true);
  }
  bool string(string_t& value) { return Count() && (sink_.String(value), true); }
  // A JSON text has no binary values: only the binary formats nlohmann reads do.
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(json::value_t::object); }
  bool key(string_t& value) {
    sink_.Key(value);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(json::value_t::array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) {
    position_ = position;
    stop_ = std::strstr(error.what(), "UTF-8") ? Stop::kNotUtf8 : Stop::kSyntax;
    return false;
  }

  Stop stop() const { return stop_; }
  // The 1-based index of the last byte the parser read; one past the text at its end.
  std::size_t position() const { return position_; }

 private:
  bool Count() {
    if (++values_ <= max_values_) return true;
    stop_ = Stop::kTooMany;
    return false;
  }

  bool Open(json::value_t type) {
    if (depth_ >= kMaxJsonDepth) {
      stop_ = Stop::kTooDeep;
      return false;
    }
    if (!Count()) return false;
    ++depth_;
    sink_.Open(type);
    return true;
  }

  bool Close() {
    --depth_;
    sink_.Close();
    return true;
  }

  Sink& sink_;
  const std::size_t max_values_;
  std::size_t depth_ = 0;
  std::size_t values_ = 0;
  Stop stop_ = Stop::kNone;
  std::size_t position_ = 0;
};

// Builds the DOM as nlohmann's own builder does.
class DomSink {
 public:
  explicit DomSink(json& root) : root_(root) {}

  void Null() { Place(json(nullptr)); }
  void Boolean(bool value) { Place(json(value)); }
  void Integer(json::number_integer_t value) { Place(json(value)); }
  void Unsigned(json::number_unsigned_t value) { Place(json(value)); }
  void Float(json::number_float_t value) { Place(json(value)); }
  void String(json::string_t& value) { Place(json(std::move(value))); }
  void Key(json::string_t& value) { key_ = std::move(value); }
  void Open(json::value_t type) { open_.push_back(Place(json(type))); }
  void Close() { open_.pop_back(); }

 private:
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

  json& root_;
  std::vector<json*> open_;
  std::string key_;
};

// Fills a FlatJson.
class FlatSink {
 public:
  explicit FlatSink(FlatJson& flat) : flat_(flat) {}

  void Null() { flat_.AddNull(); }
  void Boolean(bool value) { flat_.AddBoolean(value); }
  void Integer(json::number_integer_t value) { flat_.AddInteger(value); }
  void Unsigned(json::number_unsigned_t value) { flat_.AddUnsigned(value); }
  void Float(json::number_float_t value) { flat_.AddFloat(value); }
  void String(const json::string_t& value) { flat_.AddString(value); }
  void Key(const json::string_t& value) { flat_.Key(value); }
  void Open(json::value_t type) {
    flat_.Open(type == json::value_t::object ? FlatJson::Type::kObject : FlatJson::Type::kArray);
  }
  void Close() { flat_.Close(); }

 private:
  FlatJson& flat_;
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

// Refuses a text too large or with nothing in it, before any parse.
void CheckSize(std::string_view text) {
  if (text.size() > kMaxDocumentBytes) throw DocumentError(refusal::TooLarge());
  if (std::all_of(text.begin(), text.end(), IsJsonBlank)) throw DocumentError(refusal::Empty());
}

// Runs the bounded parse into `sink`; throws the refusal of a text it cannot take.
template <class Sink>
void Parse(std::string_view text, Sink& sink, std::size_t max_values) {
  Bounded<Sink> bounded(sink, max_values);
  if (json::sax_parse(text.data(), text.data() + text.size(), &bounded)) {
    // The parser takes a NUL outside a string for the end of the text (inside one it is an
    // error), so a parse that ends well stopped at the first NUL: what follows it is text after
    // the document, refused as any other.
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) return;
    const auto [line, column] = LineAndColumn(text, nul);
    throw DocumentError(refusal::NotJson(line, column));
  }

  using Stop = typename Bounded<Sink>::Stop;
  switch (bounded.stop()) {
    case Stop::kTooMany:
      throw DocumentError(refusal::TooManyValues(max_values));
    case Stop::kTooDeep:
      throw DocumentError(refusal::TooDeep());
    default:
      break;
  }
  if (bounded.position() > text.size()) throw DocumentError(refusal::Truncated());
  const std::size_t index = bounded.position() > 0 ? bounded.position() - 1 : 0;
  const auto [line, column] = LineAndColumn(text, index);
  if (bounded.stop() == Stop::kNotUtf8) throw DocumentError(refusal::NotUtf8(line, column));
  throw DocumentError(refusal::NotJson(line, column));
}

}  // namespace

json ParseBounded(std::string_view text, std::size_t max_values) {
  CheckSize(text);
  json root;
  DomSink sink(root);
  Parse(text, sink, max_values);
  return root;
}

void ParseBounded(std::string_view text, FlatJson& into, std::size_t max_values) {
  CheckSize(text);
  // Batch lines are mostly plain JSON, read faster without nlohmann's lexer; any other text (and
  // one of more than kMaxJsonValues values) is read again from the start by nlohmann's parser.
  if (ReadPlainJson(text, into)) return;
  into.Clear();
  FlatSink sink(into);
  Parse(text, sink, max_values);
}

}  // namespace document
