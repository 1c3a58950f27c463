#pragma once

#include <string>
#include <vector>

#include "document/carry_over.h"
#include "document/compute.h"
#include "document/gost_document.h"
#include "document/tests/document_testing.h"
#include "gost7505/gost7505_calculation.h"
#include "part/part.h"

// Parts for the tests: surfaces of each kind, a die forging, a part around them.
namespace part::testing {

using document::testing::CommaPart;
using document::testing::Ticks;

// A shaft Ø50 from sectional bar: three steps.
inline rolled::Input Shaft() {
  rolled::Input in;
  in.rolling = rolled::Rolling::kSectional;
  in.sectional_accuracy = 0;
  in.sectional_diameter = 3;
  in.steps = Ticks(rolled::kSteps.size(), {0, 1, 2});
  in.part = CommaPart("210", "50", "25");
  return in;
}

// A die-forged shaft of `size`: three steps.
inline forging::Input ForgedShaft(const char* size = "60") {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.method = 2;
  in.size_class = 3;
  in.mass_class = 1;
  in.die_steps = Ticks(forging::kDieSteps.size(), {0, 2, 9});
  in.part = CommaPart("150", size, "30");
  return in;
}

// The same route bored as a hole by the refined method.
inline forging::Input ForgedHole(const char* size = "20") {
  forging::Input in = ForgedShaft(size);
  in.part.tolerance = "21";
  in.part.refined.on = true;
  in.part.refined.surface = route::Surface::kHole;
  return in;
}

// The hole as a route of one's own: the forged hole's route carried over, its cells the same.
inline own_route::Input RouteHole(const char* size = "20") {
  const forging::Input hole = ForgedHole(size);
  return document::CarryOver(hole, document::Compute(hole).Shown());
}

// A die forging of an outer Ø60, a hole Ø20 and a thickness, as its window holds it.
inline document::GostDocument Forging() {
  const gost7505::Input in{
      .mass = "0,62",
      .kr = "1",
      .steel_group = 1,
      .complexity = 2,
      .envelope = std::nullopt,
      .accuracy_class = 2,
      .round = true,
      .dimensions = {{"Ø60", gost7505::Kind::kOuter, "60", {"6,3", "6,3"}, ""},
                     {"Ø20 отв.", gost7505::Kind::kInner, "20", {"6,3", "6,3"}, ""},
                     {"h", gost7505::Kind::kThickness, "31", {"6,3", "0,8"}, ""}},
      .format = {','}};
  return {in, gost7505::ResultLines(in, gost7505::Calculate(in))};
}

inline document::Document Calculated(const document::KindInput& input) {
  const document::Outcome outcome = document::Compute(input);
  return document::Document{input, outcome.Shown()};
}

inline Part BasePart() {
  Part part;
  part.fields = {"Вал", "ВР.001", "Сталь 45", "2,1", "Иванов", "Петров", "Завод"};
  part.format.decimal_separator = ',';
  return part;
}

// A part of a bar Ø55 × 210 and the shaft.
inline Part BarPart() {
  Part part = BasePart();
  part.blank.kind = BlankKind::kBar;
  part.blank.diameter = "55";
  part.blank.length = "210";
  part.surfaces.push_back({"Ø50h7", Calculated(Shaft()), ""});
  return part;
}

// A part of the die forging: an outer surface linked to Ø60 and a hole linked to Ø20 отв.
inline Part ForgingPart(const char* shaft = "60", const char* hole = "20") {
  Part part = BasePart();
  part.fields.mass = "0,5";
  part.blank.kind = BlankKind::kDieForging;
  part.blank.forging = Forging();
  part.surfaces.push_back({"Ø60h8", Calculated(ForgedShaft(shaft)), "Ø60"});
  part.surfaces.push_back({"Ø20H7 отв.", Calculated(ForgedHole(hole)), "Ø20 отв."});
  return part;
}

}  // namespace part::testing
