#include "document/carry_over.h"

#include <gtest/gtest.h>

#include "document/compute.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

std::string DieItem(int i) {
  return std::string(forging::kDieSteps[static_cast<std::size_t>(i)].text);
}

// The die forging of the refined method (a hole): its rows, the texts typed for its steps, its
// digit, size and tolerance, ready to edit; K_y stays a coefficient, not the ρ it gave.
TEST(CarryOver, TheKindsRowsAndTypedTextsBecomeTheRoute) {
  forging::Input in = testing::ForgingInput();
  in.part.size = "100,5";
  in.part.tolerance = "100";
  in.part.refined = {true, route::Surface::kHole, {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}}};
  const Outcome outcome = Compute(KindInput(in));
  ASSERT_TRUE(outcome.Completed()) << *outcome.error;

  const own_route::Input route = CarryOver(in, outcome.Shown());
  EXPECT_EQ(route.part.size, "100,5");
  EXPECT_EQ(route.part.allowance_kind, 1);
  EXPECT_EQ(route.part.refined.surface, route::Surface::kHole);
  EXPECT_EQ(route.part.format.decimal_separator, ',');
  EXPECT_EQ(route.rounding, 1);  // tenths of a millimetre
  EXPECT_EQ(route.blank, (own_route::Blank{"Поковка", "160", "200", "270", {}, "2200", ""}));
  const std::vector<own_route::Step> steps = {
      {DieItem(0), "100", "100", "870", "250", "", "0,06", ""},
      {DieItem(2), "25", "25", "220", "16", "", "0,05", ""},
      {DieItem(9), "2,5", "5", "100", "", "", "", ""}};
  EXPECT_EQ(route.steps, steps);

  // The short method has no ε and no K_y; a rolled bar's digit is hundredths.
  const rolled::Input rolled = testing::RolledInput();
  const own_route::Input plain = CarryOver(rolled, Compute(KindInput(rolled)).Shown());
  EXPECT_EQ(plain.rounding, 2);
  EXPECT_EQ(plain.part.refined.surface, route::Surface::kShaft);
  ASSERT_EQ(plain.steps.size(), 4u);
  for (const own_route::Step& step : plain.steps) {
    EXPECT_EQ(step.setup_error, "");
    EXPECT_EQ(step.refinement, "");
  }
  EXPECT_EQ(plain.steps.back().tolerance, "19");
  // A method switched off keeps nothing of it, though a document may hold its texts: a shaft,
  // without ε and K_y, as the kind calculated it.
  forging::Input off = in;
  off.part.refined.on = false;
  const own_route::Input unrefined = CarryOver(off, Compute(KindInput(off)).Shown());
  EXPECT_EQ(unrefined.part.refined.surface, route::Surface::kShaft);
  EXPECT_EQ(unrefined.steps[0].setup_error, "");
  EXPECT_EQ(unrefined.steps[0].refinement, "");
}

}  // namespace
}  // namespace document
