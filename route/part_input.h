#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "route/number_text.h"

namespace route {

// The two radio groups every calculator window shares, with their captions.
inline constexpr std::string_view kAllowanceKindCaption = "Вид припуска";
inline constexpr std::array<std::string_view, 2> kAllowanceKinds = {"двусторонний припуск",
                                                                    "односторонний припуск"};
inline constexpr std::string_view kFixingMethodCaption = "Способ закреления детали";
inline constexpr std::array<std::string_view, 3> kFixingMethods = {
    "Закрепление в центрах", "Консольное зарепление", "Другое"};

enum class Surface { kShaft = 0, kHole = 1 };

// One step's refinement inputs, as typed ("0" unless entered): setup error ε in µm and
// refinement coefficient K_y, read with the part's separator when the calculation runs.
struct StepRefinement {
  std::string setup_error = "0";
  std::string refinement = "0";
  bool operator==(const StepRefinement&) const = default;
};

struct Refined {
  bool on = false;                    // «Уточнённый расчёт» ticked / --refined etc.
  Surface surface = Surface::kShaft;  // forgings and castings only; rolled bar: shaft
  std::map<int, StepRefinement> steps;  // keyed by the item index in the step list in use;
                                        // entries of unticked items are kept, never read
  bool operator==(const Refined&) const = default;
};

// The part as every kind's calculation reads it, gathered by the calculator window's frame: the
// texts of Edit1 (part length, mm), Edit2 (the finished part's minimum size, mm) and Edit3 (its
// tolerance, µm) as typed, the item indices of RG3 (allowance kind) and RG4 (fixing method), and
// the decimal separator the texts are read with.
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
