#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "route/extended_precision.h"
#include "route/number_text.h"
#include "route/part_input.h"
#include "route/route_table.h"

namespace route {

// The label over every calculator window's check list of machining steps.
inline constexpr std::string_view kStepListLabel = "Механическая обработка";

// One item of a check list of machining steps: its text (copied into column 0 of its row
// character for character), the Rz and h it leaves, and the grade row of its tolerance.
struct StepItem {
  std::string_view text;
  double rz;
  double h;
  int grade_row;
};

// The most machining steps a route has. Every kind's step list holds no more (each checks its
// own at compile time), and a route of steps given one by one is refused beyond it where they are
// given (options, a document, a window's rows), so that its table, document and note stay small.
inline constexpr std::size_t kMaxSteps = 100;

// A check list as the calculation sees it: the items in list order and their tick marks.
// Ticks missing at the end count as unticked.
struct CheckList {
  std::span<const StepItem> items;
  const std::vector<bool>& ticked;

  bool IsTicked(std::size_t i) const { return i < ticked.size() && ticked[i]; }
};

// The label beside the two totals.
inline constexpr std::string_view kTotalsLabel = "Суммарные припуски, мкм";

// The texts of the two totals: Edit4 (maximum limit allowances), Edit5 (minimum ones).
struct Totals {
  std::string max_allowance;
  std::string min_allowance;

  bool operator==(const Totals&) const = default;
};

// What a completed calculation hands back besides its table: the totals and the final row
// (1 plus the steps ticked in the list in use), which the grid and the command line show down to.
struct Result {
  Totals totals;
  int final_row;
};

// Column numbers of the route table.
enum Column : int {
  kName = 0,
  kRz = 1,
  kH = 2,
  kDeviation = 3,
  kMinAllowance = 4,
  kCalculatedSize = 5,
  kTolerance = 6,
  kMaxSize = 7,
  kAcceptedSize = 8,
  kMaxLimitAllowance = 9,
  kMinLimitAllowance = 10,
  kSetupError = 11,  // the refined method only
};

inline constexpr int kHeaderRow = 0;
inline constexpr int kStockRow = 1;
inline constexpr int kFirstStepRow = 2;
inline constexpr int kLastClearedRow = 9;

// The shared steps of a route calculation over one route table. Each kind calls them in its
// own order with its kind steps in between; the order decides which cells an interrupted
// calculation leaves written. Every value a step takes from an earlier step is read back from
// its cell text.
class RouteSteps {
 public:
  RouteSteps(RouteTable& table, const NumberFormat& format) : table_(table), format_(format) {}
  // With the refined method when `refined.on`, for the given surface (a rolled bar passes the
  // shaft whatever `refined.surface` says). `refined` must outlive the steps.
  RouteSteps(RouteTable& table, const NumberFormat& format, const Refined& refined, Surface surface)
      : table_(table),
        format_(format),
        refined_(refined.on ? &refined : nullptr),
        hole_(refined.on && surface == Surface::kHole) {}

  void ClearStepRows();                                              // R1
  void WriteTitles(std::string_view kind_name, int allowance_kind);  // R2
  void PlaceStepRows(const CheckList& list);                         // R3
  void WriteFinalSize(std::string_view size_text);                   // R4
  int FindSizeRange(std::string_view size_text);                     // R5
  void WriteStepTolerances(const CheckList& list);                   // R6
  void WriteFinalTolerance(std::string_view tolerance_text);         // R7
  // The refined method, after R7 and before R8: each step row's ε and its residual spatial
  // deviation K_y × the stock row's. Does nothing with the method off.
  void WriteRefinement(const CheckList& list);
  void BackwardPass(int allowance_kind);  // R8
  void WriteAcceptedSizes(int digit);     // R9
  void WriteMaximumSizes();               // R10
  void WriteLimitAllowances();            // R11
  Totals SumTotals();                     // R12

  // Rows 2 to 1 + `count` as the step rows, their cells written by the caller rather than from
  // a check list (a route of one's own); the last of them is the final row.
  void TakeStepRows(int count) { final_row_ = kStockRow + count; }
  // R9 of the refined method for one row: its calculated size's text rounded toward more
  // material to a multiple of 10^digit mm.
  void RoundAcceptedSize(int row, int digit);

  // R3 and R6 as one pass: each ticked item's row and then its tolerance.
  void PlaceStepRowsWithTolerances(const CheckList& list);
  // R8 to R12.
  Result Complete(int allowance_kind, int accepted_size_digit);

  // The stock row's cells that each kind computes: Rz and h, the spatial deviation, and the
  // tolerance (the standard tolerance of a grade row at the size-range index).
  void WriteStockSurface(Extended rz, Extended h);
  void WriteStockDeviation(double deviation) { WriteNumber(kDeviation, kStockRow, deviation); }
  void WriteStockTolerance(int grade_row);

  void WriteNumber(int column, int row, Extended value) {
    table_.SetNumber(column, row, value, format_);
  }
  // A number typed as `text`, which ParseTypedNumber reads as `number`: FormatNumber's text of
  // its value, which is the text typed when ParseTypedNumber has seen it so.
  void WriteTypedNumber(int column, int row, std::string_view text, const TypedNumber& number) {
    if (number.as_typed) {
      table_.SetFormattedNumber(column, row, text, number.value, format_);
    } else {
      WriteNumber(column, row, number.value);
    }
  }
  void WriteText(int column, int row, std::string_view text) { table_.SetCell(column, row, text); }
  Extended Read(int column, int row) const;

 private:
  // R3, and R6 with it when `with_tolerances`.
  void PlaceTickedRows(const CheckList& list, bool with_tolerances);
  void WriteStepTolerance(int row, const StepItem& item);
  void RoundTowardMoreMaterial(int digit);  // R9 of the refined method

  // Every kind's steps compute as the engine's digits need, whoever calls them.
  ExtendedPrecision precision_;
  RouteTable& table_;
  NumberFormat format_;
  const Refined* refined_ = nullptr;  // null with the method off
  bool hole_ = false;
  int final_row_ = kStockRow;
  int size_range_ = 0;
};

// The refined method's error for a negative ε or K_y typed for a step: the step's text, the
// column (kSetupErrorCaption or kRefinementCaption) and what was typed.
std::string NegativeRefinementMessage(std::string_view step, std::string_view column,
                                      std::string_view text);

// Spatial deviation of the stock row, in micrometres, from the specific curvature k (µm per mm)
// and the part length: k·L when the part is held in centres or otherwise (fixing methods 0 and
// 2); k·L / (k² + 0.25), taken as a double and rounded with RoundToDigit to `cantilever_digit`,
// when it is held as a cantilever (fixing method 1).
double StockSpatialDeviation(double k, Extended length, int fixing_method, int cantilever_digit);

inline constexpr int kCantilever = 1;

// The refined method's accepted size: the number `text` (in the grammar of ParseNumber, exponent
// form included) rounded in decimal to a multiple of 10^digit toward more material, up (toward
// +∞) for a shaft, down (toward −∞) for a hole, and read back as an extended value.
Extended RoundTextTowardMaterial(std::string_view text, int digit, Surface surface,
                                 const NumberFormat& format);

}  // namespace route
