// The route's findings: one route per kind of finding, clean routes with none, and the sums check
// that tells binary noise in the last digits from a real difference.
#include "document/findings.h"

#include <gtest/gtest.h>

#include "document/tests/document_testing.h"

namespace document {
namespace {

rolled::Input LargeRolledBar() {
  rolled::Input in = testing::RolledInput();
  in.rolling = rolled::Rolling::kSectional;
  in.steps = testing::Ticks(rolled::kSteps.size(), {4, 6, 8});
  in.part = testing::CommaPart("240", "98765,4321", "19");
  return in;
}

// The refined method's die forging with steps 0, 2 and 9, ε and K_y on items 0 and 2, as a hole.
forging::Input DieForgingHole(const char* size) {
  forging::Input in = testing::ForgingInput();
  in.method = 0;
  in.size_class = 0;
  in.part = testing::CommaPart("150", size, "100");
  in.part.refined.on = true;
  in.part.refined.surface = route::Surface::kHole;
  in.part.refined.steps[0] = {"250", "0,06"};
  in.part.refined.steps[2] = {"16", "0,05"};
  return in;
}

struct Case {
  const char* name;
  KindInput input;
  std::vector<std::string> findings;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"LastStepWiderThanThePart",
       testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30"),
       {"«Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 мкм шире допуска детали 30 мкм: "
        "маршрут не обеспечивает точность детали."}},
      {"EarlierStepReachesThePartAndNegativeMaximumAllowances",
       testing::SandClassIII({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100",
                             "100"),
       {"«Точ/фрез тонк.   IT 9»: допуск перехода 87 мкм уже не шире допуска детали 100 мкм: "
        "следующие за ним переходы служат только шероховатости поверхности.",
        "«Шлиф. черн.         IT 9»: 2z(max) = -32 мкм — предельный припуск отрицателен: допуск "
        "перехода 87 мкм шире допуска предыдущего перехода «Точ/фрез тонк.   IT 7» 35 мкм.",
        "«Шлиф. тонк.        IT 5»: 2z(max) = -78 мкм — предельный припуск отрицателен: допуск "
        "детали 100 мкм шире допуска предыдущего перехода «Шлиф. тонк.        IT 6» 22 мкм."}},
      {"AcceptedSizesOutOfOrder",
       // The size above rounds down to 100 below the part's 100,004.
       testing::SandClassIII({15, 16}, "100,004", "15", 1),
       {"«Шлиф. тонк.        IT 5»: z(min) = -4 мкм — предельный припуск отрицателен: принятые "
        "размеры идут не по порядку (100 мм у предыдущего перехода «Шлиф. тонк.        IT 6», "
        "100,004 мм у этого перехода)."}},
      {"SizeOfZero",
       testing::SandClassIII({16}, "0", "100"),
       {"«Шлиф. тонк.        IT 5»: расчётный размер 0 мм и принятый размер 0 мм не больше нуля: "
        "такого размера быть не может."}},
      {"SumsDifferBeyondThePrintedDigits",
       // At 10^15 mm the 15-digit sizes lose the tolerances and the allowances alike.
       testing::SandClassIII({16}, "1E15", "100"),
       {"Σ2z(max) − Σ2z(min) = 10000 − 0 = 10000 мкм не равно разности допусков заготовки и "
        "детали 6300 − 100 = 6200 мкм: стороны расходятся на 3800 мкм, больше последней "
        "записанной цифры допусков."}},
      {"PartExactlyAsWideAsTheLastStep", testing::SandClassIII({0, 1, 2, 3, 4}, "100", "220"), {}},
      {"Rolled", testing::RolledInput(), {}},
      {"Forging", testing::ForgingInput(), {}},
      // Its sums differ only in the 15th digit: noise, no finding of the sums.
      {"RolledBarWithNoiseInTheSums",
       LargeRolledBar(),
       {"«Шлиф. черн.         IT 8»: допуск последнего перехода 97 мкм шире допуска детали 19 "
        "мкм: маршрут не обеспечивает точность детали."}},
      {"NoSteps", testing::SandClassIII({}, "100", "100"), {}},
      {"Hole", DieForgingHole("100,5"), {}},
      // The blank's hole comes out below 0: the hole is made in solid material.
      {"HoleFromSolid",
       DieForgingHole("2"),
       {"«Точ/фрез чис.      IT 11»: допуск перехода 60 мкм уже не шире допуска детали 100 мкм: "
        "следующие за ним переходы служат только шероховатости поверхности.",
        "«Поковка»: расчётный размер -0,65879086241437 мм и принятый размер -0,7 мм не больше "
        "нуля: отверстия такого размера нет, его получают в сплошном материале."}},
  };
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FindingsOfRoute : public ::testing::TestWithParam<Case> {};

TEST_P(FindingsOfRoute, AreTheExpectedSentences) {
  const Case& c = GetParam();
  const Document doc = testing::Calculated(c.input);
  EXPECT_EQ(Findings(doc.input, *doc.result), c.findings);
}

INSTANTIATE_TEST_SUITE_P(Routes, FindingsOfRoute, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Findings, NumbersComeWithTheSeparatorOfTheCalculation) {
  casting::Input in = testing::SandClassIII(
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100.004", "100.5");
  in.part.format.decimal_separator = '.';
  const Document doc = testing::Calculated(in);
  const std::vector<std::string> findings = Findings(doc.input, *doc.result);
  ASSERT_FALSE(findings.empty());
  EXPECT_NE(findings.back().find("допуск детали 100.5 мкм"), std::string::npos) << findings.back();
}

TEST(Findings, ResultOpenedWithInputsChangedSinceLeavesOutTheLastStepsOwnTolerance) {
  // The saved inputs tick another last step than the result shows: its grade is not the one the
  // part's tolerance replaced, so that finding is left out; the rest read the table alone.
  casting::Input in = testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30");
  const Document doc = testing::Calculated(in);
  in.steps[2] = testing::Ticks(casting::kSandClassIIISteps.size(), {0, 1, 2, 3});
  EXPECT_EQ(Findings(in, *doc.result), std::vector<std::string>{});
}

TEST(Findings, CellsThatAreNoNumberLeaveOutOnlyTheFindingsThatReadThem) {
  Document doc = testing::Calculated(testing::SandClassIII(
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100", "100"));
  doc.result->rows[12][route::kMaxLimitAllowance] = "x";  // «Шлиф. черн. IT 9»'s -32
  doc.result->totals.max_allowance = "";
  const std::vector<std::string> findings = Findings(doc.input, *doc.result);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_TRUE(findings[0].starts_with("«Точ/фрез тонк.   IT 9»")) << findings[0];
  EXPECT_TRUE(findings[1].starts_with("«Шлиф. тонк.        IT 5»: 2z(max) = -78")) << findings[1];
}

TEST(CheckSums, NoiseInTheLastDigitsIsNotADifference) {
  const Document doc = testing::Calculated(LargeRolledBar());
  const SumsCheck check = CheckSums(*doc.result, {','});
  EXPECT_EQ(check.left_value, "3981,00000000001");
  EXPECT_EQ(check.right_value, "3981");
  EXPECT_FALSE(check.equal);
  EXPECT_FALSE(check.differs_beyond_printed_digit);

  // The threshold is half a unit of the last digit the tolerances are written with: the same
  // blank's tolerance written to eleven decimals makes the 1E-11 a difference, to ten not.
  ShownResult shown = *doc.result;
  const std::string tolerance = shown.rows[1][route::kTolerance];
  shown.rows[1][route::kTolerance] = tolerance + ",00000000000";
  EXPECT_TRUE(CheckSums(shown, {','}).differs_beyond_printed_digit);
  shown.rows[1][route::kTolerance] = tolerance + ",0000000000";
  EXPECT_FALSE(CheckSums(shown, {','}).differs_beyond_printed_digit);
}

}  // namespace
}  // namespace document
