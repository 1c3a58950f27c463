#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "own_route/own_route_calculation.h"
#include "route/number_text.h"

// The working of a shown result in the usual notation: for every step, each cell the engine
// wrote, as an expression of the cells it was made from with their texts put in, ending in the
// cell's own text. The lines only restate the engine's rules (route/route_steps.cpp, R8 to R12);
// they never compute a cell. No Qt: the note, the command line and the tests share them.
//
// Indices: the blank is 0, the steps 1, 2, ... in route order, so a value with index i lives in
// table row i + 1.
namespace report {

// The rule of a line, and its operands in order.
enum class Operation {
  kTwoSidedMinimumAllowance,  // 2z(min)ᵢ = 2·(Rzᵢ₋₁ + hᵢ₋₁ + |ρᵢ₋₁|)        Rz, h, ρ
  kOneSidedMinimumAllowance,  // z(min)ᵢ = Rzᵢ₋₁ + hᵢ₋₁ + ρᵢ₋₁               Rz, h, ρ
  kCalculatedSize,  // d(min)ᵢ₋₁ = d(min)ᵢ + 2z(min)ᵢ/1000            d(min), 2z(min)
  kAcceptedSize,    // dᵢ₋₁ = d(min)ᵢ₋₁ rounded to 10^digit mm         d(min)
  kMaximumSize,     // d(max)ᵢ = dᵢ + Tdᵢ/1000                        d, Td
  kMaximumLimitAllowance,  // 2z(max)ᵢ = (d(max)ᵢ₋₁ − d(max)ᵢ)·1000          d(max)ᵢ₋₁, d(max)ᵢ
  kMinimumLimitAllowance,  // 2z(min)ᵢ = (dᵢ₋₁ − dᵢ)·1000                    dᵢ₋₁, dᵢ
  kTotal,                  // Σ of a limit-allowance column, from the first step down
  // The refined method.
  kResidualDeviation,  // ρᵢ = K_y,ᵢ·ρ₀ ("0" when K_y is 0)             K_y, ρ₀
  kTwoSidedRefinedMinimumAllowance,  // 2z(min)ᵢ = 2·(Rzᵢ₋₁ + hᵢ₋₁ + √(ρᵢ₋₁² + εᵢ²))  Rz, h, ρ, ε
  kOneSidedRefinedMinimumAllowance,  // z(min)ᵢ = Rzᵢ₋₁ + hᵢ₋₁ + ρᵢ₋₁ + εᵢ          Rz, h, ρ, ε
  kAcceptedSizeUp,  // dᵢ₋₁ = d(min)ᵢ₋₁ rounded up to 10^digit mm (a shaft)      d(min)
  kAcceptedSizeDown,  // Dᵢ₋₁ = D(max)ᵢ₋₁ rounded down to 10^digit mm (a hole)     D(max)
  kHoleCalculatedSize,  // D(max)ᵢ₋₁ = D(max)ᵢ − 2z(min)ᵢ/1000              D(max), 2z(min)
  kHoleMinimumSize,     // D(min)ᵢ = Dᵢ − TDᵢ/1000                           D, TD
  kHoleMaximumLimitAllowance,  // 2z(max)ᵢ = (D(min)ᵢ − D(min)ᵢ₋₁)·1000  D(min)ᵢ, D(min)ᵢ₋₁
  kHoleMinimumLimitAllowance,  // 2z(min)ᵢ = (Dᵢ − Dᵢ₋₁)·1000            Dᵢ, Dᵢ₋₁
  // A route of one's own.
  kAcceptedSizeTaken,  // dᵢ₋₁ as the engineer typed it, not rounded      the text typed
};

// Where a line's result is shown: a cell of the route table, or (row kTotalsRow) the total of
// the column kMaxLimitAllowance or kMinLimitAllowance.
struct Place {
  int column;
  int row;
};
inline constexpr int kTotalsRow = -1;
// What the two totals are, in words: the sums of the largest and of the smallest allowances.
inline constexpr std::string_view kTotalMaximumLabel = "Сумма наибольших припусков";
inline constexpr std::string_view kTotalMinimumLabel = "Сумма наименьших припусков";

struct WorkingLine {
  Operation operation;
  std::string label;                  // what the line finds, in words
  Place place;                        // where its result is shown
  std::vector<std::string> operands;  // the texts of the cells it is made from, in rule order
  int digit = 0;                      // kAcceptedSize: rounded to a multiple of 10^digit mm
  std::string result;                 // the text shown at `place`
  std::string text;                   // symbols = numbers put in = result
};

// The lines of one step: its minimum allowance, the sizes of the row above, its limit
// allowances.
struct StepWorking {
  int row;  // the step's table row
  std::string heading;  // "Переход 2: Точен. п/чист. IT 11", the name's runs of blanks collapsed
  std::vector<WorkingLine> lines;
};

// Σ2z(max) − Σ2z(min) against Td₀ − Tdₙ, both sides written out from the texts shown.
struct Check {
  std::string left;        // "Σ2z(max) − Σ2z(min) = 4265 − 2100 = 2165"
  std::string right;       // "Td₀ − Td₄ = 2200 − 35 = 2165"
  std::string left_value;  // "2165"
  std::string right_value;
  bool equal = false;      // the two values print the same
  std::string difference;  // |left − right| when they do not, in µm
  std::string verdict;     // "2165 = 2165", or "… ≈ …" with the difference and why
};

// A value the working starts from, as typed: the finished part's size and tolerance.
struct GivenLine {
  std::string label;
  std::string text;
};

// What the working of the refined method reads beyond the table: whether the method was on, the
// surface, and each step's refinement coefficient K_y as typed, in route order.
struct Refinement {
  bool on = false;
  bool hole = false;
  std::vector<std::string> coefficients;  // K_y of table rows 2, 3, …
  // A route of one's own, whose rows say themselves how their accepted sizes are found
  // (own_route::RoundingOf) and whose steps' ρ may be typed rather than come from K_y; it must
  // outlive the working. Null for the three kinds.
  const own_route::Input* own_route = nullptr;
};

// The refinement of an input: its part's refined method and the K_y of the ticked steps of the
// list in use ("0" for a step nothing was typed for).
Refinement RefinementOf(const document::KindInput& input);

struct Working {
  bool two_sided = true;
  bool refined = false;
  bool hole = false;
  int accepted_size_digit = 0;
  std::string allowance_symbol;     // "2z" or "z", as the table's titles say
  std::vector<std::string> legend;  // what the symbols mean
  std::vector<GivenLine> given;     // the finished part's size and tolerance as typed
  WorkingLine final_maximum_size;   // d(max)ₙ of the last row (a hole: D(min)ₙ)
  std::vector<StepWorking> steps;   // from the last step up, in the order the sizes are found
  WorkingLine total_maximum;
  WorkingLine total_minimum;
  Check check;
};

// The accepted sizes of each kind are rounded to hundredths (rolled stock, casting) or tenths
// (forging) of a millimetre: the power of ten RoundToDigit takes (a route of one's own: see
// document::AcceptedSizeDigit).
int AcceptedSizeDigit(const document::KindInput& input);

// Subscript digits of an index, "₁₂".
std::string Subscript(int index);

// The working of `result` (which must have at least the title and stock rows) as its texts
// were written with `format`.
// With the refined method its lines replace or join the usual ones.
Working MakeWorking(const document::ShownResult& result, int accepted_size_digit,
                    const route::NumberFormat& format, const Refinement& refinement = {});

}  // namespace report
