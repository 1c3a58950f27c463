#include "route/route_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "route/decimal_form.h"
#include "route/tolerance.h"
#include "route/visible_text.h"

namespace route {
namespace {

constexpr Extended kMillimetresPerMicrometre = 0.001L;
constexpr Extended kMicrometresPerMillimetre = 1000.0L;
const std::string kNoValue = "---";

// Calls visit(row, item) for each ticked item, on the step rows from row 2 down, and returns the
// last row visited (the stock row when nothing is ticked).
template <class Visit>
int ForEachTickedRow(const CheckList& list, Visit visit) {
  int row = kFirstStepRow;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (list.IsTicked(i)) visit(row++, list.items[i]);
  }
  return row - 1;
}

}  // namespace

Extended RouteSteps::Read(int column, int row) const { return table_.Number(column, row, format_); }

void RouteSteps::ClearStepRows() {
  // A row the table has not stored reads as empty already.
  const int last = std::min(kLastClearedRow, table_.StoredRows() - 1);
  for (int row = kFirstStepRow; row <= last; ++row) {
    for (int column = 0; column < RouteTable::kColumns; ++column) table_.SetCell(column, row, {});
  }
}

void RouteSteps::WriteTitles(std::string_view kind_name, int allowance_kind) {
  WriteText(kName, kStockRow, kind_name);
  WriteText(kRz, kHeaderRow, "Rz, мкм");
  WriteText(kH, kHeaderRow, "h, мкм");
  WriteText(kDeviation, kHeaderRow, "Погр., мкм");
  WriteText(kCalculatedSize, kHeaderRow, "d(min),мм");
  WriteText(kTolerance, kHeaderRow, "Td, мкм");
  WriteText(kMaxSize, kHeaderRow, "d(max),мм");
  WriteText(kAcceptedSize, kHeaderRow, "d(min),мм");
  const bool two_sided = allowance_kind == 0;
  WriteText(kMinLimitAllowance, kHeaderRow, two_sided ? "2z(min),мкм" : "z(min),мкм");
  WriteText(kMinAllowance, kHeaderRow, two_sided ? "2z(min),мкм" : "z(min),мкм");
  WriteText(kMaxLimitAllowance, kHeaderRow, two_sided ? "2z(max),мкм" : "z(max),мкм");
  if (refined_ == nullptr) return;
  if (hole_) {
    // A hole is computed from its largest diameter; its limit size is the smallest.
    WriteText(kCalculatedSize, kHeaderRow, "D(max),мм");
    WriteText(kMaxSize, kHeaderRow, "D(min),мм");
    WriteText(kAcceptedSize, kHeaderRow, "D(max),мм");
  }
  WriteText(kSetupError, kHeaderRow, std::string(kSetupErrorCaption));
}

void RouteSteps::PlaceStepRows(const CheckList& list) { PlaceTickedRows(list, false); }

void RouteSteps::PlaceStepRowsWithTolerances(const CheckList& list) { PlaceTickedRows(list, true); }

void RouteSteps::PlaceTickedRows(const CheckList& list, bool with_tolerances) {
  final_row_ = ForEachTickedRow(list, [&](int row, const StepItem& item) {
    WriteText(kName, row, item.text);
    WriteNumber(kRz, row, item.rz);
    WriteNumber(kH, row, item.h);
    WriteNumber(kDeviation, row, 0);
    if (with_tolerances) WriteStepTolerance(row, item);
  });
}

void RouteSteps::WriteFinalSize(std::string_view size_text) {
  WriteText(kCalculatedSize, final_row_, size_text);
  WriteText(kAcceptedSize, final_row_, size_text);
}

int RouteSteps::FindSizeRange(std::string_view size_text) {
  size_range_ = SizeRangeIndex(ToDouble(ParseNumber(size_text, format_)));
  return size_range_;
}

void RouteSteps::WriteStepTolerances(const CheckList& list) {
  ForEachTickedRow(list, [&](int row, const StepItem& item) { WriteStepTolerance(row, item); });
}

void RouteSteps::WriteStepTolerance(int row, const StepItem& item) {
  WriteNumber(kTolerance, row, StandardTolerance(item.grade_row, size_range_));
}

void RouteSteps::WriteStockSurface(Extended rz, Extended h) {
  WriteNumber(kRz, kStockRow, rz);
  WriteNumber(kH, kStockRow, h);
}

void RouteSteps::WriteStockTolerance(int grade_row) {
  WriteNumber(kTolerance, kStockRow, StandardTolerance(grade_row, size_range_));
}

void RouteSteps::WriteFinalTolerance(std::string_view tolerance_text) {
  WriteText(kTolerance, final_row_, tolerance_text);
}

void RouteSteps::WriteRefinement(const CheckList& list) {
  if (refined_ == nullptr) return;
  static const StepRefinement kNotEntered;
  WriteText(kSetupError, kStockRow, kNoValue);
  // The stock row's deviation, read once: no step of this pass writes it.
  std::optional<Extended> stock_deviation;
  int row = kFirstStepRow;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (!list.IsTicked(i)) continue;
    const auto entered = refined_->steps.find(static_cast<int>(i));
    const StepRefinement& step = entered == refined_->steps.end() ? kNotEntered : entered->second;
    // Neither a setup error nor a share of the stock's deviation left can be below zero.
    const Extended setup_error = ParseNumber(step.setup_error, format_);
    if (setup_error < 0) {
      throw CalcError(
          NegativeRefinementMessage(list.items[i].text, kSetupErrorCaption, step.setup_error));
    }
    WriteNumber(kSetupError, row, setup_error);
    const Extended coefficient = ParseNumber(step.refinement, format_);
    if (coefficient < 0) {
      throw CalcError(
          NegativeRefinementMessage(list.items[i].text, kRefinementCaption, step.refinement));
    }
    if (coefficient == 0) {
      WriteNumber(kDeviation, row, 0);
    } else {
      if (!stock_deviation) stock_deviation = Read(kDeviation, kStockRow);
      WriteNumber(kDeviation, row, Checked(coefficient * *stock_deviation));
    }
    ++row;
  }
}

void RouteSteps::BackwardPass(int allowance_kind) {
  if (refined_ != nullptr) {
    for (int d = final_row_; d >= kFirstStepRow; --d) {
      const Extended rz = Read(kRz, d - 1);
      const Extended h = Read(kH, d - 1);
      const Extended surface = Checked(h + rz);
      const Extended deviation = Read(kDeviation, d - 1);
      const Extended setup_error = Read(kSetupError, d);
      const double allowance =
          allowance_kind == 0
              ? ToDouble(
                    Checked(2 * Checked(std::sqrt(Checked(Checked(deviation * deviation) +
                                                          Checked(setup_error * setup_error))) +
                                        surface)))
              : ToDouble(Checked(Checked(deviation + surface) + setup_error));
      WriteNumber(kMinAllowance, d, allowance);
      const Extended size = Read(kCalculatedSize, d);
      const Extended step = Checked(kMillimetresPerMicrometre * allowance);
      WriteNumber(kCalculatedSize, d - 1, Checked(hole_ ? size - step : size + step));
    }
    WriteText(kMinAllowance, kStockRow, kNoValue);
    return;
  }
  for (int d = final_row_; d >= kFirstStepRow; --d) {
    const Extended rz = Read(kRz, d - 1);
    const Extended h = Read(kH, d - 1);
    const Extended surface = Checked(h + rz);
    const Extended deviation = Read(kDeviation, d - 1);
    const double allowance =
        allowance_kind == 0
            ? ToDouble(Checked(2 * Checked(std::sqrt(Checked(deviation * deviation)) + surface)))
            : ToDouble(Checked(deviation + surface));
    WriteNumber(kMinAllowance, d, allowance);
    const Extended size = Read(kCalculatedSize, d);
    WriteNumber(kCalculatedSize, d - 1,
                Checked(size + Checked(kMillimetresPerMicrometre * allowance)));
  }
  WriteText(kMinAllowance, kStockRow, kNoValue);
}

void RouteSteps::WriteAcceptedSizes(int digit) {
  if (refined_ != nullptr) {
    RoundTowardMoreMaterial(digit);
    return;
  }
  for (int r = final_row_ - 1; r >= kStockRow; --r) {
    WriteNumber(kAcceptedSize, r, RoundToDigit(ToDouble(Read(kCalculatedSize, r)), digit));
  }
}

void RouteSteps::RoundTowardMoreMaterial(int digit) {
  for (int r = final_row_ - 1; r >= kStockRow; --r) RoundAcceptedSize(r, digit);
}

void RouteSteps::RoundAcceptedSize(int row, int digit) {
  // A text that is no number fails in the rounding with the conversion error, as in Read.
  WriteNumber(kAcceptedSize, row,
              RoundTextTowardMaterial(table_.Cell(kCalculatedSize, row), digit,
                                      hole_ ? Surface::kHole : Surface::kShaft, format_));
}

void RouteSteps::WriteMaximumSizes() {
  for (int r = final_row_; r >= kStockRow; --r) {
    const Extended accepted = Read(kAcceptedSize, r);
    const Extended tolerance = Read(kTolerance, r);
    const Extended spread = Checked(tolerance * kMillimetresPerMicrometre);
    // A hole's limit size is its smallest diameter.
    WriteNumber(kMaxSize, r, Checked(hole_ ? accepted - spread : accepted + spread));
  }
}

void RouteSteps::WriteLimitAllowances() {
  if (hole_) {
    // A hole grows from step to step: each allowance is the later size less the earlier one.
    for (int d = final_row_; d >= kFirstStepRow; --d) {
      const Extended limit_here = Read(kMaxSize, d);
      const Extended limit_above = Read(kMaxSize, d - 1);
      WriteNumber(kMaxLimitAllowance, d,
                  Checked(Checked(limit_here - limit_above) * kMicrometresPerMillimetre));
      const Extended accepted_here = Read(kAcceptedSize, d);
      const Extended accepted_above = Read(kAcceptedSize, d - 1);
      WriteNumber(kMinLimitAllowance, d,
                  Checked(Checked(accepted_here - accepted_above) * kMicrometresPerMillimetre));
    }
    WriteText(kMaxLimitAllowance, kStockRow, kNoValue);
    WriteText(kMinLimitAllowance, kStockRow, kNoValue);
    return;
  }
  for (int d = final_row_; d >= kFirstStepRow; --d) {
    const Extended max_above = Read(kMaxSize, d - 1);
    const Extended max_here = Read(kMaxSize, d);
    WriteNumber(kMaxLimitAllowance, d,
                Checked(Checked(max_above - max_here) * kMicrometresPerMillimetre));
    const Extended accepted_above = Read(kAcceptedSize, d - 1);
    const Extended accepted_here = Read(kAcceptedSize, d);
    WriteNumber(kMinLimitAllowance, d,
                Checked(Checked(accepted_above - accepted_here) * kMicrometresPerMillimetre));
  }
  WriteText(kMaxLimitAllowance, kStockRow, kNoValue);
  WriteText(kMinLimitAllowance, kStockRow, kNoValue);
}

Totals RouteSteps::SumTotals() {
  double max_total = 0;
  double min_total = 0;
  for (int r = kFirstStepRow; r <= final_row_; ++r) {
    max_total = ToDouble(Checked(Read(kMaxLimitAllowance, r) + max_total));
    min_total = ToDouble(Checked(Read(kMinLimitAllowance, r) + min_total));
  }
  return {FormatNumber(max_total, format_), FormatNumber(min_total, format_)};
}

Result RouteSteps::Complete(int allowance_kind, int accepted_size_digit) {
  BackwardPass(allowance_kind);
  WriteAcceptedSizes(accepted_size_digit);
  WriteMaximumSizes();
  WriteLimitAllowances();
  return {SumTotals(), final_row_};
}

std::string NegativeRefinementMessage(std::string_view step, std::string_view column,
                                      std::string_view text) {
  return "Переход «" + std::string(step) + "», столбец «" + std::string(column) +
         "»: отрицательное значение «" + Visible(text, 40) + "» недопустимо.";
}

double StockSpatialDeviation(double k, Extended length, int fixing_method, int cantilever_digit) {
  const Extended kl = Checked(static_cast<Extended>(k) * length);
  if (fixing_method != kCantilever) return ToDouble(kl);
  const Extended k_ext = k;
  const Extended quotient = Checked(kl / Checked(Checked(k_ext * k_ext) + 0.25L));
  return RoundToDigit(ToDouble(quotient), cantilever_digit);
}

Extended RoundTextTowardMaterial(std::string_view text, int digit, Surface surface,
                                 const NumberFormat& format) {
  const Extended value = ParseNumber(text, format);  // the grammar is checked here
  // The text's decimal digits D and the place of the point: the value is ±0.D × 10^point.
  const DecimalForm form = DecimalFormOf(text, format);
  const bool negative = form.negative;
  const std::string& digits = form.digits;
  long point = form.point;
  const long kept = point - digit;  // digits of D before the rounding place
  if (digits.empty() || kept >= static_cast<long>(digits.size())) return value;  // on the grid

  // Toward more material: a shaft up, a hole down; away from zero when that is the way.
  const bool away = negative ? surface == Surface::kHole : surface == Surface::kShaft;
  std::string rounded = negative ? "-" : "";
  if (kept <= 0) {
    if (!away) return 0;
    rounded += "1E" + std::to_string(digit);
  } else {
    std::string head = digits.substr(0, static_cast<std::size_t>(kept));
    if (away) {
      std::size_t j = head.size();
      while (j > 0 && head[j - 1] == '9') head[--j] = '0';
      if (j == 0) {
        head.insert(head.begin(), '1');
        ++point;
      } else {
        ++head[j - 1];
      }
    }
    rounded += "0." + head + "E" + std::to_string(point);
  }
  try {
    return ParseNumber(rounded, NumberFormat{'.'});
  } catch (const CalcError&) {
    throw CalcError(std::string(kOverflow));  // rounded up past the largest extended value
  }
}

}  // namespace route
