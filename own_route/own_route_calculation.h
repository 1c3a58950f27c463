#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

// A route of one's own («Свой маршрут»): the blank and every step as the engineer gives them
// (names, Rz, h, ρ, ε, tolerances, accepted sizes), computed by the refined method's shared
// steps, so that a kind's route given here row for row gives that kind's cells back.
namespace own_route {

inline constexpr std::string_view kKindName = "Свой маршрут";

// One named part of the blank's spatial deviation: ρ₀ = √(Σ ρᵢ²).
struct Component {
  std::string name;   // free text: «ρ_см», «ρ_кор»
  std::string value;  // µm
  bool operator==(const Component&) const = default;
};

struct Blank {
  std::string name;  // free text, the blank row's cell 0: «Штамповка»
  std::string rz;    // µm
  std::string h;     // µm
  // ρ₀ in µm typed, or, when it is empty, from the components (none: "0").
  std::string deviation;
  std::vector<Component> components;
  std::string tolerance;  // Td, µm
  std::string accepted;   // the size the engineer takes, mm; empty: calculated and rounded
  bool operator==(const Blank&) const = default;
};

struct Step {
  std::string name;  // free text, the row's cell 0
  std::string rz;    // µm, what the step leaves
  std::string h;     // µm
  // Td in µm, or a grade «IT5» … «IT17» taken from the standard tolerance table at the
  // finished size's range. The last step's is the part's tolerance.
  std::string tolerance;
  std::string setup_error;  // ε, µm; empty: 0
  // The spatial deviation the step leaves: ρ in µm typed, or a refinement coefficient K_y
  // (ρ = K_y·ρ₀); at most one of the two, both empty: 0.
  std::string deviation;
  std::string refinement;
  std::string accepted;  // mm, not on the last step; empty: calculated and rounded
  bool operator==(const Step&) const = default;
};

// Accepted sizes rounded to the digit of each row's own tolerance, or to a fixed number of
// decimals of a millimetre (0 to kMostDecimals).
inline constexpr int kRoundingByTolerance = -1;
inline constexpr int kMostDecimals = 6;

// The roundings as the window lists them and the note names them: to each row's Td, then 0 to 6
// decimals.
inline constexpr std::array<std::string_view, kMostDecimals + 2> kRoundingNames = {
    "до знака допуска строки", "0 знаков после запятой", "1 знак после запятой",
    "2 знака после запятой",   "3 знака после запятой",  "4 знака после запятой",
    "5 знаков после запятой",  "6 знаков после запятой"};
// The name of a rounding (kRoundingByTolerance or a number of decimals); empty for none of them.
std::string_view RoundingName(int rounding);

struct Input {
  Input() { part.refined.on = true; }

  // The finished surface: `part.size` (a shaft's smallest, a hole's largest diameter, mm, as
  // typed), `part.allowance_kind`, `part.refined.surface` and `part.format`. The method is always
  // the refined one (`part.refined.on` stays true); the part's length, tolerance, fixing method
  // and refined step texts are not read, the last step's Td being the part's tolerance.
  route::PartInput part;
  Blank blank;
  std::vector<Step> steps;  // in route order
  int rounding = kRoundingByTolerance;
};

// The captions of the inputs, as the window's tables and the messages name them.
inline constexpr std::string_view kSizeLabel = "Размер детали, мм";
inline constexpr std::string_view kShaftSizeLabel = "Min диаметр вала, мм";
inline constexpr std::string_view kHoleSizeLabel = "Max диаметр отверстия, мм";
inline constexpr std::string_view kRoundingCaption = "Округление принятых размеров";
inline constexpr std::string_view kNameCaption = "Наименование";
inline constexpr std::string_view kRzCaption = "Rz, мкм";
inline constexpr std::string_view kHCaption = "h, мкм";
inline constexpr std::string_view kDeviationCaption = "ρ, мкм";
inline constexpr std::string_view kComponentsCaption = "Составляющие ρ₀";
inline constexpr std::string_view kToleranceCaption = "Td, мкм";
inline constexpr std::string_view kAcceptedCaption = "Принятый размер, мм";
inline constexpr std::string_view kBlankRowName = "заготовка";
// The table of the blank and the steps, as the window names it.
inline constexpr std::string_view kRowsCaption = "Заготовка и переходы";

// What a refusal is about.
enum class Field {
  kSize,
  kRounding,
  kSteps,  // the route has no step
  kName,
  kRz,
  kH,
  kDeviation,  // ρ (the blank's ρ₀, or a step's typed ρ)
  kComponent,  // one of the blank's components of ρ₀
  kTolerance,
  kSetupError,
  kRefinement,  // K_y
  kAccepted,
};

// The caption of a field, as above; the route-wide ones by their labels (the size by the one of
// either surface, kSizeLabel; the steps by the table's, kRowsCaption).
std::string_view FieldCaption(Field field);

// The rows an input names: the blank is 0, the steps 1, 2, … in route order (table row = row + 1);
// kWholeRoute for the size, the rounding and the steps as a whole.
inline constexpr int kBlank = 0;
inline constexpr int kWholeRoute = -1;

// A refusal of the input, before anything is computed: one Russian sentence naming the row
// («заготовка» or the step's number) and the field, which it also carries as values, so that the
// command line names the option and the window the cell.
class Error : public route::CalcError {
 public:
  Error(const std::string& message, Field field, int row, int component = -1)
      : route::CalcError(message), field_(field), row_(row), component_(component) {}
  Field field() const { return field_; }
  int row() const { return row_; }
  int component() const { return component_; }  // kComponent: from 0 in the blank's order

 private:
  Field field_;
  int row_;
  int component_;
};

// Refuses, with Error, what cannot be computed, before anything is: the checks Calculate begins
// with, for a caller that names the option or the cell before it calculates.
void CheckInput(const Input& input);

// Refuses what rule by rule cannot be computed (Error); then fills the route table: row 1 the
// blank, rows 2… the steps, R8 to R12 of the refined method, and returns the totals and the final
// row. An arithmetic error (an overflow) is the engine's route::CalcError, leaving the cells
// written so far.
route::Result Calculate(const Input& input, route::RouteTable& table);

// Why an accepted size is what it is.
enum class RoundingReason {
  kTolerance,  // rounded to the digit of the row's own Td
  kFixed,      // rounded to the fixed number of decimals
  kTyped,      // typed by the engineer, not rounded
};
struct RowRounding {
  RoundingReason reason = RoundingReason::kTolerance;
  int digit = 0;  // rounded to a multiple of 10^digit mm; 0 when typed
};

// The decimals of a millimetre a Td cell's text gives (in µm): with a decimal separator, the
// digits after it + 3; without, 3 − its trailing zeros (at most 3); in exponent form 6; never
// more than 6. "150" 2, "58" 3, "2200" 1, "3000" 0, "1,5" 4.
int ToleranceDecimals(std::string_view tolerance_text, char separator);

// Whether the accepted size of table row `row` (1 the blank, 2… the steps) was typed; false for
// a row the input has not.
bool AcceptedTyped(const Input& input, int row);

// How the accepted size of table row `row` (1 to the one above the final row) was found from the
// input and the Td cell text of that row.
RowRounding RoundingOf(const Input& input, int row, std::string_view tolerance_cell);

}  // namespace own_route
