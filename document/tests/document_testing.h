#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/compute.h"
#include "document/document.h"

// Inputs and documents for the tests of the document library.
namespace document::testing {

inline std::vector<bool> Ticks(std::size_t size, std::initializer_list<int> ticked) {
  std::vector<bool> ticks(size, false);
  for (int i : ticked) ticks.at(static_cast<std::size_t>(i)) = true;
  return ticks;
}

inline route::PartInput CommaPart(const char* length, const char* size, const char* tolerance) {
  route::PartInput part(length, size, tolerance);
  part.format.decimal_separator = ',';
  return part;
}

// One input of each kind that calculates, choosing items other than 0 where it can.
inline rolled::Input RolledInput() {
  rolled::Input in;
  in.rolling = rolled::Rolling::kCrossHelical;
  in.cross_helical_accuracy = 1;
  in.cross_helical_diameter = 4;
  in.steps = Ticks(rolled::kSteps.size(), {1, 3, 8, 12});
  in.part = CommaPart("240", "62,5", "19");
  in.part.fixing_method = 1;
  return in;
}

inline forging::Input ForgingInput() {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.method = 2;
  in.size_class = 3;
  in.mass_class = 1;
  in.die_steps = Ticks(forging::kDieSteps.size(), {0, 2, 9});
  in.part = CommaPart("150", "100", "22");
  in.part.allowance_kind = 1;
  return in;
}

// The input of docs/example.varelon.
inline casting::Input CastingInput() {
  casting::Input in;
  in.material = casting::Material::kSteel;
  in.method = casting::kSandMoulds;
  in.accuracy_class = 1;
  in.casting_range = 1;
  in.steps[1] = Ticks(casting::kSandClassIISteps.size(), {0, 2, 5, 9});
  in.part = CommaPart("320", "85,4", "35");
  in.part.fixing_method = 1;
  return in;
}

// The cells of one result row in the order the user sees them (11, or 12 by the refined method).
inline std::vector<std::string> ShownCells(const ShownResult& result, std::size_t row) {
  std::vector<std::string> cells;
  for (int column : route::ShownColumns(result.refined)) {
    cells.push_back(result.rows.at(row)[static_cast<std::size_t>(column)]);
  }
  return cells;
}

// Cast iron in sand moulds, class III (the 17-step list), the steps ticked, separator comma.
inline casting::Input SandClassIII(std::initializer_list<int> steps, const char* size,
                                   const char* tolerance, int allowance_kind = 0) {
  casting::Input in;
  in.material = casting::Material::kCastIron;
  in.method = casting::kSandMoulds;
  in.accuracy_class = 2;
  in.steps[2] = Ticks(casting::kSandClassIIISteps.size(), steps);
  in.part = CommaPart("400", size, tolerance);
  in.part.allowance_kind = allowance_kind;
  return in;
}

// A route of one's own: a forging's blank, its ρ₀ from two components, three steps (a grade, ε,
// K_y, a ρ typed, an accepted size taken), rounded to each row's Td, with the comma.
inline own_route::Input OwnRouteInput() {
  own_route::Input in;
  in.part.size = "52";
  in.part.format.decimal_separator = ',';
  in.blank = {"Штамповка", "150", "250", "", {{"ρ_см", "1000"}, {"ρ_кор", "500"}}, "2200", ""};
  in.steps = {{"Точение черновое", "50", "50", "IT12", "120", "", "0,06", "53,5"},
              {"Точение чистовое", "20", "20", "120", "", "12,5", "", ""},
              {"Шлифование", "5", "10", "30", "", "", "", ""}};
  return in;
}

// The document a window saves after calculating `input`, which must complete.
inline Document Calculated(const KindInput& input) {
  const Outcome outcome = Compute(input);
  if (!outcome.Completed()) throw std::runtime_error(*outcome.error);
  return Document{input, outcome.Shown()};
}

}  // namespace document::testing
