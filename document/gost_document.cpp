#include "document/gost_document.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/format_words.h"
#include "document/json_found.h"
#include "document/json_text.h"
#include "document/refusals.h"
#include "route/decimal_separator.h"
#include "route/visible_text.h"

namespace document {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

constexpr std::size_t kFigureSizes[] = {2, 3};

[[noreturn]] void Refuse(const std::string& message) { throw DocumentError(message); }

std::string Found(const json& value) { return FoundValue(value); }

std::string At(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

std::string In(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

const json& Get(const json& object, std::string_view path, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) Refuse(refusal::MissingKey(In(path, key)));
  return *it;
}

const json& Typed(const json& value, const std::string& path, bool (json::*is)() const noexcept,
                  std::string_view expected) {
  if (!(value.*is)()) Refuse(refusal::WrongType(path, expected, Found(value)));
  return value;
}

std::string Text(const json& value, const std::string& path) {
  const auto& text = Typed(value, path, &json::is_string, "строкой").get_ref<const std::string&>();
  if (text.size() > kMaxTextBytes) Refuse(refusal::TextTooLong(path));
  return text;
}

// An integer from `first` to `last`.
int Number(const json& value, const std::string& path, int first, int last) {
  Typed(value, path, &json::is_number_integer, "целым числом");
  const bool in_range = !(value.is_number_unsigned() && value.get<std::uint64_t>() > 1000) &&
                        value.get<std::int64_t>() >= first && value.get<std::int64_t>() <= last;
  if (!in_range) Refuse(refusal::OutOfRange(path, value.dump(), first, last));
  return value.get<int>();
}

template <std::size_t N>
int Word(const json& value, const std::string& path, const std::array<std::string_view, N>& words) {
  const std::string text = Text(value, path);
  const auto it = std::find(words.begin(), words.end(), text);
  if (it == words.end()) Refuse(refusal::NotOneOf(path, words));
  return static_cast<int>(it - words.begin());
}

const json& Array(const json& value, const std::string& path) {
  return Typed(value, path, &json::is_array, "массивом");
}

// An array of `count` strings.
template <std::size_t N>
void Texts(const json& value, const std::string& path, std::array<std::string, N>& out,
           std::size_t count) {
  const json& array = Array(value, path);
  if (array.size() != count) Refuse(refusal::RowWidth(path, array.size(), count));
  for (std::size_t i = 0; i < count; ++i) out[i] = Text(array[i], At(path, i));
}

void ReadFormat(const json& root) {
  if (!root.contains(key::kFormat)) Refuse(refusal::NoFormatKey());
  const json& format = root[key::kFormat];
  if (!format.is_string() || format.get_ref<const std::string&>() != kFormatName) {
    Refuse(refusal::NotVarelon());
  }
}

gost7505::Dimension ReadDimension(const json& value, const std::string& path) {
  Typed(value, path, &json::is_object, "объектом");
  gost7505::Dimension dim;
  dim.name = Text(Get(value, path, "name"), In(path, "name"));
  if (route::HoldsControlCharacter(dim.name)) Refuse(refusal::NameNotOneLine(In(path, "name")));
  dim.kind = static_cast<gost7505::Kind>(
      Word(Get(value, path, "kind"), In(path, "kind"), kDimensionKindWords));
  dim.size = Text(Get(value, path, "size"), In(path, "size"));
  Texts(Get(value, path, "ra"), In(path, "ra"), dim.ra, 2);
  dim.extra = Text(Get(value, path, "extra"), In(path, "extra"));
  return dim;
}

std::vector<std::vector<std::string>> ReadResult(const json& value) {
  const std::string path = In(key::kResult, key::kRows);
  Typed(value, key::kResult.data(), &json::is_object, "объектом");
  const json& rows = Array(Get(value, key::kResult, key::kRows), path);
  std::vector<std::vector<std::string>> lines;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string row_path = At(path, r);
    const json& row = Array(rows[r], row_path);
    if (row.size() != 2 && row.size() != gost7505::kDimensionCells) {
      Refuse(refusal::RowWidth(row_path, row.size(), gost7505::kDimensionCells));
    }
    std::vector<std::string>& line = lines.emplace_back();
    for (std::size_t c = 0; c < row.size(); ++c) line.push_back(Text(row[c], At(row_path, c)));
  }
  return lines;
}

bool SameInput(const gost7505::Input& a, const gost7505::Input& b) {
  const auto same_dimension = [](const gost7505::Dimension& x, const gost7505::Dimension& y) {
    return x.name == y.name && x.kind == y.kind && x.size == y.size && x.ra == y.ra &&
           x.extra == y.extra;
  };
  const bool same_envelope = a.envelope.has_value() == b.envelope.has_value() &&
                             (!a.envelope || (a.envelope->figure == b.envelope->figure &&
                                              a.envelope->sizes == b.envelope->sizes));
  return a.mass == b.mass && a.kr == b.kr && a.steel_group == b.steel_group &&
         (a.envelope || a.complexity == b.complexity) && same_envelope &&
         a.accuracy_class == b.accuracy_class && a.round == b.round &&
         a.format.decimal_separator == b.format.decimal_separator &&
         std::equal(a.dimensions.begin(), a.dimensions.end(), b.dimensions.begin(),
                    b.dimensions.end(), same_dimension);
}

// Lays out the document one key a line, a dimension and a result line a line.
class Layout {
 public:
  explicit Layout() : out_(JsonText::ErrorHandler::strict) {}
  std::string Take() { return out_.Take(); }

  void Key(std::string_view key) {
    out_.Raw(first_ ? "{\n  " : ",\n  ");
    first_ = false;
    out_.String(key);
    out_.Raw(": ");
  }
  void Text(std::string_view value, std::string_view path) {
    if (value.size() > kMaxTextBytes) Refuse(refusal::TextTooLong(path));
    try {
      out_.String(value);
    } catch (const json::type_error&) {
      Refuse(refusal::NotUtf8Text(path));
    }
  }
  void Raw(std::string_view text) { out_.Raw(text); }
  void Number(long long value) { out_.Number(value); }

 private:
  JsonText out_;
  bool first_ = true;
};

// Whatever the writer writes opens: at the most dimensions a document holds far fewer JSON values
// than the reader takes.
static_assert(kMostGostValues <= kMaxJsonValues);

void CheckDimensionCount(std::size_t count) {
  if (count > gost7505::kMaxDimensions) {
    Refuse(refusal::TooManyDimensions("dimensions", count, gost7505::kMaxDimensions));
  }
}

void CheckChoice(int index, int count, std::string_view path) {
  if (index < 0 || index >= count) {
    Refuse(refusal::OutOfRange(path, std::to_string(index + 1), 1, count));
  }
}

}  // namespace

bool operator==(const GostDocument& a, const GostDocument& b) {
  return SameInput(a.input, b.input) && a.result == b.result;
}

bool IsGostDocument(std::string_view text) {
  try {
    const json root = ParseBounded(text);
    if (!root.is_object()) return false;
    const auto kind = root.find(key::kKind);
    return kind != root.end() && kind->is_string() &&
           kind->get_ref<const std::string&>() == kGostKind;
  } catch (const DocumentError&) {
    return false;
  }
}

GostDocument ReadGost(std::string_view text, ResultPart result_part) {
  const json root = ParseBounded(text);
  if (!root.is_object()) Refuse(refusal::NotAnObject(Found(root)));
  ReadFormat(root);
  const json& version = Get(root, "", key::kVersion);
  const std::optional<std::string> refused = refusal::OfVersion(
      version.is_string() ? std::optional<std::string_view>(version.get_ref<const std::string&>())
                          : std::nullopt);
  if (refused) Refuse(*refused);
  if (Text(Get(root, "", key::kKind), std::string(key::kKind)) != kGostKind) {
    Refuse(refusal::NotOneOf(key::kKind, std::array{kGostKind}));
  }
  GostDocument doc;
  gost7505::Input& in = doc.input;
  in.mass = Text(Get(root, "", "mass"), "mass");
  in.kr = Text(Get(root, "", "kr"), "kr");
  in.steel_group = Number(Get(root, "", "steel-group"), "steel-group", 1, 3) - 1;
  if (root.contains("envelope")) {
    const json& envelope = Typed(root["envelope"], "envelope", &json::is_object, "объектом");
    gost7505::Envelope figure;
    const int shape = Word(Get(envelope, "envelope", "figure"), "envelope.figure", kFigureWords);
    figure.figure = shape == 0 ? gost7505::Figure::kCylinder : gost7505::Figure::kBox;
    Texts(Get(envelope, "envelope", "sizes"), "envelope.sizes", figure.sizes,
          kFigureSizes[static_cast<std::size_t>(shape)]);
    in.envelope = figure;
  } else {
    in.complexity = Number(Get(root, "", "complexity"), "complexity", 1, 4) - 1;
  }
  in.accuracy_class = Number(Get(root, "", key::kClass), std::string(key::kClass), 1, 5) - 1;
  in.round =
      Typed(Get(root, "", "round"), "round", &json::is_boolean, "логическим значением").get<bool>();
  const json& dimensions = Array(Get(root, "", "dimensions"), "dimensions");
  CheckDimensionCount(dimensions.size());
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    in.dimensions.push_back(ReadDimension(dimensions[d], At("dimensions", d)));
  }
  const std::string separator = Text(Get(root, "", key::kSeparator), std::string(key::kSeparator));
  if (separator.size() != 1 || !route::IsUsableSeparator(separator[0])) {
    Refuse(refusal::BadSeparator(key::kSeparator));
  }
  in.format.decimal_separator = separator[0];
  if (result_part == ResultPart::kRead && root.contains(key::kResult)) {
    doc.result = ReadResult(root[key::kResult]);
  }
  return doc;
}

std::string WriteGost(const GostDocument& doc) {
  const gost7505::Input& in = doc.input;
  Layout out;
  out.Key(key::kFormat);
  out.Text(kFormatName, key::kFormat);
  out.Key(key::kVersion);
  out.Text(std::to_string(kFormatMajor) + "." + std::to_string(kGostFormatMinor), key::kVersion);
  out.Key(key::kKind);
  out.Text(kGostKind, key::kKind);
  out.Key("mass");
  out.Text(in.mass, "mass");
  out.Key("kr");
  out.Text(in.kr, "kr");
  CheckChoice(in.steel_group, 3, "steel-group");
  out.Key("steel-group");
  out.Number(in.steel_group + 1);
  if (in.envelope) {
    const auto shape = in.envelope->figure == gost7505::Figure::kCylinder ? 0u : 1u;
    out.Key("envelope");
    out.Raw("{\"figure\": ");
    out.Text(kFigureWords[shape], "envelope.figure");
    out.Raw(", \"sizes\": [");
    for (std::size_t i = 0; i < kFigureSizes[shape]; ++i) {
      if (i > 0) out.Raw(", ");
      out.Text(in.envelope->sizes[i], At("envelope.sizes", i));
    }
    out.Raw("]}");
  } else {
    CheckChoice(in.complexity, 4, "complexity");
    out.Key("complexity");
    out.Number(in.complexity + 1);
  }
  CheckChoice(in.accuracy_class, 5, key::kClass);
  out.Key(key::kClass);
  out.Number(in.accuracy_class + 1);
  out.Key("round");
  out.Raw(in.round ? "true" : "false");
  CheckDimensionCount(in.dimensions.size());
  out.Key("dimensions");
  out.Raw("[");
  for (std::size_t d = 0; d < in.dimensions.size(); ++d) {
    const gost7505::Dimension& dim = in.dimensions[d];
    const std::string path = At("dimensions", d);
    const auto kind = static_cast<std::size_t>(dim.kind);
    if (kind >= kDimensionKindWords.size())
      Refuse(refusal::NotOneOf(In(path, "kind"), kDimensionKindWords));
    out.Raw(d == 0 ? "\n    {\"name\": " : ",\n    {\"name\": ");
    out.Text(dim.name, In(path, "name"));
    if (route::HoldsControlCharacter(dim.name)) Refuse(refusal::NameNotOneLine(In(path, "name")));
    out.Raw(", \"kind\": ");
    out.Text(kDimensionKindWords[kind], In(path, "kind"));
    out.Raw(", \"size\": ");
    out.Text(dim.size, In(path, "size"));
    out.Raw(", \"ra\": [");
    out.Text(dim.ra[0], At(In(path, "ra"), 0));
    out.Raw(", ");
    out.Text(dim.ra[1], At(In(path, "ra"), 1));
    out.Raw("], \"extra\": ");
    out.Text(dim.extra, In(path, "extra"));
    out.Raw("}");
  }
  out.Raw(in.dimensions.empty() ? "]" : "\n  ]");
  if (!route::IsUsableSeparator(in.format.decimal_separator)) {
    Refuse(refusal::BadSeparator(key::kSeparator));
  }
  out.Key(key::kSeparator);
  out.Text(std::string(1, in.format.decimal_separator), key::kSeparator);
  if (doc.result) {
    const std::string path = In(key::kResult, key::kRows);
    out.Key(key::kResult);
    out.Raw("{\n    \"rows\": [");
    for (std::size_t r = 0; r < doc.result->size(); ++r) {
      const std::vector<std::string>& line = (*doc.result)[r];
      const std::string row_path = At(path, r);
      if (line.size() != 2 && line.size() != gost7505::kDimensionCells) {
        Refuse(refusal::RowWidth(row_path, line.size(), gost7505::kDimensionCells));
      }
      out.Raw(r == 0 ? "\n      [" : ",\n      [");
      for (std::size_t c = 0; c < line.size(); ++c) {
        if (c > 0) out.Raw(", ");
        out.Text(line[c], At(row_path, c));
      }
      out.Raw("]");
    }
    out.Raw(doc.result->empty() ? "]\n  }" : "\n    ]\n  }");
  }
  out.Raw("\n}\n");
  std::string text = out.Take();
  if (text.size() > kMaxDocumentBytes) Refuse(refusal::TooLarge());
  return text;
}

}  // namespace document
