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

constexpr int kFirstGrade = 5;
constexpr int kLastGrade = 17;
constexpr std::size_t kQuotedCharacters = 40;

// An optional field left empty (or blank) is 0; so is an accepted size calculated instead.
bool IsEmpty(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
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

  // A number; an empty text is refused when `required`, 0 otherwise.
  Extended Number(const std::string& text, Field field, int row, bool required,
                  int component = -1) const {
    if (IsEmpty(text)) {
      if (required) Refuse(field, row, "значение не задано.", component);
      return 0;
    }
    try {
      return route::ParseNumber(text, format_);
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

  Extended Measure(const std::string& text, Field field, int row, bool required,
                   int component = -1) const {
    const Extended value = Number(text, field, row, required, component);
    NotNegative(text, value, field, row, component);
    return value;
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
  Extended Tolerance(const std::string& text, int row) const {
    const Extended value = Number(text, Field::kTolerance, row, true);
    if (value <= 0) {
      Refuse(Field::kTolerance, row, "допуск " + Quoted(text) + " должен быть больше нуля.");
    }
    return value;
  }

  // A name heads its row in the table, the TSV and every file written: one line of UTF-8.
  void Name(const std::string& text, Field field, int row, int component = -1) const {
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
struct Values {
  Extended rz = 0;
  Extended h = 0;
  Extended deviation = 0;  // typed (or, for the blank, from the components)
  Extended setup_error = 0;
  Extended refinement = 0;
  Extended tolerance = 0;            // typed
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
  const Extended size = check.Number(in.part.size, Field::kSize, kWholeRoute, true);
  if (in.rounding != kRoundingByTolerance && (in.rounding < 0 || in.rounding > kMostDecimals)) {
    check.Refuse(Field::kRounding, kWholeRoute,
                 "округляют по допуску или до 0…6 знаков после запятой, а задано " +
                     std::to_string(in.rounding) + ".");
  }
  const auto accepted = [&](const std::string& text, int row) -> std::optional<Extended> {
    if (IsEmpty(text)) return std::nullopt;
    return check.Number(text, Field::kAccepted, row, true);
  };

  const Blank& blank = in.blank;
  checked.rows.assign(in.steps.size() + 1, Values{});
  Values& b = checked.rows[kBlank];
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
        check.Measure(blank.components[c].value, Field::kComponent, kBlank, true, component));
  }
  b.tolerance = check.Tolerance(blank.tolerance, kBlank);
  b.accepted = accepted(blank.accepted, kBlank);

  if (in.steps.empty()) {
    check.Refuse(Field::kSteps, kWholeRoute, "в маршруте нет ни одного перехода.");
  }
  for (std::size_t s = 0; s < in.steps.size(); ++s) {
    const Step& step = in.steps[s];
    const int row = static_cast<int>(s) + 1;
    Values& v = checked.rows[s + 1];
    check.Name(step.name, Field::kName, row);
    v.rz = check.Measure(step.rz, Field::kRz, row, true);
    v.h = check.Measure(step.h, Field::kH, row, true);
    v.grade_row = check.Grade(step.tolerance, row);
    if (!v.grade_row) v.tolerance = check.Tolerance(step.tolerance, row);
    v.setup_error = check.Measure(step.setup_error, Field::kSetupError, row, false);
    if (!IsEmpty(step.deviation) && !IsEmpty(step.refinement)) {
      check.Refuse(Field::kRefinement, row, "заданы и ρ, и K_y, а нужно что-то одно.");
    }
    v.deviation = check.Measure(step.deviation, Field::kDeviation, row, false);
    v.refinement = check.Measure(step.refinement, Field::kRefinement, row, false);
    if (!IsEmpty(step.accepted) && s + 1 == in.steps.size()) {
      check.Refuse(Field::kAccepted, row,
                   "у последнего перехода размер — размер детали, принятый размер не задают.");
    }
    v.accepted = accepted(step.accepted, row);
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
  if (text.find_first_of("Ee") != std::string_view::npos) return kMostDecimals;
  const std::size_t point = text.find(separator);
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

RowRounding RoundingOf(const Input& in, int row, std::string_view tolerance_cell) {
  if (AcceptedTyped(in, row)) return {RoundingReason::kTyped, 0};
  if (in.rounding != kRoundingByTolerance) return {RoundingReason::kFixed, -in.rounding};
  return {RoundingReason::kTolerance,
          -ToleranceDecimals(tolerance_cell, in.part.format.decimal_separator)};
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
  steps.WriteNumber(route::kRz, kStockRow, blank.rz);
  steps.WriteNumber(route::kH, kStockRow, blank.h);
  if (checked.components.empty()) {
    steps.WriteNumber(route::kDeviation, kStockRow, blank.deviation);
  } else {
    Extended squares = 0;
    for (const Extended value : checked.components) {
      squares = route::Checked(squares + route::Checked(value * value));
    }
    steps.WriteNumber(route::kDeviation, kStockRow, route::Checked(std::sqrt(squares)));
  }
  steps.WriteText(route::kSetupError, kStockRow, "---");
  steps.WriteNumber(route::kTolerance, kStockRow, blank.tolerance);

  const int count = static_cast<int>(in.steps.size());
  steps.TakeStepRows(count);
  // The blank's deviation, read once from its cell as the kinds read it.
  std::optional<Extended> blank_deviation;
  for (int s = 1; s <= count; ++s) {
    const Values& v = checked.rows[static_cast<std::size_t>(s)];
    const int row = kStockRow + s;
    steps.WriteText(route::kName, row, in.steps[static_cast<std::size_t>(s - 1)].name);
    steps.WriteNumber(route::kRz, row, v.rz);
    steps.WriteNumber(route::kH, row, v.h);
    steps.WriteNumber(route::kSetupError, row, v.setup_error);
    if (v.refinement == 0) {
      steps.WriteNumber(route::kDeviation, row, v.deviation);
    } else {
      if (!blank_deviation) blank_deviation = steps.Read(route::kDeviation, kStockRow);
      steps.WriteNumber(route::kDeviation, row, route::Checked(v.refinement * *blank_deviation));
    }
    steps.WriteNumber(
        route::kTolerance, row,
        v.grade_row ? route::StandardTolerance(*v.grade_row, size_range) : v.tolerance);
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
      steps.RoundAcceptedSize(row, RoundingOf(in, row, table.Cell(route::kTolerance, row)).digit);
    }
  }
  steps.WriteMaximumSizes();
  steps.WriteLimitAllowances();
  return {steps.SumTotals(), final_row};
}

}  // namespace own_route
