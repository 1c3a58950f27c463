#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "route/number_text.h"

namespace route {

// The label of the part length's edit (Edit1), as every calculator window and the note show it.
inline constexpr std::string_view kPartLengthLabel = "Длина детали, мм";

// The two radio groups every calculator window shares, with their captions.
inline constexpr std::string_view kAllowanceKindCaption = "Вид припуска";
inline constexpr std::array<std::string_view, 2> kAllowanceKinds = {"двусторонний припуск",
                                                                    "односторонний припуск"};
inline constexpr std::string_view kFixingMethodCaption = "Способ закреления детали";
inline constexpr std::array<std::string_view, 3> kFixingMethods = {
    "Закрепление в центрах", "Консольное зарепление", "Другое"};

// The surface the route machines: a shaft (its allowances enlarge the blank outward) or a hole
// (they enlarge it inward). A rolled bar is always a shaft.
enum class Surface { kShaft = 0, kHole = 1 };

// The refined method's check box, as the calculator windows and the note name it.
inline constexpr std::string_view kRefinedCaption = "Уточнённый расчёт";

// The columns of the window's table of the refined method's step inputs: the setup error ε in
// µm (also the route table's column kSetupError) and the refinement coefficient K_y.
inline constexpr std::string_view kSetupErrorCaption = "ε, мкм";
inline constexpr std::string_view kRefinementCaption = "K_y";

// The surfaces as the window names them.
inline constexpr std::array<std::string_view, 2> kSurfaces = {"наружная (вал)",
                                                              "внутренняя (отверстие)"};

// One step's refinement inputs, as typed ("0" unless entered): setup error ε in µm and
// refinement coefficient K_y, read with the part's separator when the calculation runs.
struct StepRefinement {
  std::string setup_error = "0";
  std::string refinement = "0";
  bool operator==(const StepRefinement&) const = default;
};

// The refined method («Уточнённый расчёт»): setup errors, residual spatial deviations after
// each step, holes, and accepted sizes rounded toward more material. Off, the calculation is
// the short method exactly.
struct Refined {
  bool on = false;
  Surface surface = Surface::kShaft;  // forgings and castings only; rolled bar: shaft
  // Keyed by the item index in the step list in use; entries of unticked items are kept, never
  // read, so ticking a step again finds what was typed for it.
  std::map<int, StepRefinement> steps;
  bool operator==(const Refined&) const = default;
};

// The part as every kind's calculation reads it, gathered by the calculator window's frame: the
// texts of Edit1 (part length, mm), Edit2 (the finished part's minimum size, mm) and Edit3 (its
// tolerance, µm) as typed, the item indices of RG3 (allowance kind) and RG4 (fixing method), and
// the decimal separator the texts are read with, and the refined method's inputs.
struct PartInput {
  PartInput() = default;
  // A window's part data with its edits' starting texts.
  PartInput(std::string_view length_text, std::string_view size_text,
            std::string_view tolerance_text)
      : length(length_text), size(size_text), tolerance(tolerance_text) {}

  std::string length;
  std::string size;
  std::string tolerance;
  int allowance_kind = 0;
  int fixing_method = 0;
  NumberFormat format;
  Refined refined;
};

// Refuses an allowance kind or fixing method outside its group, as RequireChoice does.
void RequirePartChoices(const PartInput& part);

}  // namespace route
