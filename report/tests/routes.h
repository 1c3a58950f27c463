#pragma once

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/compute.h"
#include "document/document.h"

// The routes the report tests run through the engine: every kind, both allowance kinds, every
// fixing method, both separators, long routes, a route without steps and a casting that is not
// made. Each document holds what document::Compute showed for its input.
namespace report::testing {

struct NamedDocument {
  std::string name;  // a test's parameter name: letters, digits and '_'
  document::Document doc;
};

// GoogleTest names a case by this rather than by its bytes.
inline void PrintTo(const NamedDocument& route, std::ostream* out) { *out << route.name; }

inline std::vector<bool> Ticks(std::size_t size, std::initializer_list<int> ticked) {
  std::vector<bool> ticks(size, false);
  for (int i : ticked) ticks.at(static_cast<std::size_t>(i)) = true;
  return ticks;
}

inline std::vector<bool> All(std::size_t size) { return std::vector<bool>(size, true); }

inline route::PartInput Part(const char* length, const char* size, const char* tolerance,
                             char separator, int allowance_kind, int fixing_method) {
  route::PartInput part(length, size, tolerance);
  part.format.decimal_separator = separator;
  part.allowance_kind = allowance_kind;
  part.fixing_method = fixing_method;
  return part;
}

// The document a window saves after calculating `input`, which must complete.
inline document::Document Calculated(const document::KindInput& input) {
  const document::Outcome outcome = document::Compute(input);
  if (!outcome.Completed()) throw std::runtime_error(*outcome.error);
  return document::Document{input, outcome.Shown()};
}

inline std::vector<NamedDocument> Routes() {
  std::vector<NamedDocument> routes;
  auto add = [&](std::string name, const document::KindInput& input) {
    routes.push_back({std::move(name), Calculated(input)});
  };
  {
    rolled::Input in;
    in.steps = Ticks(rolled::kSteps.size(), {0, 1, 2, 3});
    in.part = Part("100", "30", "100", ',', 0, 0);
    add("rolled_sectional_centres_comma", in);
  }
  {
    rolled::Input in;
    in.rolling = rolled::Rolling::kCrossHelical;
    in.cross_helical_accuracy = 1;
    in.cross_helical_diameter = 4;
    in.steps = All(rolled::kSteps.size());
    in.part = Part("240", "62.5", "19", '.', 0, 1);
    add("rolled_cross_helical_cantilever_all_steps_point", in);
  }
  {
    rolled::Input in;
    in.sectional_accuracy = 2;
    in.sectional_diameter = 3;
    in.steps = Ticks(rolled::kSteps.size(), {1, 3, 8, 12});
    in.part = Part("1250,5", "187,35", "46", ',', 1, 2);
    add("rolled_one_sided_other_fixing_comma", in);
  }
  {
    forging::Input in;
    in.method = 1;
    in.size_class = 2;
    in.free_steps = All(forging::kFreeSteps.size());
    in.part = Part("420", "96,3", "22", ',', 0, 1);
    add("forging_free_cantilever_all_steps_comma", in);
  }
  {
    forging::Input in;
    in.forging = forging::Forging::kDie;
    in.mass_class = 1;
    in.die_steps = Ticks(forging::kDieSteps.size(), {0, 2, 9});
    in.part = Part("150", "100", "22", '.', 1, 0);
    add("forging_die_one_sided_point", in);
  }
  {
    forging::Input in;
    in.method = 2;
    in.size_class = 5;
    in.part = Part("150", "100", "100", ',', 0, 2);
    add("forging_free_no_steps_comma", in);
  }
  {
    casting::Input in;
    in.material = casting::Material::kSteel;
    in.accuracy_class = 2;
    in.casting_range = 1;
    in.steps[2] = All(casting::kSandClassIIISteps.size());
    in.part = Part("500", "100", "100", ',', 0, 0);
    add("casting_sand_class_III_all_steps_comma", in);
  }
  {
    casting::Input in;
    in.material = casting::Material::kNonFerrous;
    in.method = 1;
    in.steps[3] = Ticks(casting::kChillAndCentrifugalSteps.size(), {0, 1, 4, 11});
    in.part = Part("85,5", "42,18", "16", ',', 1, 1);
    add("casting_chill_one_sided_cantilever_comma", in);
  }
  {
    casting::Input in;
    in.material = casting::Material::kCastIron;
    in.method = casting::kShellMoulds;
    in.steps[4] = Ticks(casting::kShellMouldSteps.size(), {0, 2, 5, 9, 10});
    in.part = Part("300", "7.25", "9", '.', 0, 2);
    add("casting_shell_other_fixing_point", in);
  }
  {
    casting::Input in;
    in.material = casting::Material::kSteel;
    in.method = 2;
    in.steps[3] = Ticks(casting::kChillAndCentrifugalSteps.size(), {0, 3, 8});
    in.part = Part("640", "315.5", "57", '.', 1, 0);
    add("casting_centrifugal_one_sided_point", in);
  }
  {
    // Steel in sand moulds of class I is not made over 3150 mm: the calculation goes on with
    // Rz and h of 0.
    casting::Input in;
    in.material = casting::Material::kSteel;
    in.casting_range = 3;
    in.steps[0] = Ticks(casting::kSandClassISteps.size(), {0, 1, 6, 9});
    in.part = Part("500", "100", "100", ',', 0, 0);
    add("casting_not_made_comma", in);
  }
  return routes;
}

// The die forging of the refined method's example: three steps, two with a setup error and a
// refinement coefficient.
inline forging::Input RefinedDieForging() {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.mass_class = 1;
  in.die_steps = std::vector<bool>(forging::kDieSteps.size(), false);
  for (int i : {0, 2, 9}) in.die_steps[static_cast<std::size_t>(i)] = true;
  in.part.size = "100,5";
  in.part.format.decimal_separator = ',';
  in.part.refined = {true, route::Surface::kShaft, {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}}};
  return in;
}

// Routes of one's own: the die forging's with two accepted sizes taken and each row rounded to its
// Td, and a hole, one-sided, its ρ₀ from components, a step's ρ typed and two decimals.
inline std::vector<NamedDocument> OwnRoutes() {
  std::vector<NamedDocument> routes;
  auto add = [&](std::string name, const document::KindInput& input) {
    routes.push_back({std::move(name), Calculated(input)});
  };
  {
    // A route of one's own: the die forging's, two accepted sizes taken, rounded to each row's Td.
    own_route::Input in;
    in.part.size = "100,5";
    in.part.format.decimal_separator = ',';
    in.blank = {"Поковка", "160", "200", "270", {}, "2200", "103"};
    in.steps = {{"Точ/фрез черн.", "100", "100", "870", "250", "", "0,06", ""},
                {"Точ/фрез чис.", "25", "25", "220", "16", "", "0,05", "100,650"},
                {"Шлиф. тонк.", "2,5", "5", "IT7", "", "", "", ""}};
    add("shaft_accepted_sizes_taken_comma", in);
    // A hole, one-sided, ρ₀ from its components, a step's ρ typed, two decimals.
    in.part.size = "57.4";
    in.part.format.decimal_separator = '.';
    in.part.allowance_kind = 1;
    in.part.refined.surface = route::Surface::kHole;
    in.rounding = 2;
    in.blank = {"Отливка", "200", "300", "", {{"ρ_см", "1000"}, {"ρ_кор", "500"}}, "1000", ""};
    in.steps = {{"Зенкерование", "50", "50", "150", "100", "", "0.05", ""},
                {"Развёртывание", "10", "20", "58", "5", "12.5", "", ""}};
    add("hole_one_sided_components_point", in);
  }
  return routes;
}

// A short casting route to a part whose size is `size`, a text as long as one likes.
inline document::Document CastingOfSize(const std::string& size) {
  casting::Input in;
  in.material = casting::Material::kSteel;
  in.steps[0] = Ticks(casting::kSandClassISteps.size(), {0, 2});
  in.part = Part("320", size.c_str(), "35", ',', 0, 0);
  return Calculated(in);
}

// The route of that name in Routes().
inline NamedDocument FindRoute(const std::string& name) {
  for (NamedDocument& route : Routes()) {
    if (route.name == name) return route;
  }
  throw std::out_of_range("no route " + name);
}

}  // namespace report::testing
