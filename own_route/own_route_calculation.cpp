#include "own_route/own_route_calculation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "route/extended_precision.h"
#include "route/per_thread.h"
#include "route/tolerance.h"
#include "route/visible_text.h"

namespace own_route {
namespace {

using route::Extended;
using route::RouteSteps;
using route::TypedNumber;

constexpr int kFirstGrade = 5;
constexpr int kLastGrade = 17;
constexpr std::size_t kQuotedCharacters = 40;

// An optional field left empty (or blank) is 0; so is an accepted size calculated instead.
bool IsEmpty(std::string_view text) {
  for (const char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

std::string Quoted(std::string_view text) {
  return "«" + route::Visible(text, kQuotedCharacters) + "»";
}

// "Переход 2, поле «Rz, мкм»", "Заготовка, составляющая ρ₀ «ρ_см»", "Поле «Min диаметр вала,
// мм»", "Таблица «Заготовка и переходы»": the size by the label of its surface, as the window
// shows it.
std::string Where(Field field, int row, const Input& in, int component) {
  if (field == Field::kSize) {
    return "Поле «" +
           std::string(in.part.refined.surface == route::Surface::kHole ? kHoleSizeLabel
                                                                        : kShaftSizeLabel) +
           "»";
  }
  if (field == Field::kSteps) return "Таблица «" + std::string(kRowsCaption) + "»";
  if (row == kWholeRoute) return "Поле «" + std::string(FieldCaption(field)) + "»";
  std::string where = row == kBlank ? "Заготовка" : "Переход " + std::to_string(row);
  if (field == Field::kComponent) {
    const std::string& name = in.blank.components[static_cast<std::size_t>(component)].name;
    return where + ", составляющая ρ₀ " +
           (IsEmpty(name) ? std::to_string(component + 1) : Quoted(name));
  }
  return where + ", поле «" + std::string(FieldCaption(field)) + "»";
}

// Reads and checks the texts of one input, each refusal naming its row and field.
class Checker {
 public:
  explicit Checker(const Input& in) : in_(in), format_(in.part.format) {}

  [[noreturn]] void Refuse(Field field, int row, std::string_view what, int component = -1) const {
    throw Error(Where(field, row, in_, component) + ": " + std::string(what), field, row,
                component);
  }

  // A number, and whether its cell is the text typed; an empty text is refused when `required`,
  // 0 otherwise.
  TypedNumber Number(const std::string& text, Field field, int row, bool required,
                     int component = -1) const {
    if (IsEmpty(text)) {
      if (required) Refuse(field, row, "значение не задано.", component);
      return {};
    }
    try {
      return route::ParseTypedNumber(text, format_);
    } catch (const route::CalcError&) {
      Refuse(field, row, Quoted(text) + " — не число.", component);
    }
  }

  // Rz, h, ρ, ε, K_y and a component of ρ₀ are never below zero ("-0" is zero).
  void NotNegative(const std::string& text, Extended value, Field field, int row,
                   int component = -1) const {
    if (value < 0) {
      Refuse(field, row, "отрицательное значение " + Quoted(text) + " недопустимо.", component);
    }
  }

  TypedNumber Measure(const std::string& text, Field field, int row, bool required,
                      int component = -1) const {
    const TypedNumber number = Number(text, field, row, required, component);
    NotNegative(text, number.value, field, row, component);
    return number;
  }

  // A grade «ITn» of the table's rows; nullopt for a text of another form, a tolerance.
  std::optional<int> Grade(const std::string& text, int row) const {
    const std::optional<int> grade = GradeNumber(text);
    if (grade && (*grade < kFirstGrade || *grade > kLastGrade)) {
      Refuse(Field::kTolerance, row,
             "квалитета " + Quoted(text) + " нет в таблице допусков: в ней IT5…IT17.");
    }
    if (grade) return route::GradeRow(*grade);
    return std::nullopt;
  }

  // A tolerance in µm, above zero.
  TypedNumber Tolerance(const std::string& text, int row) const {
    const TypedNumber number = Number(text, Field::kTolerance, row, true);
    if (number.value <= 0) {
      Refuse(Field::kTolerance, row, "допуск " + Quoted(text) + " должен быть больше нуля.");
    }
    return number;
  }

  // A name heads its row in the table, the TSV and every file written: one line of UTF-8.
  void Name(const std::string& text, Field field, int row, int component = -1) const {
    if (route::IsUtf8Line(text)) return;
    if (!route::IsUtf8(text)) {
      Refuse(field, row, "название не в кодировке UTF-8.", component);
    }
    if (route::HoldsControlCharacter(text)) {
      Refuse(field, row, "в названии управляющий символ (табуляция или перевод строки).",
             component);
    }
  }

  // "IT7", "it 7": the grade's number; nullopt for a text of another form.
  static std::optional<int> GradeNumber(std::string_view text) {
    // A tolerance in µm begins with a digit: no grade, seen at once.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return std::nullopt;
    const auto trim = [](std::string_view t) {
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      return t;
    };
    text = trim(text);
    if (text.size() < 3 || (text[0] != 'I' && text[0] != 'i') || (text[1] != 'T' && text[1] != 't'))
      return std::nullopt;
    const std::string_view digits = trim(text.substr(2));
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    int number = 0;
    for (const char c : digits) number = number * 10 + (c - '0');
    return number;
  }

 private:
  const Input& in_;
  route::NumberFormat format_;
};

// The values the check has read, which the calculation writes: a row's, the blank's in row 0.
// Those written as cells keep whether the cell is the text typed.
struct Values {
  TypedNumber rz;
  TypedNumber h;
  TypedNumber deviation;  // typed (or, for the blank, from the components)
  TypedNumber setup_error;
  Extended refinement = 0;
  TypedNumber tolerance;             // typed
  std::optional<int> grade_row;      // a grade instead
  std::optional<Extended> accepted;  // typed
};

struct Checked {
  std::vector<Values> rows;  // the blank, then the steps
  std::vector<Extended> components;
  Extended size = 0;
};

void Check(const Input& in, Checked& checked) {
  const Checker check(in);
  if (IsEmpty(in.part.size)) check.Refuse(Field::kSize, kWholeRoute, "значение не задано.");
  const Extended size = check.Number(in.part.size, Field::kSize, kWholeRoute, true).value;
  if (in.rounding != kRoundingByTolerance && (in.rounding < 0 || in.rounding > kMostDecimals)) {
    check.Refuse(Field::kRounding, kWholeRoute,
                 "округляют по допуску или до 0…6 знаков после запятой, а задано " +
                     std::to_string(in.rounding) + ".");
  }
  const auto accepted = [&](const std::string& text, int row) -> std::optional<Extended> {
    if (IsEmpty(text)) return std::nullopt;
    return check.Number(text, Field::kAccepted, row, true).value;
  };

  const Blank& blank = in.blank;
  const std::size_t count = in.steps.size();
  // Each row's values are all written below: the rows kept from the calculation before are
  // written over rather than cleared first.
  checked.rows.resize(count + 1);
  Values& b = checked.rows[kBlank];
  b = Values{};
  check.Name(blank.name, Field::kName, kBlank);
  b.rz = check.Measure(blank.rz, Field::kRz, kBlank, true);
  b.h = check.Measure(blank.h, Field::kH, kBlank, true);
  if (!IsEmpty(blank.deviation) && !blank.components.empty()) {
    check.Refuse(Field::kDeviation, kBlank,
                 "ρ₀ задано и числом, и составляющими, а нужно что-то одно.");
  }
  b.deviation = check.Measure(blank.deviation, Field::kDeviation, kBlank, false);
  checked.components.clear();
  for (std::size_t c = 0; c < blank.components.size(); ++c) {
    const int component = static_cast<int>(c);
    check.Name(blank.components[c].name, Field::kComponent, kBlank, component);
    checked.components.push_back(
        check.Measure(blank.components[c].value, Field::kComponent, kBlank, true, component).value);
  }
  b.tolerance = check.Tolerance(blank.tolerance, kBlank);
  b.accepted = accepted(blank.accepted, kBlank);

  if (count == 0) {
    check.Refuse(Field::kSteps, kWholeRoute, "в маршруте нет ни одного перехода.");
  }
  for (std::size_t s = 0; s < count; ++s) {
    const Step& step = in.steps[s];
    const int row = static_cast<int>(s) + 1;
    Values& v = checked.rows[s + 1];
    check.Name(step.name, Field::kName, row);
    v.rz = check.Measure(step.rz, Field::kRz, row, true);
    v.h = check.Measure(step.h, Field::kH, row, true);
    v.grade_row = check.Grade(step.tolerance, row);
    v.tolerance = v.grade_row ? TypedNumber{} : check.Tolerance(step.tolerance, row);
    v.setup_error = check.Measure(step.setup_error, Field::kSetupError, row, false);
    const bool deviation_typed = !IsEmpty(step.deviation);
    if (deviation_typed && !IsEmpty(step.refinement)) {
      check.Refuse(Field::kRefinement, row, "заданы и ρ, и K_y, а нужно что-то одно.");
    }
    v.deviation = deviation_typed ? check.Measure(step.deviation, Field::kDeviation, row, false)
                                  : TypedNumber{};
    v.refinement = check.Measure(step.refinement, Field::kRefinement, row, false).value;
    const bool accepted_typed = !IsEmpty(step.accepted);
    if (accepted_typed && s + 1 == count) {
      check.Refuse(Field::kAccepted, row,
                   "у последнего перехода размер — размер детали, принятый размер не задают.");
    }
    v.accepted = accepted_typed ? accepted(step.accepted, row) : std::nullopt;
  }
  checked.size = size;
}

}  // namespace

void CheckInput(const Input& in) {
  const route::ExtendedPrecision precision;
  Check(in, route::PerThread<Checked>());
}

std::string_view RoundingName(int rounding) {
  if (rounding == kRoundingByTolerance) return kRoundingNames[0];
  if (rounding < 0 || rounding > kMostDecimals) return {};
  return kRoundingNames[static_cast<std::size_t>(rounding) + 1];
}

std::string_view FieldCaption(Field field) {
  switch (field) {
    case Field::kSize:
      return kSizeLabel;
    case Field::kRounding:
      return kRoundingCaption;
    case Field::kSteps:
      return kRowsCaption;
    case Field::kName:
      return kNameCaption;
    case Field::kRz:
      return kRzCaption;
    case Field::kH:
      return kHCaption;
    case Field::kDeviation:
      return kDeviationCaption;
    case Field::kComponent:
      return kComponentsCaption;
    case Field::kTolerance:
      return kToleranceCaption;
    case Field::kSetupError:
      return route::kSetupErrorCaption;
    case Field::kRefinement:
      return route::kRefinementCaption;
    case Field::kAccepted:
      return kAcceptedCaption;
  }
  return {};
}

int ToleranceDecimals(std::string_view text, char separator) {
  // One pass: the first separator, and whether an exponent follows anywhere.
  std::size_t point = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 'E' || c == 'e') return kMostDecimals;
    if (c == separator && point == std::string_view::npos) point = i;
  }
  if (point != std::string_view::npos) {
    const std::size_t after = text.size() - point - 1;
    return static_cast<int>(std::min<std::size_t>(after + 3, kMostDecimals));
  }
  int zeros = 0;
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '0' && zeros < 3; --i) ++zeros;
  return 3 - zeros;
}

bool AcceptedTyped(const Input& in, int row) {
  if (row == route::kStockRow) return !IsEmpty(in.blank.accepted);
  const auto step = static_cast<std::size_t>(row - route::kFirstStepRow);
  return row > route::kStockRow && step < in.steps.size() && !IsEmpty(in.steps[step].accepted);
}

namespace {

// The digit a calculated size is rounded to: the fixed one, or that of the row's Td cell.
int RoundingDigit(const Input& in, std::string_view tolerance_cell) {
  if (in.rounding != kRoundingByTolerance) return -in.rounding;
  return -ToleranceDecimals(tolerance_cell, in.part.format.decimal_separator);
}

}  // namespace

RowRounding RoundingOf(const Input& in, int row, std::string_view tolerance_cell) {
  if (AcceptedTyped(in, row)) return {RoundingReason::kTyped, 0};
  return {in.rounding != kRoundingByTolerance ? RoundingReason::kFixed : RoundingReason::kTolerance,
          RoundingDigit(in, tolerance_cell)};
}

route::Result Calculate(const Input& in, route::RouteTable& table) {
  const route::ExtendedPrecision precision;
  // Kept from one calculation to the next on the thread: a batch or a sweep reads its values
  // into the same buffers.
  Checked& checked = route::PerThread<Checked>();
  Check(in, checked);
  // The standard tolerance's size range, as every kind finds it: a size beyond the double range
  // is the engine's overflow, as in every kind.
  const int size_range = route::SizeRangeIndex(route::ToDouble(checked.size));
  const int allowance_kind = in.part.allowance_kind;
  route::Refined refined;
  refined.on = true;
  refined.surface = in.part.refined.surface;
  RouteSteps steps(table, in.part.format, refined, refined.surface);
  steps.ClearStepRows();
  steps.WriteTitles(in.blank.name, allowance_kind);

  using route::kStockRow;
  const Values& blank = checked.rows[kBlank];
  const Blank& typed = in.blank;
  steps.WriteTypedNumber(route::kRz, kStockRow, typed.rz, blank.rz);
  steps.WriteTypedNumber(route::kH, kStockRow, typed.h, blank.h);
  if (checked.components.empty()) {
    steps.WriteTypedNumber(route::kDeviation, kStockRow, typed.deviation, blank.deviation);
  } else {
    Extended squares = 0;
    for (const Extended value : checked.components) {
      squares = route::Checked(squares + route::Checked(value * value));
    }
    steps.WriteNumber(route::kDeviation, kStockRow, route::Checked(std::sqrt(squares)));
  }
  steps.WriteText(route::kSetupError, kStockRow, "---");
  steps.WriteTypedNumber(route::kTolerance, kStockRow, typed.tolerance, blank.tolerance);

  const int count = static_cast<int>(in.steps.size());
  steps.TakeStepRows(count);
  // The blank's deviation, read once from its cell as the kinds read it.
  std::optional<Extended> blank_deviation;
  for (int s = 1; s <= count; ++s) {
    const Values& v = checked.rows[static_cast<std::size_t>(s)];
    const Step& step = in.steps[static_cast<std::size_t>(s - 1)];
    const int row = kStockRow + s;
    steps.WriteText(route::kName, row, step.name);
    steps.WriteTypedNumber(route::kRz, row, step.rz, v.rz);
    steps.WriteTypedNumber(route::kH, row, step.h, v.h);
    steps.WriteTypedNumber(route::kSetupError, row, step.setup_error, v.setup_error);
    if (v.refinement == 0) {
      steps.WriteTypedNumber(route::kDeviation, row, step.deviation, v.deviation);
    } else {
      if (!blank_deviation) blank_deviation = steps.Read(route::kDeviation, kStockRow);
      steps.WriteNumber(route::kDeviation, row, route::Checked(v.refinement * *blank_deviation));
    }
    if (v.grade_row) {
      steps.WriteNumber(route::kTolerance, row, route::StandardTolerance(*v.grade_row, size_range));
    } else {
      steps.WriteTypedNumber(route::kTolerance, row, step.tolerance, v.tolerance);
    }
  }
  steps.WriteFinalSize(in.part.size);
  // The final row's Td is the last step's as typed, as every kind's is the part's; a grade gives
  // its tolerance's text, written above.
  if (!checked.rows.back().grade_row) steps.WriteFinalTolerance(in.steps.back().tolerance);

  steps.BackwardPass(allowance_kind);
  const int final_row = kStockRow + count;
  for (int row = final_row - 1; row >= kStockRow; --row) {
    const Values& v = checked.rows[static_cast<std::size_t>(row - kStockRow)];
    if (v.accepted) {
      steps.WriteNumber(route::kAcceptedSize, row, *v.accepted);
    } else {
      steps.RoundAcceptedSize(row, RoundingDigit(in, table.Cell(route::kTolerance, row)));
    }
  }
  steps.WriteMaximumSizes();
  steps.WriteLimitAllowances();
  return {steps.SumTotals(), final_row};
}

}  // namespace own_route
