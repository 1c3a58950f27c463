#include "document/findings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

#include "route/extended_precision.h"
#include "route/overloaded.h"
#include "route/route_steps.h"
#include "route/tolerance.h"
#include "route/visible_text.h"

namespace document {
namespace {

using route::Column;
using route::Extended;
using route::Overloaded;

// The last ticked item of the step list the calculation used: the one in the final row.
std::optional<route::StepItem> LastTickedItem(std::span<const route::StepItem> items,
                                              const std::vector<bool>& ticks) {
  std::optional<route::StepItem> last;
  for (std::size_t i = 0; i < items.size() && i < ticks.size(); ++i) {
    if (ticks[i]) last = items[i];
  }
  return last;
}

std::optional<route::StepItem> LastStep(const KindInput& input) {
  return std::visit(
      Overloaded{
          [](const rolled::Input& in) { return LastTickedItem(rolled::kSteps, in.steps); },
          [](const forging::Input& in) {
            const bool free = in.forging == forging::Forging::kFree;
            return LastTickedItem(forging::StepsInUse(in.forging),
                                  free ? in.free_steps : in.die_steps);
          },
          [](const casting::Input& in) -> std::optional<route::StepItem> {
            if (in.method < 0 || static_cast<std::size_t>(in.method) >= casting::kMethods.size())
              return std::nullopt;
            if (in.method == casting::kSandMoulds &&
                (in.accuracy_class < 0 ||
                 static_cast<std::size_t>(in.accuracy_class) >= casting::kClasses.size()))
              return std::nullopt;
            const std::size_t list = casting::StepListIndex(in.method, in.accuracy_class);
            return LastTickedItem(casting::kStepLists[list], in.steps[list]);
          },
          // The last step's own Td is the part's tolerance: there is no other to compare.
          [](const own_route::Input&) -> std::optional<route::StepItem> { return std::nullopt; },
      },
      input);
}

const route::PartInput& Part(const KindInput& input) {
  return std::visit([](const auto& in) -> const route::PartInput& { return in.part; }, input);
}

// Appends the pieces to `text`, allocating once at most: a sentence of a dozen pieces joined by
// + makes a string for each.
void Append(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t size = text.size();
  for (const std::string_view piece : pieces) size += piece.size();
  text.reserve(size);
  for (const std::string_view piece : pieces) text += piece;
}

// The unit of the 15th significant digit of a value: the last digit a size is written with.
Extended SizeDigitUnit(Extended value) {
  const Extended magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(magnitude)) return 0;
  return std::pow(10.0L, std::floor(std::log10(magnitude)) - 14);
}

// The unit of the last digit a number text shows: "30,5" 0.1, "2200" 1, "1,5E-5" 0.000001.
Extended LastDigitUnit(std::string_view text, char separator) {
  int exponent = 0;
  const std::size_t e = text.find_first_of("Ee");
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    text = text.substr(0, e);
  }
  const std::size_t point = text.find(separator);
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
  return std::pow(10.0L, exponent - decimals);
}

// The two sides of the sums check as values: Σ(max) − Σ(min) from the totals' texts and
// Td₀ − Tdₙ from the tolerances of the stock row and the final row, which `tolerance(row)` gives.
// Throws CalcError on a text that is no number.
struct SumsSides {
  Extended left;
  Extended right;
};
template <class Tolerance>
SumsSides SidesOf(const route::Totals& totals, int last, const route::NumberFormat& format,
                  Tolerance tolerance) {
  const Extended left = route::Checked(route::ParseNumber(totals.max_allowance, format) -
                                       route::ParseNumber(totals.min_allowance, format));
  const Extended right = route::Checked(tolerance(route::kStockRow) - tolerance(last));
  return {left, right};
}

// The check of `rows` whose sides are worked out.
SumsCheck CheckSidesOf(const SumsSides& sides, Rows rows, const route::NumberFormat& format);
SumsCheck CheckSumsOf(Rows rows, const route::Totals& totals, const route::NumberFormat& format);

// Two sizes in mm whose difference, times 1000, is a limit allowance in µm.
struct SizePair {
  Extended above;
  Extended here;
};

// Whether `value`, a sum of the differences of `pairs` in µm, lies below zero by more than their
// binary noise: for each pair, the unit of the 15th significant digit of its larger size.
bool BelowNoise(Extended value, std::initializer_list<SizePair> pairs) {
  if (value >= 0) return false;
  // A unit is at most 1e-14 of its size, so a value well below 1e-11 of the sizes (µm per mm) is
  // beyond the noise without taking a logarithm.
  Extended bound = 0;
  for (const SizePair& pair : pairs) {
    bound += 2e-11L * std::max(std::fabs(pair.above), std::fabs(pair.here));
  }
  if (value < -bound) return true;
  Extended noise = 0;
  for (const SizePair& pair : pairs) {
    noise += 1000 * std::max(SizeDigitUnit(pair.above), SizeDigitUnit(pair.here));
  }
  return value < -noise;
}

// A finding quotes the texts of a result's cells, which a document edited by hand may give control
// characters or bytes that are no UTF-8: such a sentence shows them as escapes, so that it stays
// one line of UTF-8 in the window, the note and on standard error.
void ShowOnOneLine(std::string& text) {
  if (route::HoldsControlCharacter(text) || !route::IsUtf8(text)) text = route::Visible(text);
}

// Whether the accepted minimum allowance of step row `row` lies below its calculated minimum
// allowance by more than the noise of the accepted sizes it is the difference of, and not below
// zero (a negative allowance, told as such). `value(column, row)` gives a cell's number.
template <class Value>
bool BelowMinimum(const Value& value, int row) {
  const Extended accepted = value(Column::kMinLimitAllowance, row);
  const SizePair sizes{value(Column::kAcceptedSize, row - 1), value(Column::kAcceptedSize, row)};
  if (BelowNoise(accepted, {sizes})) return false;
  return BelowNoise(route::Checked(accepted - value(Column::kMinAllowance, row)), {sizes});
}

// A column's title without its unit: "2z(min)".
std::string_view TitleOf(Rows rows, int column) {
  const std::string_view title = rows[route::kHeaderRow][static_cast<std::size_t>(column)];
  return title.substr(0, title.find(','));
}

// The sentence of AllowanceBelowMinimum after the step's name.
void AppendBelowMinimum(std::string& text, Rows rows, int row, std::string_view why) {
  const auto& cells = rows[static_cast<std::size_t>(row)];
  const std::string_view title = TitleOf(rows, Column::kMinLimitAllowance);
  Append(text, {"принятый ", title, " = ", cells[Column::kMinLimitAllowance],
                " мкм меньше расчётного ", TitleOf(rows, Column::kMinAllowance), " = ",
                cells[Column::kMinAllowance], " мкм: ", why, "."});
}

// "«Шлиф. тонк. IT 5»: ", the step named by its row text, its runs of blanks collapsed.
void AppendAboutRow(std::string& text, Rows rows, int row) {
  text += "«";
  route::AppendCollapsed(text, rows[static_cast<std::size_t>(row)][Column::kName]);
  text += "»: ";
}

// The causes of a row's accepted minimum allowance below its calculated one: each accepted size
// is its calculated size rounded, and this row's rounding took more toward more material than
// the row above's.
constexpr std::string_view kRoundedToNearest =
    "принятые размеры округлены до ближайшего значения; уточнённый расчёт округляет их к большему "
    "металлу";
constexpr std::string_view kRoundedTowardMaterial =
    "размер этого перехода округлён к большему металлу на большую величину, чем размер "
    "предыдущего";
// A route of one's own whose step's accepted size was taken by the engineer on the side of more
// material from the calculated one.
constexpr std::string_view kTakenTowardThePart =
    "принятый размер этого перехода задан технологом с запасом металла, который уменьшает его "
    "припуск";

// The size ranges a blank's accepted size can be held against: the items and their upper bounds
// in mm (0: none), the one chosen, and whether the chosen range has a lower bound to hold too
// (the rolled bar's diameter) or only its upper bound (the largest size of a casting or a free
// forging, which this size cannot exceed). The stock row's Rz and h the chosen inputs give tell a
// result calculated from them from one kept under inputs changed since.
struct ChosenRange {
  std::span<const std::string_view> items;
  std::span<const int> bounds;
  std::size_t chosen = 0;
  bool both_bounds = false;
  std::string_view what;  // "диапазона диаметров проката"
  std::string_view largest;  // "наибольший размер отливки", with the upper bound only
  double rz = 0;
  double h = 0;
};

bool Inside(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The chosen range of the largest size of a casting or a free forging, named by `what` and
// `largest`, with the stock row's Rz and h the choices give.
ChosenRange LargestSizeRange(std::span<const std::string_view> items, std::span<const int> bounds,
                             int chosen, std::string_view what, std::string_view largest, double rz,
                             double h) {
  return {items, bounds, static_cast<std::size_t>(chosen), false, what, largest, rz, h};
}

std::optional<ChosenRange> RangeOf(const KindInput& input) {
  return std::visit(
      Overloaded{
          [](const rolled::Input& in) -> std::optional<ChosenRange> {
            const bool sectional = in.rolling == rolled::Rolling::kSectional;
            const int accuracy = sectional ? in.sectional_accuracy : in.cross_helical_accuracy;
            const int range = sectional ? in.sectional_diameter : in.cross_helical_diameter;
            const std::span<const std::string_view> items =
                sectional ? std::span<const std::string_view>(rolled::kSectionalDiameters)
                          : std::span<const std::string_view>(rolled::kCrossHelicalDiameters);
            const std::size_t accuracies = sectional ? rolled::kSectionalAccuracies.size()
                                                     : rolled::kCrossHelicalAccuracies.size();
            if (!Inside(accuracy, accuracies) || !Inside(range, items.size())) return std::nullopt;
            const rolled::Blank blank = rolled::LookUpBlank(in.rolling, accuracy, range);
            return ChosenRange{items,
                               sectional
                                   ? std::span<const int>(rolled::kSectionalDiameterBounds)
                                   : std::span<const int>(rolled::kCrossHelicalDiameterBounds),
                               static_cast<std::size_t>(range),
                               true,
                               "диапазона диаметров проката",
                               {},
                               blank.rz,
                               blank.h};
          },
          [](const forging::Input& in) -> std::optional<ChosenRange> {
            if (in.forging != forging::Forging::kFree ||
                !Inside(in.method, forging::kMethods.size()) ||
                !Inside(in.size_class, forging::kSizeClasses.size())) {
              return std::nullopt;
            }
            const forging::Surface surface = forging::FreeForgingSurface(in.method, in.size_class);
            return LargestSizeRange(forging::kSizeClasses, forging::kSizeClassBounds, in.size_class,
                                    "диапазона наибольшего размера поковки",
                                    "наибольший размер поковки", surface.rz, surface.h);
          },
          [](const casting::Input& in) -> std::optional<ChosenRange> {
            if (in.method != casting::kSandMoulds ||
                !Inside(in.accuracy_class, casting::kClasses.size()) ||
                !Inside(in.casting_range, casting::kCastingRanges.size())) {
              return std::nullopt;
            }
            const casting::Surface surface = casting::CastingSurface(
                in.material, in.method, in.casting_range, in.accuracy_class);
            return LargestSizeRange(casting::kCastingRanges, casting::kCastingRangeBounds,
                                    in.casting_range, "диапазона наибольшего размера отливки",
                                    "наибольший размер отливки", surface.rz, surface.h);
          },
          // The engineer's blank has no range chosen from a list.
          [](const own_route::Input&) -> std::optional<ChosenRange> { return std::nullopt; },
      },
      input);
}

class Finder {
 public:
  // `table`, when given, holds `rows` and the numbers of their cells.
  // The findings go into `slots` from the first on, each text written into the buffer the slot
  // already has.
  Finder(const KindInput& input, Rows rows, const route::Totals& totals,
         std::vector<Finding>& slots, const route::RouteTable* table = nullptr)
      : input_(input),
        table_(table),
        rows_(rows),
        totals_(totals),
        format_(Part(input).format),
        last_(static_cast<int>(rows.size()) - 1),
        slots_(slots) {}

  // How many findings there are, in the first slots.
  std::size_t Run() {
    if (rows_.size() < 2) return 0;
    Guarded([&] { Accuracy(); });
    Guarded([&] { RangeMismatch(); });
    for (int row = route::kFirstStepRow; row <= last_; ++row) {
      bool max_negative = false;
      Guarded([&] { max_negative = NegativeAllowance(row, Column::kMaxLimitAllowance); });
      Guarded([&] { NegativeAllowance(row, Column::kMinLimitAllowance); });
      // A negative maximum below the minimum is told once, as negative, with the same cause.
      if (!max_negative) Guarded([&] { InvertedAllowances(row); });
      Guarded([&] { BelowMinimumFinding(row); });
    }
    for (int row = route::kStockRow; row <= last_; ++row) Guarded([&] { SizesAboveZero(row); });
    Guarded([&] { SumsCheckFinding(); });
    return count_;
  }

 private:
  // Sides equal as values print the same, as most routes' do: no texts are made for them. A text
  // that is no number leaves the check out.
  void SumsCheckFinding() {
    const SumsSides sides =
        SidesOf(totals_, last_, format_, [&](int row) { return Value(Column::kTolerance, row); });
    if (sides.left == sides.right) return;
    const SumsCheck check = CheckSidesOf(sides, rows_, format_);
    if (check.differs_beyond_printed_digit) {
      const std::string_view z = Symbol();
      std::string& text = Start();
      Append(
          text,
          {"Σ", z, "(max) − Σ", z, "(min) = ", totals_.max_allowance, " − ", totals_.min_allowance,
           " = ", check.left_value, " мкм не равно разности допусков заготовки и детали ",
           Cell(Column::kTolerance, route::kStockRow), " − ", Cell(Column::kTolerance, last_),
           " = ", check.right_value, " мкм: стороны расходятся на ", check.difference,
           " мкм, больше последней записанной цифры допусков."});
      Add(FindingKind::kSumsCheck, route::kHeaderRow);
    }
  }

  const std::string& Cell(int column, int row) const {
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  Extended Value(int column, int row) const {
    if (table_ != nullptr) return table_->Number(column, row, format_);
    return route::ParseNumber(Cell(column, row), format_);
  }
  SizePair Sizes(int column, int row) const { return {Value(column, row - 1), Value(column, row)}; }
  // The symbol of the allowances, "2z" or "z", as the table's titles say.
  std::string_view Symbol() const {
    return Cell(Column::kMinAllowance, route::kHeaderRow).starts_with("2z") ? "2z" : "z";
  }
  // A column's title without its unit: "2z(max)".
  std::string_view Title(int column) const { return TitleOf(rows_, column); }
  // A finding about a row begins with the step named by its row text, "«Шлиф. тонк. IT 5»: ".
  std::string& StartAboutRow(int row) {
    std::string& text = Start();
    AppendAboutRow(text, rows_, row);
    return text;
  }
  bool Hole() const { return Cell(Column::kCalculatedSize, route::kHeaderRow).starts_with("D"); }
  // The text of the next finding, empty; it counts once Add has named its kind and row.
  std::string& Start() {
    if (slots_.size() == count_) slots_.emplace_back();
    std::string& text = slots_[count_].text;
    text.clear();
    return text;
  }
  void Add(FindingKind kind, int row) {
    ShowOnOneLine(slots_[count_].text);
    slots_[count_].kind = kind;
    slots_[count_].row = row;
    ++count_;
  }

  // A finding that reads a cell that is no number is left out; the others still run.
  template <class Check>
  static void Guarded(Check check) {
    try {
      check();
    } catch (const route::CalcError&) {
    }
  }

  // The last step against the part's tolerance, and the first step that already reaches it.
  void Accuracy() {
    if (last_ < route::kFirstStepRow) return;
    const std::string& part_text = Cell(Column::kTolerance, last_);
    const Extended part = Value(Column::kTolerance, last_);
    const std::optional<route::StepItem> step = LastStep(input_);
    // The inputs name the step the final row shows (a result opened with inputs changed since
    // may not): its grade's value at the part's size is the tolerance the part's replaced.
    if (step && step->text == Cell(Column::kName, last_)) {
      const int range =
          route::SizeRangeIndex(route::ToDouble(Value(Column::kCalculatedSize, last_)));
      const double own = route::StandardTolerance(step->grade_row, range);
      if (own > part) {
        std::string& text = StartAboutRow(last_);
        Append(text, {"допуск последнего перехода ", route::FormatNumber(own, format_),
                      " мкм шире допуска детали ", part_text,
                      " мкм: маршрут не обеспечивает точность детали."});
        Add(FindingKind::kToleranceNotReached, last_);
      }
    }
    for (int row = route::kFirstStepRow; row < last_; ++row) {
      if (Value(Column::kTolerance, row) <= part) {
        std::string& text = StartAboutRow(row);
        Append(text, {"допуск перехода ", Cell(Column::kTolerance, row),
                      " мкм уже не шире допуска детали ", part_text,
                      " мкм: следующие за ним переходы служат только шероховатости поверхности."});
        Add(FindingKind::kAccuracyReachedEarly, row);
        return;
      }
    }
  }

  // Appends the row above, as the causes name it: the blank or the step before.
  void AppendAboveName(std::string& text, int row) const {
    text += row - 1 == route::kStockRow ? "заготовки «" : "предыдущего перехода «";
    route::AppendCollapsed(text, Cell(Column::kName, row - 1));
    text += "»";
  }

  // Whether the tolerance of the row is wider than the row above's: the maximum limit allowance
  // then falls below the minimum one by the difference.
  bool WiderTolerance(int row) const {
    return Value(Column::kTolerance, row) > Value(Column::kTolerance, row - 1);
  }
  // Appends that cause.
  void AppendWiderTolerance(std::string& text, int row) const {
    Append(text, {row == last_ ? "допуск детали " : "допуск перехода ",
                  Cell(Column::kTolerance, row), " мкм шире допуска "});
    AppendAboveName(text, row);
    Append(text, {" ", Cell(Column::kTolerance, row - 1), " мкм"});
  }

  // A limit allowance below zero by more than the noise of the sizes it is the difference of;
  // whether it was found.
  bool NegativeAllowance(int row, int column) {
    const int size_column =
        column == Column::kMaxLimitAllowance ? Column::kMaxSize : Column::kAcceptedSize;
    if (!BelowNoise(Value(column, row), {Sizes(size_column, row)})) return false;

    // Both causes are read before the sentence is written (the tolerances for either column): a
    // cell that is no number leaves out the finding whole.
    const bool wider = WiderTolerance(row) && column == Column::kMaxLimitAllowance;
    const bool out_of_order =
        BelowNoise(Value(Column::kMinLimitAllowance, row), {Sizes(Column::kAcceptedSize, row)});
    std::string& text = StartAboutRow(row);
    Append(text,
           {Title(column), " = ", Cell(column, row), " мкм — предельный припуск отрицателен"});
    if (wider) {
      text += ": ";
      AppendWiderTolerance(text, row);
    }
    if (out_of_order) {
      Append(text, {wider ? "; " : ": ", "принятые размеры идут не по порядку (",
                    Cell(Column::kAcceptedSize, row - 1), " мм у "});
      AppendAboveName(text, row);
      Append(text, {", ", Cell(Column::kAcceptedSize, row), " мм у этого перехода)"});
    }
    text += '.';
    Add(FindingKind::kNegativeAllowance, row);
    return true;
  }

  // The maximum limit allowance below the minimum one, by more than the noise of both.
  void InvertedAllowances(int row) {
    const Extended max = Value(Column::kMaxLimitAllowance, row);
    const Extended min = Value(Column::kMinLimitAllowance, row);
    if (max >= min) return;
    if (!BelowNoise(route::Checked(max - min),
                    {Sizes(Column::kMaxSize, row), Sizes(Column::kAcceptedSize, row)})) {
      return;
    }
    const bool wider = WiderTolerance(row);
    std::string& text = StartAboutRow(row);
    Append(text, {Title(Column::kMaxLimitAllowance), " = ", Cell(Column::kMaxLimitAllowance, row),
                  " мкм меньше ", Title(Column::kMinLimitAllowance), " = ",
                  Cell(Column::kMinLimitAllowance, row), " мкм"});
    if (wider) {
      text += ": ";
      AppendWiderTolerance(text, row);
    }
    text += '.';
    Add(FindingKind::kLimitAllowancesInverted, row);
  }

  // The accepted minimum allowance below the calculated one, with the cause of the method used.
  void BelowMinimumFinding(int row) {
    const auto* own = std::get_if<own_route::Input>(&input_);
    if (own != nullptr && TakenBelowCalculated(*own, row)) return;
    if (!BelowMinimum([&](int column, int r) { return Value(column, r); }, row)) return;
    std::string& text = StartAboutRow(row);
    AppendBelowMinimum(text, rows_, row,
                       own != nullptr && own_route::AcceptedTyped(*own, row) ? kTakenTowardThePart
                       : Part(input_).refined.on ? kRoundedTowardMaterial
                                                 : kRoundedToNearest);
    Add(FindingKind::kAllowanceBelowMinimum, row);
  }

  // A route of one's own: the size the engineer took for the row above step row `row` lies on
  // the side of less material from its calculated size (a shaft's below, a hole's above), and
  // the step has less than its minimum allowance (which a size taken so for the step itself too
  // may leave it); told about that row, with both sizes. Whether it was found.
  bool TakenBelowCalculated(const own_route::Input& own, int row) {
    const int above = row - 1;
    if (!own_route::AcceptedTyped(own, above)) return false;
    const Extended accepted = Value(Column::kAcceptedSize, above);
    const Extended calculated = Value(Column::kCalculatedSize, above);
    if (Hole() ? !(accepted > calculated) : !(accepted < calculated)) return false;
    const SizePair sizes{accepted, Value(Column::kAcceptedSize, row)};
    if (!BelowNoise(route::Checked(Value(Column::kMinLimitAllowance, row) -
                                   Value(Column::kMinAllowance, row)),
                    {sizes})) {
      return false;
    }
    std::string& text = StartAboutRow(above);
    Append(text, {"принятый размер ", Cell(Column::kAcceptedSize, above), " мм задан технологом и ",
                  Hole() ? "больше" : "меньше", " расчётного ",
                  Cell(Column::kCalculatedSize, above), " мм: у перехода «"});
    route::AppendCollapsed(text, Cell(Column::kName, row));
    Append(text, {"» припуск меньше минимального ", Title(Column::kMinAllowance), " = ",
                  Cell(Column::kMinAllowance, row), " мкм."});
    Add(FindingKind::kAllowanceBelowMinimum, above);
    return true;
  }

  // The blank's accepted size against the size range chosen for the blank.
  void RangeMismatch() {
    const std::optional<ChosenRange> range = RangeOf(input_);
    if (!range || Cell(Column::kRz, route::kStockRow) != route::FormatNumber(range->rz, format_) ||
        Cell(Column::kH, route::kStockRow) != route::FormatNumber(range->h, format_)) {
      return;
    }
    const std::size_t chosen = range->chosen;
    const Extended size = Value(Column::kAcceptedSize, route::kStockRow);
    const int upper = range->bounds[chosen];
    const int lower = range->both_bounds && chosen > 0 ? range->bounds[chosen - 1] : 0;
    const bool above = upper > 0 && size > upper;
    const bool below = range->both_bounds && chosen > 0 && size <= lower;
    if (!above && !below) return;
    std::string& text = StartAboutRow(route::kStockRow);
    Append(text,
           {"принятый размер заготовки ", Cell(Column::kAcceptedSize, route::kStockRow), " мм "});
    if (range->both_bounds) {
      Append(text, {"вне выбранного ", range->what, " «"});
      route::AppendCollapsed(text, range->items[chosen]);
      text += "»: выберите диапазон, в который он входит.";
    } else {
      Append(text, {"больше верхней границы ", std::to_string(upper), " мм выбранного ",
                    range->what, " «"});
      route::AppendCollapsed(text, range->items[chosen]);
      Append(text, {"»: ", range->largest, " не может быть меньше этого размера."});
    }
    Add(FindingKind::kRangeMismatch, route::kStockRow);
  }

  void SizesAboveZero(int row) {
    const bool calculated = Value(Column::kCalculatedSize, row) <= 0;
    const bool accepted = Value(Column::kAcceptedSize, row) <= 0;
    if (!calculated && !accepted) return;
    std::string& text = StartAboutRow(row);
    if (calculated) {
      Append(text, {"расчётный размер ", Cell(Column::kCalculatedSize, row), " мм"});
    }
    if (accepted) {
      Append(text, {calculated ? " и " : "", "принятый размер ", Cell(Column::kAcceptedSize, row),
                    " мм"});
    }
    Append(text, {" не больше нуля",
                  Hole() ? ": отверстия такого размера нет, его получают в сплошном материале."
                         : ": такого размера быть не может."});
    Add(FindingKind::kSizeNotPositive, row);
  }

  const KindInput& input_;
  const route::RouteTable* table_;
  Rows rows_;
  const route::Totals& totals_;
  route::NumberFormat format_;
  int last_;
  std::vector<Finding>& slots_;
  std::size_t count_ = 0;
};

}  // namespace

SumsCheck CheckSums(const ShownResult& result, const route::NumberFormat& format) {
  return CheckSumsOf(result.rows, result.totals, format);
}

namespace {

SumsCheck CheckSidesOf(const SumsSides& sides, Rows rows, const route::NumberFormat& format) {
  SumsCheck check;
  const auto& tolerance = [&](int row) -> const std::string& {
    return rows[static_cast<std::size_t>(row)][Column::kTolerance];
  };
  check.left_value = route::FormatNumber(sides.left, format);
  check.right_value = route::FormatNumber(sides.right, format);
  check.equal = check.left_value == check.right_value;
  if (!check.equal) {
    const Extended difference = std::fabs(sides.left - sides.right);
    check.difference = route::FormatNumber(difference, format);
    const int last = static_cast<int>(rows.size()) - 1;
    const Extended unit =
        std::min(LastDigitUnit(tolerance(route::kStockRow), format.decimal_separator),
                 LastDigitUnit(tolerance(last), format.decimal_separator));
    check.differs_beyond_printed_digit = difference >= unit / 2;
  }
  return check;
}

SumsCheck CheckSumsOf(Rows rows, const route::Totals& totals, const route::NumberFormat& format) {
  try {
    const SumsSides sides =
        SidesOf(totals, static_cast<int>(rows.size()) - 1, format, [&](int row) {
          return route::ParseNumber(rows[static_cast<std::size_t>(row)][Column::kTolerance],
                                    format);
        });
    return CheckSidesOf(sides, rows, format);
  } catch (const route::CalcError& e) {
    SumsCheck check;
    check.left_value = check.right_value = "?";
    check.difference = e.what();
    return check;
  }
}

}  // namespace

std::string_view FindingKindWord(FindingKind kind) {
  switch (kind) {
    case FindingKind::kToleranceNotReached:
      return "tolerance-not-reached";
    case FindingKind::kAccuracyReachedEarly:
      return "accuracy-reached-early";
    case FindingKind::kNegativeAllowance:
      return "negative-allowance";
    case FindingKind::kSizeNotPositive:
      return "size-not-positive";
    case FindingKind::kSumsCheck:
      return "sums-check";
    case FindingKind::kLimitAllowancesInverted:
      return "limit-allowances-inverted";
    case FindingKind::kAllowanceBelowMinimum:
      return "allowance-below-minimum";
    case FindingKind::kRangeMismatch:
      return "range-mismatch";
  }
  return {};
}

std::optional<Finding> AllowanceBelowMinimum(Rows rows, int row, const route::NumberFormat& format,
                                             std::string_view why) {
  if (row < route::kFirstStepRow || static_cast<std::size_t>(row) >= rows.size()) {
    return std::nullopt;
  }
  const auto value = [&](int column, int r) {
    return route::ParseNumber(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)],
                              format);
  };
  try {
    if (!BelowMinimum(value, row)) return std::nullopt;
  } catch (const route::CalcError&) {
    return std::nullopt;
  }
  Finding finding{FindingKind::kAllowanceBelowMinimum, row, {}};
  AppendAboutRow(finding.text, rows, row);
  AppendBelowMinimum(finding.text, rows, row, why);
  ShowOnOneLine(finding.text);
  return finding;
}

std::vector<Finding> RouteFindings(const KindInput& input, const ShownResult& result) {
  const route::ExtendedPrecision precision;
  std::vector<Finding> findings;
  findings.resize(Finder(input, result.rows, result.totals, findings).Run());
  return findings;
}

std::size_t RouteFindings(const KindInput& input, const route::RouteTable& table, int final_row,
                          const route::Totals& totals, std::vector<Finding>& slots) {
  const route::ExtendedPrecision precision;
  const Rows stored = table.Rows();
  const Rows rows = stored.first(std::min(static_cast<std::size_t>(final_row) + 1, stored.size()));
  return Finder(input, rows, totals, slots, &table).Run();
}

std::vector<std::string> Findings(const KindInput& input, const ShownResult& result) {
  std::vector<std::string> texts;
  for (Finding& finding : RouteFindings(input, result)) texts.push_back(std::move(finding.text));
  return texts;
}

}  // namespace document
