#include "part/part_calculation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "part/tests/part_testing.h"

namespace part {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Cells(const SurfaceSummary& s) {
  std::vector<std::string> cells = {s.designation,     s.finished_size, s.tolerance, s.blank_size,
                                    s.calculated_size, s.max_total,     s.min_total};
  if (s.link) {
    cells.insert(cells.end(), {s.link->accepted_size, s.link->drawing, s.link->allowances,
                               s.link->limit_size, s.link->limit_working});
  }
  return cells;
}

// Each surface's line of the summary holds the texts of its own table: the final row's accepted
// size and tolerance, the blank row's accepted and calculated sizes, the totals.
TEST(PartSummaryTest, HoldsEachSurfacesOwnTableTexts) {
  // A shaft from the rolled kind, the forged shaft linked to Ø60 and the hole as a route of one's
  // own linked to Ø20 отв.
  Part p = testing::ForgingPart("60", "20,4");
  p.surfaces.insert(p.surfaces.begin(), {"Ø50h7", testing::Calculated(testing::Shaft()), ""});
  p.surfaces[2].document = testing::Calculated(testing::RouteHole("20,4"));
  ASSERT_TRUE(std::holds_alternative<own_route::Input>(p.surfaces[2].document.input));
  const PartResult result = Calculate(p);
  ASSERT_EQ(result.surfaces.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const document::ShownResult own = *p.surfaces[i].document.result;
    const SurfaceSummary& s = result.surfaces[i].summary;
    const int f = own.FinalRow();
    EXPECT_EQ(s.finished_size, own.rows[f][route::kAcceptedSize]);
    EXPECT_EQ(s.tolerance, own.rows[f][route::kTolerance]);
    EXPECT_EQ(s.blank_size, own.rows[route::kStockRow][route::kAcceptedSize]);
    EXPECT_EQ(s.calculated_size, own.rows[route::kStockRow][route::kCalculatedSize]);
    EXPECT_EQ(s.max_total, own.totals.max_allowance);
    EXPECT_EQ(s.min_total, own.totals.min_allowance);
  }
  EXPECT_THAT(Cells(result.surfaces[0].summary),
              ElementsAre("Ø50h7", "50", "25", "53,23", "53,226", "4805", "3230"));
  EXPECT_EQ(result.surfaces[0].summary.route,
            "Прокат → Обдирка IT 14 → Точен. черн. IT 12 → Точен. п/чист. IT 11");
  EXPECT_THAT(Cells(result.surfaces[1].summary),
              ElementsAre("Ø60h8", "60", "30", "61,8", "61,82", "3670", "1800", "63",
                          "63 +0,9 −0,5", "1,4 / 1,4", "62,5", "63 − 0,5"));
  EXPECT_THAT(Cells(result.surfaces[2].summary),
              ElementsAre("Ø20H7 отв.", "20,4", "21", "17,9", "17,98", "3779", "2500", "17,5",
                          "17,5 +0,4 −0,8", "1,3 / 1,3", "17,9", "17,5 + 0,4"));
  EXPECT_TRUE(result.surfaces[2].summary.hole);
  EXPECT_TRUE(result.findings.empty());
}

TEST(PartSummaryTest, TakesEachDocumentsSeparatorIntoThePartsOwn) {
  Part p = testing::BarPart();
  rolled::Input point = testing::Shaft();
  point.part.format.decimal_separator = '.';
  p.surfaces[0].document = testing::Calculated(point);
  const PartResult result = Calculate(p);
  const SurfaceSummary& s = result.surfaces[0].summary;
  EXPECT_EQ(s.blank_size, "53,23");
  EXPECT_EQ(s.calculated_size, "53,226");
}

// The forging's limit size on the side of less material (an outer size's accepted size plus its
// lower deviation, a hole's plus its upper one) against the analytic blank's calculated size.
TEST(ForgingLinkTest, FindsAForgingThatDoesNotCoverTheAnalyticBlankOnEitherSide) {
  // Ø60: 63 − 0,5 = 62,5 covers 61,82; the hole's 17,5 + 0,4 = 17,9 does not cover 17,58.
  std::vector<Finding> findings = Calculate(testing::ForgingPart("60", "20")).findings;
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, FindingKind::kForgingBelowAnalytic);
  EXPECT_EQ(findings[0].surface, 1);
  EXPECT_EQ(findings[0].text,
            "Поверхность «Ø20H7 отв.»: наибольший размер отверстия поковки «Ø20 отв.» 17,9 мм "
            "(17,5 + 0,4) больше расчётного размера заготовки 17,58 мм: поковка не покрывает "
            "расчётный минимальный припуск.");

  // 62,5 does not cover 62,62; 17,9 covers 17,98.
  findings = Calculate(testing::ForgingPart("60,8", "20,4")).findings;
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].surface, 0);
  EXPECT_EQ(findings[0].text,
            "Поверхность «Ø60h8»: наименьший размер поковки «Ø60» 62,5 мм (63 − 0,5) меньше "
            "расчётного размера заготовки 62,62 мм: поковка не покрывает расчётный минимальный "
            "припуск.");
}

TEST(ForgingLinkTest, AnEqualLimitSizeCoversOnBothSides) {
  // 60,68 gives the calculated 62,5 exactly; 20,32 gives 17,9.
  const PartResult result = Calculate(testing::ForgingPart("60,68", "20,32"));
  EXPECT_EQ(result.surfaces[0].summary.calculated_size, "62,5");
  EXPECT_EQ(result.surfaces[1].summary.calculated_size, "17,9");
  EXPECT_TRUE(result.findings.empty());
}

TEST(BarBlankTest, ShowsTheLeastDiameterAndFindsABarBelowIt) {
  Part p = testing::BarPart();
  p.surfaces.push_back({"Ø20H7", testing::Calculated(testing::ForgedHole()), ""});
  PartResult result = Calculate(p);
  // The hole's blank size is no diameter of the bar.
  EXPECT_EQ(result.least_diameter, "53,226");
  EXPECT_TRUE(result.findings.empty());

  p.blank.diameter = "53,2";
  result = Calculate(p);
  ASSERT_EQ(result.findings.size(), 1u);
  EXPECT_EQ(result.findings[0].kind, FindingKind::kBarBelowAnalytic);
  EXPECT_EQ(result.findings[0].text,
            "Диаметр проката 53,2 мм меньше наибольшего расчётного размера заготовки 53,226 мм "
            "(Поверхность «Ø50h7»): пруток не покрывает расчётный минимальный припуск.");
}

TEST(BlankMassFindingTest, FindsABlankLighterThanThePart) {
  Part p = testing::BarPart();
  p.fields.mass = "4";
  const PartResult result = Calculate(p);
  ASSERT_EQ(result.findings.size(), 1u);
  EXPECT_EQ(result.findings[0].kind, FindingKind::kBlankLighterThanPart);
  EXPECT_EQ(result.findings[0].text,
            "Масса заготовки 3,917 кг меньше массы детали 4 кг: КИМ 1,021 больше единицы.");
}

struct RefusalCase {
  const char* name;
  void (*change)(Part&);
  Field field;
  int surface;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PartRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PartRefusalTest, NamesTheFieldAndTheSurface) {
  const RefusalCase& c = GetParam();
  Part p = testing::ForgingPart();
  c.change(p);
  try {
    Calculate(p);
    FAIL() << "not refused";
  } catch (const Error& e) {
    EXPECT_EQ(e.what(), std::string(c.message));
    EXPECT_EQ(e.field(), c.field);
    EXPECT_EQ(e.surface(), c.surface);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PartRefusalTest,
    ::testing::Values(
        RefusalCase{"PartMassNoNumber", [](Part& p) { p.fields.mass = "2.1"; }, Field::kPartMass,
                    -1, "Поле «Масса детали, кг»: «2.1» не является числом"},
        RefusalCase{"BarDiameterZero",
                    [](Part& p) {
                      p.blank.kind = BlankKind::kBar;
                      p.blank.diameter = "0";
                      p.blank.length = "210";
                      for (Surface& s : p.surfaces) s.link.clear();
                    },
                    Field::kDiameter, -1, "Поле «Диаметр d, мм»: значение должно быть больше нуля"},
        RefusalCase{"CastingWithoutMass",
                    [](Part& p) {
                      p.blank.kind = BlankKind::kCasting;
                      p.blank.mass = "";
                    },
                    Field::kBlankMass, -1, "Поле «Масса заготовки, кг»: «» не является числом"},
        RefusalCase{"ForgingRefused", [](Part& p) { p.blank.forging.input.kr = "-1"; },
                    Field::kForging, -1,
                    "Заготовка «Штамповка по ГОСТ 7505-89»: Поле «Коэффициент Kр»: значение должно "
                    "быть больше нуля"},
        RefusalCase{"SurfaceFails",
                    [](Part& p) {
                      forging::Input in = testing::ForgedShaft("60,x");
                      p.surfaces[1].document = document::Document{in, std::nullopt};
                    },
                    Field::kSurface, 1,
                    "Поверхность «Ø20H7 отв.»: '60,x' is not a valid floating point value."},
        RefusalCase{"DesignationOfTwoLines",
                    [](Part& p) { p.surfaces[1].designation = "Ø20H7\nотв."; }, Field::kDesignation,
                    1,
                    "Поверхность «Ø20H7\\nотв.», поле «Обозначение»: обозначение содержит "
                    "управляющий символ (табуляцию, перевод строки или другой), а оно пишется в "
                    "одну строку"},
        RefusalCase{"DesignationNotUtf8", [](Part& p) { p.surfaces[0].designation = "Ø60\xff"; },
                    Field::kDesignation, 0,
                    "Поверхность «Ø60\\xff», поле «Обозначение»: обозначение не в кодировке UTF-8"},
        RefusalCase{"LinkToNoDimension", [](Part& p) { p.surfaces[0].link = "Ø70"; }, Field::kLink,
                    0, "Поверхность «Ø60h8», поле «Размер поковки»: в поковке нет размера «Ø70»"},
        RefusalCase{"LinkToANameOfTwoDimensions",
                    [](Part& p) { p.blank.forging.input.dimensions[2].name = "Ø20 отв."; },
                    Field::kLink, 1,
                    "Поверхность «Ø20H7 отв.», поле «Размер поковки»: в поковке несколько "
                    "размеров «Ø20 отв.», а ссылка называет один"},
        RefusalCase{"HoleLinkedToAnOuterSize", [](Part& p) { p.surfaces[1].link = "Ø60"; },
                    Field::kLink, 1,
                    "Поверхность «Ø20H7 отв.», поле «Размер поковки»: отверстие связывают только "
                    "с внутренним размером поковки, а «Ø60» — наружный"},
        RefusalCase{"ShaftLinkedToAHole", [](Part& p) { p.surfaces[0].link = "Ø20 отв."; },
                    Field::kLink, 0,
                    "Поверхность «Ø60h8», поле «Размер поковки»: наружную поверхность связывают "
                    "с наружным размером поковки или толщиной, а «Ø20 отв.» — внутренний"},
        RefusalCase{"LinkWithoutForging",
                    [](Part& p) {
                      p.blank.kind = BlankKind::kOther;
                      p.blank.mass = "1";
                    },
                    Field::kLink, 0,
                    "Поверхность «Ø60h8», поле «Размер поковки»: размер поковки задают только у "
                    "заготовки «Штамповка по ГОСТ 7505-89»"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace part
