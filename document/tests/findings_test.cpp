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

// A steel casting, sand moulds class I, as a hole by the refined method: the part's tolerance is
// wider than the step before's, so its 2z(max) falls below its 2z(min), both positive.
casting::Input HoleCasting() {
  casting::Input in;
  in.material = casting::Material::kSteel;
  in.method = casting::kSandMoulds;
  in.accuracy_class = 0;
  in.casting_range = 4;
  in.steps[0] = testing::Ticks(casting::kSandClassISteps.size(), {1, 9, 12});
  in.part = testing::CommaPart("240", "85,4", "54");
  in.part.fixing_method = 2;
  in.part.refined.on = true;
  in.part.refined.surface = route::Surface::kHole;
  in.part.refined.steps[1] = {"10", "0,06"};
  in.part.refined.steps[9] = {"0", "0,06"};
  in.part.refined.steps[12] = {"0", "0,05"};
  return in;
}

// A sectional rolled bar 100 mm long, the diameter range and the steps chosen, separator comma.
rolled::Input SectionalBar(int range, std::initializer_list<int> steps, const char* size,
                           const char* tolerance) {
  rolled::Input in;
  in.rolling = rolled::Rolling::kSectional;
  in.sectional_diameter = range;
  in.steps = testing::Ticks(rolled::kSteps.size(), steps);
  in.part = testing::CommaPart("100", size, tolerance);
  return in;
}

// The same bar by the refined method, ε and K_y 0.
rolled::Input Refined(rolled::Input in) {
  in.part.refined.on = true;
  return in;
}

forging::Input FreeForging(int size_class, const char* size) {
  forging::Input in;
  in.forging = forging::Forging::kFree;
  in.size_class = size_class;
  in.free_steps = testing::Ticks(forging::kFreeSteps.size(), {3});
  in.part = testing::CommaPart("150", size, "1000");
  return in;
}

casting::Input SandCasting(int range, const char* size) {
  casting::Input in = testing::SandClassIII({0}, size, "2000");
  in.casting_range = range;
  return in;
}

// The blank of a rolled bar, `size` mm, outside the diameter range `range`.
Finding BarOutsideItsRange(const char* size, const char* range) {
  return {FindingKind::kRangeMismatch, 1,
          std::string("«Прокат»: принятый размер заготовки ") + size +
              " мм вне выбранного диапазона диаметров проката «" + range +
              "»: выберите диапазон, в который он входит."};
}

// The cause of an accepted minimum allowance below the calculated one: by the short method, and
// by the refined method.
const std::string kNearest =
    "принятые размеры округлены до ближайшего значения; уточнённый расчёт округляет их к большему "
    "металлу.";
const std::string kTowardMaterial =
    "размер этого перехода округлён к большему металлу на большую величину, чем размер "
    "предыдущего.";

using Kind = FindingKind;

struct Case {
  const char* name;
  KindInput input;
  std::vector<Finding> findings;
};

// The findings of DieForgingHole when the blank's hole comes out below 0: the steps' three, the
// same at any size, and the blank's, `blank`.
std::vector<Finding> HoleFromSolid(std::string blank) {
  return {{Kind::kAccuracyReachedEarly, 3,
           "«Точ/фрез чис. IT 11»: допуск перехода 60 мкм уже не шире допуска детали 100 мкм: "
           "следующие за ним переходы служат только шероховатости поверхности."},
          {Kind::kAllowanceBelowMinimum, 2,
           "«Точ/фрез черн. IT 14»: принятый 2z(min) = 2000 мкм меньше расчётного 2z(min) = 2020 "
           "мкм: " +
               kTowardMaterial},
          {Kind::kLimitAllowancesInverted, 4,
           "«Шлиф. тонк. IT 5»: 2z(max) = 160 мкм меньше 2z(min) = 200 мкм: допуск детали "
           "100 мкм шире допуска предыдущего перехода «Точ/фрез чис. IT 11» 60 мкм."},
          {Kind::kSizeNotPositive, 1, std::move(blank)}};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"LastStepWiderThanThePart",
       testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30"),
       {{Kind::kToleranceNotReached, 6,
         "«Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 мкм шире допуска детали 30 мкм: "
         "маршрут не обеспечивает точность детали."}}},
      {"EarlierStepReachesThePartAndNegativeMaximumAllowances",
       testing::SandClassIII({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100",
                             "100"),
       {{Kind::kAccuracyReachedEarly, 9,
         "«Точ/фрез тонк. IT 9»: допуск перехода 87 мкм уже не шире допуска детали 100 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        // A negative 2z(max) is below 2z(min) too; it is told once, as negative.
        {Kind::kNegativeAllowance, 12,
         "«Шлиф. черн. IT 9»: 2z(max) = -32 мкм — предельный припуск отрицателен: допуск "
         "перехода 87 мкм шире допуска предыдущего перехода «Точ/фрез тонк. IT 7» 35 мкм."},
        {Kind::kNegativeAllowance, 18,
         "«Шлиф. тонк. IT 5»: 2z(max) = -78 мкм — предельный припуск отрицателен: допуск "
         "детали 100 мкм шире допуска предыдущего перехода «Шлиф. тонк. IT 6» 22 мкм."},
        // 100,00126 rounds to 100: nothing is left of the 1,26 µm.
        {Kind::kAllowanceBelowMinimum, 18,
         "«Шлиф. тонк. IT 5»: принятый 2z(min) = 0 мкм меньше расчётного 2z(min) = 1,26 мкм: " +
             kNearest}}},
      // An earlier step exactly as tight as the part already reaches it.
      {"EarlierStepExactlyAsTightAsThePart",
       testing::SandClassIII({15, 16}, "100", "22"),
       {{Kind::kAccuracyReachedEarly, 2,
         "«Шлиф. тонк. IT 6»: допуск перехода 22 мкм уже не шире допуска детали 22 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        {Kind::kAllowanceBelowMinimum, 3,
         "«Шлиф. тонк. IT 5»: принятый 2z(min) = 0 мкм меньше расчётного 2z(min) = 1,26 мкм: " +
             kNearest}}},
      // The first step's cause names the blank.
      {"PartWiderThanTheBlank",
       testing::SandClassIII({16}, "100", "9000"),
       {{Kind::kNegativeAllowance, 2,
         "«Шлиф. тонк. IT 5»: 2z(max) = -3100 мкм — предельный припуск отрицателен: допуск "
         "детали 9000 мкм шире допуска заготовки «Отливка» 3500 мкм."}}},
      {"AcceptedSizesOutOfOrder",
       // The size above rounds down to 100 below the part's 100,004.
       testing::SandClassIII({15, 16}, "100,004", "15", 1),
       {{Kind::kNegativeAllowance, 3,
         "«Шлиф. тонк. IT 5»: z(min) = -4 мкм — предельный припуск отрицателен: принятые "
         "размеры идут не по порядку (100 мм у предыдущего перехода «Шлиф. тонк. IT 6», "
         "100,004 мм у этого перехода)."}}},
      // The same out of order by a unit of the 16th digit: z(min) = -1,00001784630877E-7 µm lies
      // within the last digit of the sizes 100000 and 100000,0000000001 (1E-9 mm): no negative
      // allowance. (The blank of 100 m is beyond its casting's largest size.)
      {"AllowanceWithinTheSizesLastDigit",
       testing::SandClassIII({15, 16}, "100000,0000000001", "40", 1),
       {{Kind::kAccuracyReachedEarly, 2,
         "«Шлиф. тонк. IT 6»: допуск перехода 40 мкм уже не шире допуска детали 40 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        {Kind::kRangeMismatch, 1,
         "«Отливка»: принятый размер заготовки 100001,2 мм больше верхней границы 500 мм "
         "выбранного диапазона наибольшего размера отливки «До 500»: наибольший размер отливки "
         "не может быть меньше этого размера."},
        // Not below zero beyond the noise, but below the 0,63 µm calculated.
        {Kind::kAllowanceBelowMinimum, 3,
         "«Шлиф. тонк. IT 5»: принятый z(min) = -1,00001784630877E-7 мкм меньше расчётного z(min) "
         "= 0,63 мкм: " +
             kNearest}}},
      // The same with the part's tolerance wider than the step before's: the maximum's two causes.
      {"NegativeAllowanceOfTwoCauses",
       testing::SandClassIII({15, 16}, "100,004", "100", 1),
       {{Kind::kAccuracyReachedEarly, 2,
         "«Шлиф. тонк. IT 6»: допуск перехода 22 мкм уже не шире допуска детали 100 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        {Kind::kNegativeAllowance, 3,
         "«Шлиф. тонк. IT 5»: z(max) = -82 мкм — предельный припуск отрицателен: допуск "
         "детали 100 мкм шире допуска предыдущего перехода «Шлиф. тонк. IT 6» 22 мкм; "
         "принятые размеры идут не по порядку (100 мм у предыдущего перехода «Шлиф. тонк. IT 6»"
         ", 100,004 мм у этого перехода)."},
        {Kind::kNegativeAllowance, 3,
         "«Шлиф. тонк. IT 5»: z(min) = -4 мкм — предельный припуск отрицателен: принятые "
         "размеры идут не по порядку (100 мм у предыдущего перехода «Шлиф. тонк. IT 6», "
         "100,004 мм у этого перехода)."}}},
      {"SizeOfZero",
       testing::SandClassIII({16}, "0", "100"),
       {{Kind::kSizeNotPositive, 2,
         "«Шлиф. тонк. IT 5»: расчётный размер 0 мм и принятый размер 0 мм не больше нуля: "
         "такого размера быть не может."}}},
      {"SumsDifferBeyondThePrintedDigits",
       // At 10^15 mm the 15-digit sizes lose the tolerances and the allowances alike.
       testing::SandClassIII({16}, "1E15", "100"),
       {{Kind::kRangeMismatch, 1,
         "«Отливка»: принятый размер заготовки 1E15 мм больше верхней границы 500 мм выбранного "
         "диапазона наибольшего размера отливки «До 500»: наибольший размер отливки не может "
         "быть меньше этого размера."},
        {Kind::kSumsCheck, 0,
         "Σ2z(max) − Σ2z(min) = 10000 − 0 = 10000 мкм не равно разности допусков заготовки и "
         "детали 6300 − 100 = 6200 мкм: стороны расходятся на 3800 мкм, больше последней "
         "записанной цифры допусков."}}},
      {"PartExactlyAsWideAsTheLastStep", testing::SandClassIII({0, 1, 2, 3, 4}, "100", "220"), {}},
      // 65,7318 rounds to 65,73 and 62,906 to 62,91, leaving 2820 of the 2825,8 µm.
      {"Rolled",
       testing::RolledInput(),
       {{Kind::kAllowanceBelowMinimum, 2,
         "«Точен. черн. IT 12»: принятый 2z(min) = 2820 мкм меньше расчётного 2z(min) = 2825,8 "
         "мкм: " +
             kNearest}}},
      // 100,05 rounds to 100,0 (a tie, to even): nothing is left of the 50 µm.
      {"Forging",
       testing::ForgingInput(),
       {{Kind::kAllowanceBelowMinimum, 4,
         "«Шлиф. тонк. IT 5»: принятый z(min) = 0 мкм меньше расчётного z(min) = 50 мкм: " +
             kNearest}}},
      // Its sums differ only in the 15th digit: noise, no finding of the sums.
      {"RolledBarWithNoiseInTheSums",
       LargeRolledBar(),
       {{Kind::kToleranceNotReached, 4,
         "«Шлиф. черн. IT 8»: допуск последнего перехода 97 мкм шире допуска детали 19 "
         "мкм: маршрут не обеспечивает точность детали."},
        BarOutsideItsRange("98767,2", "До 30"),
        {Kind::kAllowanceBelowMinimum, 3,
         "«Точен. тонк. IT 7»: принятый 2z(min) = 10,0000000000051 мкм меньше расчётного 2z(min) = "
         "12,6 мкм: " +
             kNearest}}},
      {"NoSteps", testing::SandClassIII({}, "100", "100"), {}},
      // The refined method rounds each hole's size down, this step's by more than the one before.
      {"Hole",
       DieForgingHole("100,5"),
       {{Kind::kAllowanceBelowMinimum, 3,
         "«Точ/фрез чис. IT 11»: принятый 2z(min) = 400 мкм меньше расчётного 2z(min) = "
         "445,538555093459 мкм: " +
             kTowardMaterial}}},
      {"HoleWithMaximumAllowanceBelowMinimum",
       HoleCasting(),
       {{Kind::kAccuracyReachedEarly, 3,
         "«Шлиф. чист. IT 7»: допуск перехода 35 мкм уже не шире допуска детали 54 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        {Kind::kAllowanceBelowMinimum, 2,
         "«Точ/фрез чис. IT 11»: принятый 2z(min) = 720 мкм меньше расчётного 2z(min) = "
         "720,277724214764 мкм: " +
             kTowardMaterial},
        {Kind::kAllowanceBelowMinimum, 3,
         "«Шлиф. чист. IT 7»: принятый 2z(min) = 140 мкм меньше расчётного 2z(min) = 143,2 мкм: " +
             kTowardMaterial},
        {Kind::kLimitAllowancesInverted, 4,
         "«Шлиф. тонк. IT 5»: 2z(max) = 71 мкм меньше 2z(min) = 90 мкм: допуск детали 54 "
         "мкм шире допуска предыдущего перехода «Шлиф. чист. IT 7» 35 мкм."}}},
      // The blank's hole comes out below 0: the hole is made in solid material.
      {"HoleFromSolid", DieForgingHole("2"),
       HoleFromSolid("«Поковка»: расчётный размер -0,65879086241437 мм и принятый размер -0,7 мм "
                     "не больше нуля: отверстия такого размера нет, его получают в сплошном "
                     "материале.")},
      // The calculated size 0,04121 mm is above 0; the accepted one, rounded down, is not.
      // The short method rounds each accepted size to the nearest hundredth: 50,2524 to 50,25 and
      // 50,0064 to 50,01, which leaves 240 of the 246 µm calculated for «Точен. тонк. IT 7». The
      // blank's 51,3 mm is beyond the bar's diameters «До   30».
      {"ShaftOfFiftyH7",
       SectionalBar(0, {1, 6, 12}, "50", "25"),
       {{Kind::kAccuracyReachedEarly, 3,
         "«Точен. тонк. IT 7»: допуск перехода 25 мкм уже не шире допуска детали 25 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        BarOutsideItsRange("51,3", "До 30"),
        {Kind::kAllowanceBelowMinimum, 3,
         "«Точен. тонк. IT 7»: принятый 2z(min) = 240 мкм меньше расчётного 2z(min) = 246 мкм: " +
             kNearest}}},
      // Rounded toward more material, 50,2524 goes to 50,26: the 246 µm are kept.
      {"ShaftOfFiftyH7ByTheRefinedMethod",
       Refined(SectionalBar(0, {1, 6, 12}, "50", "25")),
       {{Kind::kAccuracyReachedEarly, 3,
         "«Точен. тонк. IT 7»: допуск перехода 25 мкм уже не шире допуска детали 25 мкм: "
         "следующие за ним переходы служат только шероховатости поверхности."},
        BarOutsideItsRange("51,31", "До 30")}},
      {"BlankOfFiftyTwoUpToThirty",
       SectionalBar(0, {1}, "50,95", "300"),
       {BarOutsideItsRange("52", "До 30")}},
      // «Св.   30  до    80» holds a diameter above 30 and up to 80.
      {"BlankAtTheUpperBound", SectionalBar(1, {1}, "78,68", "300"), {}},
      {"BlankAboveTheUpperBound",
       SectionalBar(1, {1}, "78,69", "300"),
       {BarOutsideItsRange("80,01", "Св. 30 до 80")}},
      {"BlankAtTheLowerBound",
       SectionalBar(1, {1}, "28,68", "300"),
       {BarOutsideItsRange("30", "Св. 30 до 80")}},
      {"BlankAboveTheLowerBound", SectionalBar(1, {1}, "28,69", "300"), {}},
      // The largest size of a free forging and of a casting cannot be below the blank's size.
      {"FreeForgingAboveItsSizeClass",
       FreeForging(0, "180"),
       {{Kind::kRangeMismatch, 1,
         "«Поковка»: принятый размер заготовки 182,2 мм больше верхней границы 180 мм выбранного "
         "диапазона наибольшего размера поковки «До 180»: наибольший размер поковки не может "
         "быть меньше этого размера."}}},
      {"FreeForgingInItsSizeClass", FreeForging(0, "170"), {}},
      {"CastingAboveItsRange",
       SandCasting(0, "500"),
       {{Kind::kToleranceNotReached, 2,
         "«Обдирка IT 16»: допуск последнего перехода 4000 мкм шире допуска детали 2000 мкм: "
         "маршрут не обеспечивает точность детали."},
        {Kind::kRangeMismatch, 1,
         "«Отливка»: принятый размер заготовки 502,4 мм больше верхней границы 500 мм выбранного "
         "диапазона наибольшего размера отливки «До 500»: наибольший размер отливки не может "
         "быть меньше этого размера."}}},
      {"CastingInTheRangeWithoutBound",
       SandCasting(4, "100000"),
       {{Kind::kToleranceNotReached, 2,
         "«Обдирка IT 16»: допуск последнего перехода 4000 мкм шире допуска детали 2000 мкм: "
         "маршрут не обеспечивает точность детали."}}},
      {"HoleFromSolidByTheAcceptedSizeAlone", DieForgingHole("2,7"),
       HoleFromSolid("«Поковка»: принятый размер 0 мм не больше нуля: отверстия такого размера "
                     "нет, его получают в сплошном материале.")},
  };
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FindingsOfRoute : public ::testing::TestWithParam<Case> {};

TEST_P(FindingsOfRoute, AreTheExpectedKindsRowsAndSentences) {
  const Case& c = GetParam();
  const Document doc = testing::Calculated(c.input);
  const std::vector<Finding> findings = RouteFindings(doc.input, *doc.result);
  ASSERT_EQ(findings.size(), c.findings.size());
  for (std::size_t i = 0; i < findings.size(); ++i) {
    EXPECT_EQ(FindingKindWord(findings[i].kind), FindingKindWord(c.findings[i].kind)) << i;
    EXPECT_EQ(findings[i].row, c.findings[i].row) << i;
    EXPECT_EQ(findings[i].text, c.findings[i].text) << i;
  }
  // The window, the note and standard error show the sentences alone.
  std::vector<std::string> texts;
  for (const Finding& finding : c.findings) texts.push_back(finding.text);
  EXPECT_EQ(Findings(doc.input, *doc.result), texts);
}

INSTANTIATE_TEST_SUITE_P(Routes, FindingsOfRoute, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Findings, KindsHaveTheirWords) {
  const std::pair<Kind, const char*> words[] = {
      {Kind::kToleranceNotReached, "tolerance-not-reached"},
      {Kind::kAccuracyReachedEarly, "accuracy-reached-early"},
      {Kind::kNegativeAllowance, "negative-allowance"},
      {Kind::kSizeNotPositive, "size-not-positive"},
      {Kind::kSumsCheck, "sums-check"},
      {Kind::kLimitAllowancesInverted, "limit-allowances-inverted"},
      {Kind::kAllowanceBelowMinimum, "allowance-below-minimum"},
      {Kind::kRangeMismatch, "range-mismatch"},
  };
  for (const auto& [kind, word] : words) EXPECT_EQ(FindingKindWord(kind), word);
}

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

TEST(Findings, ResultOpenedWithInputsChangedSinceLeavesOutTheRangeOfTheBlank) {
  // The result was calculated with «До 30», whose stock row the cross-helical bar's «До 10» does
  // not give: the range chosen now is not the one the blank was found with.
  rolled::Input in = SectionalBar(0, {1, 6, 12}, "50", "25");
  const Document doc = testing::Calculated(in);
  const auto kinds = [&](const rolled::Input& input) {
    std::vector<std::string_view> words;
    for (const Finding& f : RouteFindings(input, *doc.result)) {
      words.push_back(FindingKindWord(f.kind));
    }
    return words;
  };
  EXPECT_EQ(kinds(in), (std::vector<std::string_view>{"accuracy-reached-early", "range-mismatch",
                                                      "allowance-below-minimum"}));
  in.rolling = rolled::Rolling::kCrossHelical;
  EXPECT_EQ(kinds(in),
            (std::vector<std::string_view>{"accuracy-reached-early", "allowance-below-minimum"}));
}

// A result edited by hand may name a step on two lines, or give a title a byte that is no UTF-8:
// the finding shows them as escapes and stays one line.
TEST(Findings, TextsOfTheResultWithControlCharactersAreShownOnOneLine) {
  Document doc = testing::Calculated(SectionalBar(0, {1, 6, 12}, "50", "25"));
  doc.result->rows[3][route::kName] = "Точен.\nтонк.   IT 7";
  doc.result->rows[0][route::kMinLimitAllowance] = "2z(min)\xff,мкм";
  const std::vector<std::string> findings = Findings(doc.input, *doc.result);
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_TRUE(findings[0].starts_with("«Точен.\\nтонк. IT 7»: допуск перехода 25 мкм"))
      << findings[0];
  EXPECT_EQ(findings[2],
            "«Точен.\\nтонк. IT 7»: принятый 2z(min)\\xff = 240 мкм меньше расчётного 2z(min) = "
            "246 мкм: " +
                kNearest);
  EXPECT_EQ(AllowanceBelowMinimum(doc.result->rows, 3, {','}, "задан")->text,
            "«Точен.\\nтонк. IT 7»: принятый 2z(min)\\xff = 240 мкм меньше расчётного 2z(min) = "
            "246 мкм: задан.");
}

TEST(Findings, CellsThatAreNoNumberLeaveOutOnlyTheFindingsThatReadThem) {
  Document doc = testing::Calculated(testing::SandClassIII(
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "100", "100"));
  doc.result->rows[12][route::kMaxLimitAllowance] = "x";  // «Шлиф. черн. IT 9»'s -32
  doc.result->totals.max_allowance = "";
  doc.result->rows[18][route::kMinAllowance] = "";  // «Шлиф. тонк. IT 5»'s 1,26
  const std::vector<std::string> findings = Findings(doc.input, *doc.result);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_TRUE(findings[0].starts_with("«Точ/фрез тонк. IT 9»")) << findings[0];
  EXPECT_TRUE(findings[1].starts_with("«Шлиф. тонк. IT 5»: 2z(max) = -78")) << findings[1];
}

// The finding of one row, with the cause its caller gives: the row that loses allowance, and none
// for a row that keeps it, a row that is no step and a cell that is no number.
TEST(Findings, AllowanceBelowMinimumOfOneRow) {
  ShownResult shown = *testing::Calculated(SectionalBar(0, {1, 6, 12}, "50", "25")).result;
  const std::optional<Finding> finding =
      AllowanceBelowMinimum(shown.rows, 3, {','}, "принятый размер задан технологом");
  ASSERT_TRUE(finding);
  EXPECT_EQ(finding->kind, Kind::kAllowanceBelowMinimum);
  EXPECT_EQ(finding->row, 3);
  EXPECT_EQ(finding->text,
            "«Точен. тонк. IT 7»: принятый 2z(min) = 240 мкм меньше расчётного 2z(min) = 246 мкм: "
            "принятый размер задан технологом.");
  for (int row : {1, 2, 4, 5}) {
    EXPECT_FALSE(AllowanceBelowMinimum(shown.rows, row, {','}, "")) << row;
  }
  shown.rows[3][route::kAcceptedSize] = "x";
  EXPECT_FALSE(AllowanceBelowMinimum(shown.rows, 3, {','}, ""));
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
