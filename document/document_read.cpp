#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/flat_json.h"
#include "document/format_words.h"
#include "document/json_found.h"
#include "document/refusals.h"
#include "document/separator.h"
#include "document/stored_input.h"
#include "route/overloaded.h"
#include "route/per_thread.h"

namespace document {
namespace {

using route::Overloaded;

[[noreturn]] void Refuse(std::string message) { throw DocumentError(message); }

// What a value is, for the sentence that says it is not what was expected.
std::string Found(JsonValue value) { return FoundValue(value.Shape()); }

// A number as the document spells it (as nlohmann-json prints it), for a refusal.
std::string NumberText(JsonValue value) { return value.Shape().dump(); }

std::string Path(std::string_view parent, std::string_view key) {
  if (parent.empty()) return std::string(key);
  return std::string(parent) + "." + std::string(key);
}

std::string Element(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

// The value when it is of the type `is` tells; refused otherwise, named by `path()`: the path is
// spelt only for the refusal, not for every value read.
template <class MakePath>
JsonValue Expect(JsonValue value, const MakePath& path, bool (JsonValue::*is)() const,
                 std::string_view expected) {
  if (!(value.*is)()) Refuse(refusal::WrongType(path(), expected, Found(value)));
  return value;
}

// The values of one JSON object, each named by its path for the reasons of a refusal.
class Object {
 public:
  Object(JsonValue object, std::string path) : object_(object), path_(std::move(path)) {}

  std::optional<JsonValue> Find(std::string_view key) const { return object_.Find(key); }
  bool Has(std::string_view key) const { return Find(key).has_value(); }

  JsonValue Get(std::string_view key) const {
    const std::optional<JsonValue> value = Find(key);
    if (!value) Refuse(refusal::MissingKey(PathOf(key)));
    return *value;
  }

  Object Nested(std::string_view key) const {
    std::string path = PathOf(key);
    const JsonValue value = Expect(
        Get(key), [&] { return path; }, &JsonValue::IsObject, "объектом");
    return Object(value, std::move(path));
  }

  JsonValue Array(std::string_view key) const {
    return Expect(
        Get(key), [&] { return PathOf(key); }, &JsonValue::IsArray, "массивом");
  }

  bool Flag(std::string_view key) const {
    return Expect(
               Get(key), [&] { return PathOf(key); }, &JsonValue::IsBoolean, "логическим значением")
        .Boolean();
  }

  std::string Text(std::string_view key) const {
    return TextOf(Get(key), [&] { return PathOf(key); });
  }

  // An item index from `first` (-1 where a combo box may hold a typed-over text) to
  // count - 1.
  int Index(std::string_view key, int first, std::size_t count) const {
    const JsonValue value = Expect(
        Get(key), [&] { return PathOf(key); }, &JsonValue::IsInteger, "целым числом");
    const int last = static_cast<int>(count) - 1;
    if (!InRange(value, first, last)) {
      Refuse(refusal::OutOfRange(PathOf(key), NumberText(value), first, last));
    }
    return static_cast<int>(value.Integer());
  }

  template <std::size_t N>
  int Named(std::string_view key, const std::array<std::string_view, N>& words) const {
    const JsonValue value = Expect(
        Get(key), [&] { return PathOf(key); }, &JsonValue::IsString, "строкой");
    const auto it = std::find(words.begin(), words.end(), value.String());
    if (it == words.end()) Refuse(refusal::NotOneOf(PathOf(key), words));
    return static_cast<int>(it - words.begin());
  }

  template <class MakePath>
  static std::string TextOf(JsonValue value, const MakePath& path) {
    const std::string_view text = Expect(value, path, &JsonValue::IsString, "строкой").String();
    if (text.size() > kMaxTextBytes) Refuse(refusal::TextTooLong(path()));
    return std::string(text);
  }

  // Whether an integer lies in [first, last]; one beyond the signed 64-bit range never does.
  static bool InRange(JsonValue value, int first, int last) {
    if (value.IsUnsigned() &&
        value.Unsigned() > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
      return false;
    }
    const std::int64_t n = value.Integer();
    return n >= first && n <= last;
  }

 private:
  std::string PathOf(std::string_view key) const { return Path(path_, key); }

  JsonValue object_;
  std::string path_;
};

void ReadFormat(const Object& doc) {
  const std::optional<JsonValue> format = doc.Find(key::kFormat);
  if (!format) Refuse(refusal::NoFormatKey());
  if (!format->IsString() || format->String() != kFormatName) Refuse(refusal::NotVarelon());
  const JsonValue version = doc.Get(key::kVersion);
  const std::optional<std::string> refused =
      refusal::OfVersion(version.IsString() ? std::optional(version.String()) : std::nullopt);
  if (refused) Refuse(*refused);
}

// The ticks of a list of `list_size` items from the indices under "steps".
std::vector<bool> ReadSteps(const Object& doc, std::size_t list_size) {
  const JsonValue steps = doc.Array(key::kSteps);
  std::vector<bool> ticks(list_size, false);
  for (std::size_t i = 0; i < steps.Size(); ++i) {
    const JsonValue step = Expect(
        steps[i], [&] { return Element(key::kSteps, i); }, &JsonValue::IsInteger, "целым числом");
    if (!Object::InRange(step, 0, static_cast<int>(list_size) - 1)) {
      Refuse(refusal::StepOutOfList(key::kSteps, NumberText(step), list_size));
    }
    const auto index = static_cast<std::size_t>(step.Integer());
    if (ticks[index]) Refuse(refusal::StepRepeated(key::kSteps, static_cast<int>(index)));
    ticks[index] = true;
  }
  return ticks;
}

constexpr int kRadio = 0;   // a radio group always has an item chosen
constexpr int kCombo = -1;  // a combo box with no item chosen (earlier boxes took typed text)

rolled::Input ReadRolled(const Object& doc) {
  rolled::Input in;
  if (doc.Named(key::kRolling, kRollingWords) == 0) {
    in.rolling = rolled::Rolling::kSectional;
    in.sectional_accuracy = doc.Index(key::kAccuracy, kRadio, rolled::kSectionalAccuracies.size());
    in.sectional_diameter =
        doc.Index(key::kDiameterRange, kCombo, rolled::kSectionalDiameters.size());
  } else {
    in.rolling = rolled::Rolling::kCrossHelical;
    in.cross_helical_accuracy =
        doc.Index(key::kAccuracy, kRadio, rolled::kCrossHelicalAccuracies.size());
    in.cross_helical_diameter =
        doc.Index(key::kDiameterRange, kCombo, rolled::kCrossHelicalDiameters.size());
  }
  in.steps = ReadSteps(doc, StepsInUse(in).size());
  return in;
}

forging::Input ReadForging(const Object& doc) {
  forging::Input in;
  in.forging = doc.Named(key::kForging, kForgingWords) == 0 ? forging::Forging::kFree
                                                            : forging::Forging::kDie;
  in.method = doc.Index(key::kMethod, kRadio, forging::kMethods.size());
  in.size_class = doc.Index(key::kSizeClass, kCombo, forging::kSizeClasses.size());
  in.mass_class = doc.Index(key::kMassClass, kCombo, forging::kMassClasses.size());
  auto& ticks = in.forging == forging::Forging::kFree ? in.free_steps : in.die_steps;
  ticks = ReadSteps(doc, StepsInUse(in).size());
  return in;
}

casting::Input ReadCasting(const Object& doc) {
  casting::Input in;
  in.material = static_cast<casting::Material>(doc.Named(key::kMaterial, kMaterialWords));
  in.method = doc.Index(key::kMethod, kRadio, casting::kMethods.size());
  in.accuracy_class = doc.Index(key::kClass, kRadio, casting::kClasses.size());
  in.casting_range = doc.Index(key::kCastingRange, kCombo, casting::kCastingRanges.size());
  TicksInUse(in) = ReadSteps(doc, StepsInUse(in).size());
  return in;
}

void ReadSeparator(const Object& doc, route::PartInput& part) {
  const std::string separator = doc.Text(key::kSeparator);
  if (separator.size() != 1 || !route::IsUsableSeparator(separator[0])) {
    Refuse(refusal::BadSeparator(key::kSeparator));
  }
  part.format.decimal_separator = separator[0];
}

void ReadPart(const Object& doc, route::PartInput& part) {
  part.length = doc.Text(key::kLength);
  part.size = doc.Text(key::kSize);
  part.tolerance = doc.Text(key::kTolerance);
  part.allowance_kind = doc.Index(key::kAllowance, kRadio, route::kAllowanceKinds.size());
  part.fixing_method = doc.Index(key::kFixing, kRadio, route::kFixingMethods.size());
  ReadSeparator(doc, part);
}

// The objects of an array, each named by its path.
template <class ReadOne>
void ForEachObject(JsonValue array, const std::string& path, ReadOne read_one) {
  for (std::size_t i = 0; i < array.Size(); ++i) {
    std::string element = Element(path, i);
    const JsonValue value = Expect(
        array[i], [&] { return element; }, &JsonValue::IsObject, "объектом");
    read_one(Object(value, std::move(element)));
  }
}

// A route of one's own (format 1.4): the surface, the allowance kind, the size, the blank and its
// components of ρ₀, the steps, the rounding and the separator. Its numbers are texts as typed,
// read by the calculation, which refuses a bad one naming its row and field.
own_route::Input ReadOwnRoute(const Object& doc) {
  own_route::Input in;
  in.part.refined.surface = static_cast<route::Surface>(doc.Named(key::kSurface, kSurfaceWords));
  in.part.allowance_kind = doc.Index(key::kAllowance, kRadio, route::kAllowanceKinds.size());
  in.part.size = doc.Text(key::kSize);
  const Object blank = doc.Nested(key::kBlank);
  in.blank.name = blank.Text(key::kName);
  in.blank.rz = blank.Text(key::kRz);
  in.blank.h = blank.Text(key::kH);
  in.blank.deviation = blank.Text(key::kDeviation);
  in.blank.tolerance = blank.Text(key::kTolerance);
  in.blank.accepted = blank.Text(key::kAccepted);
  ForEachObject(
      doc.Array(key::kBlankDeviation), std::string(key::kBlankDeviation),
      [&](const Object& component) {
        in.blank.components.push_back({component.Text(key::kName), component.Text(key::kValue)});
      });
  const JsonValue steps = doc.Array(key::kSteps);
  if (steps.Size() > route::kMaxSteps) {
    Refuse(refusal::TooManySteps(key::kSteps, steps.Size(), route::kMaxSteps));
  }
  ForEachObject(steps, std::string(key::kSteps), [&](const Object& step) {
    in.steps.push_back({step.Text(key::kName), step.Text(key::kRz), step.Text(key::kH),
                        step.Text(key::kTolerance), step.Text(key::kSetupError),
                        step.Text(key::kDeviation), step.Text(key::kRefinement),
                        step.Text(key::kAccepted)});
  });
  const JsonValue rounding = doc.Get(key::kRounding);
  if (rounding.IsString() && rounding.String() == kRoundingByToleranceWord) {
    in.rounding = own_route::kRoundingByTolerance;
  } else if (rounding.IsInteger() && Object::InRange(rounding, 0, own_route::kMostDecimals)) {
    in.rounding = static_cast<int>(rounding.Integer());
  } else {
    Refuse(refusal::BadRounding(key::kRounding, own_route::kMostDecimals));
  }
  ReadSeparator(doc, in.part);
  return in;
}

// The index a key of "refined.steps" spells: decimal digits without a leading zero, below
// `list_size`; -1 when it spells none.
int StepKey(std::string_view key, std::size_t list_size) {
  if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return -1;
  if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  std::size_t index = 0;
  std::from_chars(key.data(), key.data() + key.size(), index);
  return index < list_size ? static_cast<int>(index) : -1;
}

// The refined method's inputs, when the document has them (format 1.1): its switch, the surface
// (a rolled bar's only a shaft) and the texts of the steps of the list in use, ticked or not.
void ReadRefined(const Object& doc, std::size_t list_size, bool has_hole,
                 const route::NumberFormat& format, route::Refined& refined) {
  if (!doc.Has(key::kRefined)) return;
  const Object object = doc.Nested(key::kRefined);
  refined.on = object.Flag(key::kOn);
  refined.surface = static_cast<route::Surface>(object.Named(key::kSurface, kSurfaceWords));
  if (!has_hole && refined.surface == route::Surface::kHole) {
    Refuse(refusal::RolledHole(Path(key::kRefined, key::kSurface)));
  }
  const std::string steps_path = Path(key::kRefined, key::kSteps);
  const JsonValue steps = Expect(
      object.Get(key::kSteps), [&] { return steps_path; }, &JsonValue::IsObject, "объектом");
  // By the keys' byte order, as a std::map lists them, so the first step refused does not
  // depend on the order the keys are written in.
  for (const JsonValue value : steps.Members()) {
    const std::string_view name = value.Key();
    const int index = StepKey(name, list_size);
    if (index < 0) Refuse(refusal::StepKeyNotIndex(steps_path, name, list_size));
    const std::string step_path = Path(steps_path, name);
    const Object step(Expect(
                          value, [&] { return step_path; }, &JsonValue::IsObject, "объектом"),
                      step_path);
    route::StepRefinement& texts = refined.steps[index];
    texts = {step.Text(key::kSetupError), step.Text(key::kRefinement)};
    // A negative number is refused; a text that is no number stops the calculation, as in the
    // window.
    const auto refuse_negative = [&](std::string_view key, const std::string& text) {
      if (route::IsNegativeNumber(text, format)) {
        Refuse(refusal::NegativeStepText(Path(step_path, key), text));
      }
    };
    refuse_negative(key::kSetupError, texts.setup_error);
    refuse_negative(key::kRefinement, texts.refinement);
  }
}

// Whatever the writer writes opens: a route at the most steps has far fewer JSON values than the
// reader takes.
static_assert(kMostRouteValues <= kMaxJsonValues);

// `refined_only`: a route of one's own, always calculated by the refined method and with at least
// one step.
ShownResult ReadResult(const Object& result, std::size_t longest_list, bool refined_only) {
  ShownResult shown;
  const std::string rows_path = Path(key::kResult, key::kRows);
  const JsonValue rows = result.Array(key::kRows);
  // The header row, the stock row and one row for each step ticked.
  const std::size_t fewest = refined_only ? 3 : 2;
  const std::size_t most = 2 + longest_list;
  if (rows.Size() < fewest || rows.Size() > most) {
    Refuse(refusal::RowCount(rows_path, rows.Size(), fewest, most));
  }
  shown.rows.resize(rows.Size());
  for (std::size_t r = 0; r < rows.Size(); ++r) {
    const std::string row_path = Element(rows_path, r);
    const JsonValue row = Expect(
        rows[r], [&] { return row_path; }, &JsonValue::IsArray, "массивом");
    // The first row tells the method the result was calculated by; every row is as wide.
    if (r == 0) {
      const std::size_t short_width = route::ShownColumns(false).size();
      const std::size_t refined_width = route::ShownColumns(true).size();
      if (refined_only && row.Size() != refined_width) {
        Refuse(refusal::RowWidth(row_path, row.Size(), refined_width));
      }
      if (row.Size() != short_width && row.Size() != refined_width) {
        Refuse(refusal::RowWidthUnknown(row_path, row.Size()));
      }
      shown.refined = row.Size() == refined_width;
    }
    const std::span<const int> columns = route::ShownColumns(shown.refined);
    if (row.Size() != columns.size()) {
      Refuse(refusal::RowWidth(row_path, row.Size(), columns.size()));
    }
    for (std::size_t c = 0; c < row.Size(); ++c) {
      shown.rows[r][static_cast<std::size_t>(columns[c])] =
          Object::TextOf(row[c], [&] { return Element(row_path, c); });
    }
  }
  const Object totals = result.Nested(key::kTotals);
  shown.totals.max_allowance = totals.Text(key::kMax);
  shown.totals.min_allowance = totals.Text(key::kMin);
  shown.not_made = result.Flag(key::kNotMade);
  return shown;
}

}  // namespace

Document Read(std::string_view text, ResultPart result_part) {
  // One table per thread, reused from document to document: a batch's threads each read their
  // lines with no allocation for the JSON once it has grown to fit them.
  FlatJson& json = route::PerThread<FlatJson>();
  // Emptied once read, so that a long document read once gives its room back at once rather than
  // when the thread reads its next one.
  struct Emptied {
    FlatJson& json;
    ~Emptied() { json.Clear(); }
  } emptied{json};
  ParseBounded(text, json);
  const JsonValue root = json.Root();
  if (!root.IsObject()) Refuse(refusal::NotAnObject(Found(root)));
  const Object doc(root, "");
  ReadFormat(doc);

  Document document;
  const int kind = doc.Named(key::kKind, kKindWords);
  switch (kind) {
    case 0:
      document.input = ReadRolled(doc);
      break;
    case 1:
      document.input = ReadForging(doc);
      break;
    case 2:
      document.input = ReadCasting(doc);
      break;
    default:
      document.input = ReadOwnRoute(doc);
      break;
  }
  const bool own_route = std::holds_alternative<own_route::Input>(document.input);
  if (!own_route) {
    route::PartInput& part = PartOf(document.input);
    ReadPart(doc, part);
    std::visit(Overloaded{
                   [&](const own_route::Input&) {},
                   [&](const auto& in) {
                     constexpr bool kRolled =
                         std::is_same_v<std::decay_t<decltype(in)>, rolled::Input>;
                     ReadRefined(doc, StepsInUse(in).size(), !kRolled, part.format, part.refined);
                   },
               },
               document.input);
  }

  if (result_part == ResultPart::kRead && doc.Has(key::kResult)) {
    document.result =
        ReadResult(doc.Nested(key::kResult), LongestStepList(document.input), own_route);
  }
  return document;
}

}  // namespace document
