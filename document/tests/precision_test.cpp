// The digits do not depend on the x87 precision a caller left behind: Windows starts threads at
// 53-bit precision, and a driver or library may set any precision or rounding. Each calculation
// takes the engine's setting for itself and gives the caller's back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "document/compute.h"
#include "document/findings.h"
#include "document/tests/document_testing.h"
#include "route/extended_precision.h"

namespace document {
namespace {

using route::ExtendedPrecision;

// A control word for the x87 unit for as long as it lives.
class ForeignControlWord {
 public:
  explicit ForeignControlWord(std::uint16_t word) : before_(ExtendedPrecision::ControlWord()) {
    ExtendedPrecision::SetControlWord(word);
  }
  ~ForeignControlWord() { ExtendedPrecision::SetControlWord(before_); }

 private:
  std::uint16_t before_;
};

std::vector<KindInput> Inputs() {
  forging::Input refined_hole = testing::ForgingInput();
  refined_hole.part.refined = {true, route::Surface::kHole, {}};
  refined_hole.part.refined.steps[0] = {"250", "0,06"};
  refined_hole.part.refined.steps[2] = {"16", "0,05"};
  casting::Input refined_casting = testing::CastingInput();
  refined_casting.part.refined = {true, route::Surface::kShaft, {}};
  for (int i = 0; i < 10; ++i) refined_casting.part.refined.steps[i] = {"40", "0,06"};
  return {testing::RolledInput(), testing::ForgingInput(), testing::CastingInput(), refined_hole,
          refined_casting};
}

TEST(Precision, EveryKindGivesItsCellsWhateverPrecisionTheCallerSet) {
  const struct {
    const char* what;
    std::uint16_t word;
  } callers[] = {
      {"53-bit, as Windows starts a thread", 0x027F},
      {"24-bit", 0x007F},
      {"64-bit rounding toward zero", 0x0F7F},
  };
  const std::vector<KindInput> inputs = Inputs();
  std::vector<Outcome> expected;
  std::vector<std::vector<std::string>> expected_findings;
  for (const KindInput& input : inputs) {
    expected.push_back(Compute(input));
    ASSERT_TRUE(expected.back().Completed()) << expected.back().error.value_or("");
    expected_findings.push_back(Findings(input, expected.back().Shown()));
  }
  EXPECT_EQ(expected[2].table.Cell(route::kAcceptedSize, 5), "85,4");
  EXPECT_EQ(expected[2].table.Cell(route::kMaxSize, 5), "85,435");

  for (const auto& caller : callers) {
    SCOPED_TRACE(caller.what);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      SCOPED_TRACE(i);
      const ForeignControlWord foreign(caller.word);
      const Outcome outcome = Compute(inputs[i]);
      const std::vector<std::string> findings = Findings(inputs[i], outcome.Shown());
      EXPECT_EQ(ExtendedPrecision::ControlWord(), caller.word) << "the caller's setting is back";
      ASSERT_TRUE(outcome.Completed()) << outcome.error.value_or("");
      EXPECT_EQ(outcome.table, expected[i].table);
      EXPECT_EQ(outcome.Shown().totals, expected[i].Shown().totals);
      EXPECT_EQ(findings, expected_findings[i]);
    }
  }
}

}  // namespace
}  // namespace document
