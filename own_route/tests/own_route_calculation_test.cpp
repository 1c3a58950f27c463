#include "own_route/own_route_calculation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "testing/table_testing.h"

namespace own_route {
namespace {

using route::RouteTable;
using route::Surface;
using route::testing::Cells;
using Row = std::vector<std::string>;

const Row kShaftTitles = {"",          "Rz, мкм",     "h, мкм",      "Погр., мкм",
                          "ε, мкм",    "2z(min),мкм", "d(min),мм",   "Td, мкм",
                          "d(max),мм", "d(min),мм",   "2z(max),мкм", "2z(min),мкм"};
const Row kOneSidedHoleTitles = {"",          "Rz, мкм",    "h, мкм",     "Погр., мкм",
                                 "ε, мкм",    "z(min),мкм", "D(max),мм",  "Td, мкм",
                                 "D(min),мм", "D(max),мм",  "z(max),мкм", "z(min),мкм"};

// The die forging's route of the refined method typed in as one's own: a shaft, two-sided,
// rounded to tenths, with the comma.
Input Forging() {
  Input in;
  in.part.size = "100,5";
  in.part.format = route::NumberFormat{','};
  in.rounding = 1;
  in.blank = {"Поковка", "160", "200", "270", {}, "2200", ""};
  in.steps = {{"Точ/фрез черн.", "100", "100", "870", "250", "", "0,06", ""},
              {"Точ/фрез чис.", "25", "25", "220", "16", "", "0,05", ""},
              {"Шлиф. тонк.", "2,5", "5", "100", "", "", "", ""}};
  return in;
}

struct Computed {
  std::vector<Row> rows;  // 0 to the final row, 12 columns as shown
  route::Totals totals;
};

Computed Compute(const Input& in) {
  RouteTable table;
  const route::Result result = Calculate(in, table);
  Computed computed;
  for (int row = 0; row <= result.final_row; ++row)
    computed.rows.push_back(Cells(table, row, true));
  computed.totals = result.totals;
  return computed;
}

TEST(OwnRoute, TheDieForgingsRouteTypedInGivesItsTableCellForCell) {
  const Computed computed = Compute(Forging());
  const std::vector<Row> expected = {
      kShaftTitles,
      {"Поковка", "160", "200", "270", "---", "---", "102,528473334812", "2200", "104,8", "102,6",
       "---", "---"},
      {"Точ/фрез черн.", "100", "100", "16,2", "250", "1455,93477971896", "101,072538555093", "870",
       "101,97", "101,1", "2830", "1500"},
      {"Точ/фрез чис.", "25", "25", "13,5", "16", "445,538555093459", "100,627", "220", "100,92",
       "100,7", "1050", "400"},
      {"Шлиф. тонк.", "2,5", "5", "0", "0", "127", "100,5", "100", "100,6", "100,5", "320", "200"},
  };
  EXPECT_EQ(computed.rows, expected);
  EXPECT_EQ(computed.totals, (route::Totals{"4200", "2100"}));
}

TEST(OwnRoute, TypedAcceptedSizesReplaceTheRoundedOnes) {
  Input in = Forging();
  in.blank.accepted = "103";
  in.steps[1].accepted = "100,65";
  const Computed computed = Compute(in);
  ASSERT_EQ(computed.rows.size(), 5u);
  const auto limits = [&](int row) {
    const Row& r = computed.rows[static_cast<std::size_t>(row)];
    return Row{r[8], r[9], r[10], r[11]};
  };
  EXPECT_EQ(limits(1), (Row{"105,2", "103", "---", "---"}));
  EXPECT_EQ(limits(2), (Row{"101,97", "101,1", "3230", "1900"}));
  EXPECT_EQ(limits(3), (Row{"100,87", "100,65", "1100", "450"}));
  EXPECT_EQ(limits(4), (Row{"100,6", "100,5", "270", "150"}));
  EXPECT_EQ(computed.totals, (route::Totals{"4600", "2500"}));
  // The calculated sizes stay those of the minimum allowances.
  EXPECT_EQ(computed.rows[1][6], "102,528473334812");
}

Input Route(std::string size, Blank blank, std::vector<Step> steps) {
  Input in;
  in.part.size = std::move(size);
  in.part.format = route::NumberFormat{','};
  in.blank = std::move(blank);
  in.steps = std::move(steps);
  return in;
}

Input Hole(Input in, int allowance_kind) {
  in.part.refined.surface = Surface::kHole;
  in.part.allowance_kind = allowance_kind;
  return in;
}

struct Case {
  const char* name;
  Input input;
  std::vector<Row> rows;  // rows 1 to the final row
  route::Totals totals;
};

TEST(OwnRoute, EdgesOfTheRouteCellByCell) {
  const Case cases[] = {
      // The blank's calculated size 31,7 is already on the tenth its Td 1300 gives; the grade
      // IT12 at 30 mm (the range over 18 up to 30) is 210.
      {"one step, a grade, a size already round",
       Route("30", {"Пруток", "150", "200", "500", {}, "1300", ""},
             {{"Точение", "50", "50", "IT12", "", "", "", ""}}),
       {{"Пруток", "150", "200", "500", "---", "---", "31,7", "1300", "33", "31,7", "---", "---"},
        {"Точение", "50", "50", "0", "0", "1700", "30", "210", "30,21", "30", "2790", "1700"}},
       {"2790", "1700"}},
      // z(min) = Rz + h + ρ + ε down the hole; 57,28 is on its Td 150's hundredth, the blank's
      // 56,28 goes down to the whole millimetre of its Td 1000.
      {"a hole, one-sided",
       Hole(Route("57,4", {"Отливка", "200", "300", "400", {}, "1000", ""},
                  {{"Зенкерование", "50", "50", "150", "100", "", "0,05", ""},
                   {"Развёртывание", "10", "20", "58", "", "", "", ""}}),
            1),
       {{"Отливка", "200", "300", "400", "---", "---", "56,28", "1000", "55", "56", "---", "---"},
        {"Зенкерование", "50", "50", "20", "100", "1000", "57,28", "150", "57,13", "57,28", "2130",
         "1280"},
        {"Развёртывание", "10", "20", "0", "0", "120", "57,4", "58", "57,342", "57,4", "212",
         "120"}},
       {"2342", "1400"}},
      // ρ₀ = √(1000² + 500²); K_y takes that cell's text.
      {"ρ₀ from two components",
       Route("50",
             {"Штамповка", "150", "250", "", {{"ρ_см", "1000"}, {"ρ_кор", "500"}}, "3000", ""},
             {{"Точение черновое", "50", "50", "400", "", "", "0,06", ""},
              {"Точение чистовое", "20", "20", "100", "", "", "", ""}}),
       {{"Штамповка", "150", "250", "1118,03398874989", "---", "---", "53,3702320561498", "3000",
         "57", "54", "---", "---"},
        {"Точение черновое", "50", "50", "67,0820393249934", "0", "3036,06797749978",
         "50,33416407865", "400", "50,8", "50,4", "6200", "3600"},
        {"Точение чистовое", "20", "20", "0", "0", "334,164078649987", "50", "100", "50,1", "50",
         "700", "400"}},
       {"6900", "4000"}},
      // Texts as typed: a ρ typed with leading zeros is written as a number, the final row's Td
      // and size keep their texts.
      {"typed ρ, the final row's texts as typed",
       Route("30,50", {"Пруток", "0150", "200", "500", {}, "1300", ""},
             {{"Точение", "50", "50", "IT12", "", "016,20", "", ""},
              {"Шлифование", "5", "10", "33,0", "", "", "", ""}}),
       {{"Пруток", "150", "200", "500", "---", "---", "32,4324", "1300", "33,8", "32,5", "---",
         "---"},
        {"Точение", "50", "50", "16,2", "0", "1700", "30,7324", "250", "30,99", "30,74", "2810",
         "1760"},
        {"Шлифование", "5", "10", "0", "0", "232,4", "30,50", "33,0", "30,533", "30,50", "457",
         "240"}},
       {"3267", "2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Computed computed = Compute(c.input);
    ASSERT_EQ(computed.rows.size(), c.rows.size() + 1);
    EXPECT_EQ(computed.rows[0][5].substr(0, 2), c.input.part.allowance_kind == 0 ? "2z" : "z(");
    for (std::size_t row = 1; row < computed.rows.size(); ++row) {
      EXPECT_EQ(computed.rows[row], c.rows[row - 1]) << row;
    }
    EXPECT_EQ(computed.totals, c.totals);
  }
  EXPECT_EQ(Compute(cases[1].input).rows[0], kOneSidedHoleTitles);
}

// A grade is the standard tolerance at the finished size's range, whose upper bound belongs to
// it: IT17, IT7 and IT6 are 2100, 21 and 13 at 30 mm, 2500, 25 and 16 just above; the first and
// the last grade of the table are taken.
TEST(OwnRoute, AGradeTakesTheFinishedSizesRange) {
  for (const auto& [size, it17, it7, it6] :
       {std::tuple{"30", "2100", "21", "13"}, {"30,001", "2500", "25", "16"}}) {
    SCOPED_TRACE(size);
    const Computed computed = Compute(Route(size, {"Пруток", "150", "200", "500", {}, "1300", ""},
                                            {{"Обдирка", "50", "50", "IT17", "", "", "", ""},
                                             {"Точение", "50", "50", "IT7", "", "", "", ""},
                                             {"Шлифование", "5", "10", "it 6", "", "", "", ""}}));
    EXPECT_EQ(computed.rows[2][7], it17);
    EXPECT_EQ(computed.rows[3][7], it7);
    EXPECT_EQ(computed.rows[4][7], it6);  // the final row's Td is the grade's tolerance
  }
  Input it5 = Route("30", {"Пруток", "150", "200", "500", {}, "1300", ""},
                    {{"Шлифование", "5", "10", " IT5 ", "", "", "", ""}});
  EXPECT_EQ(Compute(it5).rows[2][7], "9");
}

// The blank above one step whose two-sided allowance is 2·(100 + h): with h 92,5 its calculated
// size is 57,385, with h 90 the round 57,38 (a hole: the finished size 57,77 less the same).
TEST(OwnRoute, EachRoundingRuleOnARoundAndAnUnroundSize) {
  struct Rounding {
    const char* name;
    int rounding;
    std::string tolerance;  // the blank's Td
    std::string h;
    std::string accepted;  // typed, or empty
    Surface surface;
    const char* expected;
  };
  const Rounding cases[] = {
      {"Td 150: hundredths, up", kRoundingByTolerance, "150", "92,5", "", Surface::kShaft, "57,39"},
      {"Td 150: already round", kRoundingByTolerance, "150", "90", "", Surface::kShaft, "57,38"},
      {"Td 150: a hole, down", kRoundingByTolerance, "150", "92,5", "", Surface::kHole, "57,38"},
      {"Td 58: thousandths", kRoundingByTolerance, "58", "92,55", "", Surface::kShaft, "57,386"},
      {"Td 58: already round", kRoundingByTolerance, "58", "92,5", "", Surface::kShaft, "57,385"},
      {"Td 2200: tenths", kRoundingByTolerance, "2200", "92,5", "", Surface::kShaft, "57,4"},
      {"Td 3000: whole millimetres", kRoundingByTolerance, "3000", "92,5", "", Surface::kShaft,
       "58"},
      {"Td 1,5: four decimals", kRoundingByTolerance, "1,5", "92,55", "", Surface::kShaft,
       "57,3851"},
      {"fixed 0", 0, "150", "92,5", "", Surface::kShaft, "58"},
      {"fixed 0, a hole", 0, "150", "92,5", "", Surface::kHole, "57"},
      {"fixed 2: already round", 2, "58", "90", "", Surface::kShaft, "57,38"},
      {"fixed 6", 6, "2200", "92,55", "", Surface::kShaft, "57,3851"},
      {"typed above the calculated size", 0, "150", "92,5", "57,5", Surface::kShaft, "57,5"},
      {"typed below the calculated size", kRoundingByTolerance, "150", "92,5", "57,30",
       Surface::kShaft, "57,3"},
  };
  for (const Rounding& c : cases) {
    SCOPED_TRACE(c.name);
    const bool hole = c.surface == Surface::kHole;
    Input in =
        Route(hole ? "57,77" : "57", {"Заготовка", "100", c.h, "0", {}, c.tolerance, c.accepted},
              {{"Переход", "10", "10", "50", "", "", "", ""}});
    in.part.refined.surface = c.surface;
    in.rounding = c.rounding;
    const Computed computed = Compute(in);
    EXPECT_EQ(computed.rows[1][9], c.expected);
  }
}

TEST(OwnRoute, ToleranceDecimalsFollowTheTextOfTheTd) {
  const std::pair<const char*, int> cases[] = {
      {"150", 2},    {"58", 3},     {"2200", 1}, {"3000", 0}, {"10000", 0}, {"1,5", 4},
      {"0,0025", 6}, {"1,5E-5", 6}, {"1E20", 6}, {"2e3", 6},  {"7", 3},
  };
  for (const auto& [text, decimals] : cases) {
    EXPECT_EQ(ToleranceDecimals(text, ','), decimals) << text;
  }
}

struct Refusal {
  const char* name;
  std::function<void(Input&)> change;
  std::string message;
  Field field;
  int row;
};

// Every refusal comes before anything is written, naming the row and the field.
TEST(OwnRoute, BadInputIsRefusedBeforeAnythingIsWritten) {
  const Refusal cases[] = {
      {"no size", [](Input& in) { in.part.size = ""; },
       "Поле «Min диаметр вала, мм»: значение не задано.", Field::kSize, kWholeRoute},
      {"a size that is no number", [](Input& in) { in.part.size = "100.5"; },
       "Поле «Min диаметр вала, мм»: «100.5» — не число.", Field::kSize, kWholeRoute},
      {"a hole's size that is no number",
       [](Input& in) {
         in.part.refined.surface = Surface::kHole;
         in.part.size = "100.5";
       },
       "Поле «Max диаметр отверстия, мм»: «100.5» — не число.", Field::kSize, kWholeRoute},
      {"an unknown rounding", [](Input& in) { in.rounding = 7; },
       "Поле «Округление принятых размеров»: округляют по допуску или до 0…6 знаков после "
       "запятой, а задано 7.",
       Field::kRounding, kWholeRoute},
      {"no blank", [](Input& in) { in.blank = {}; },
       "Заготовка, поле «Rz, мкм»: значение не задано.", Field::kRz, kBlank},
      {"a blank's h that is no number", [](Input& in) { in.blank.h = "2OO"; },
       "Заготовка, поле «h, мкм»: «2OO» — не число.", Field::kH, kBlank},
      {"a negative ρ₀", [](Input& in) { in.blank.deviation = "-270"; },
       "Заготовка, поле «ρ, мкм»: отрицательное значение «-270» недопустимо.", Field::kDeviation,
       kBlank},
      {"ρ₀ typed and as components",
       [](Input& in) {
         in.blank.components = {{"ρ_см", "200"}};
       },
       "Заготовка, поле «ρ, мкм»: ρ₀ задано и числом, и составляющими, а нужно что-то одно.",
       Field::kDeviation, kBlank},
      {"a negative component",
       [](Input& in) {
         in.blank.deviation = "";
         in.blank.components = {{"ρ_см", "200"}, {"ρ_кор", "-1"}};
       },
       "Заготовка, составляющая ρ₀ «ρ_кор»: отрицательное значение «-1» недопустимо.",
       Field::kComponent, kBlank},
      {"a component without a value",
       [](Input& in) {
         in.blank.deviation = "";
         in.blank.components = {{"", ""}};
       },
       "Заготовка, составляющая ρ₀ 1: значение не задано.", Field::kComponent, kBlank},
      {"a blank's Td of 0", [](Input& in) { in.blank.tolerance = "0"; },
       "Заготовка, поле «Td, мкм»: допуск «0» должен быть больше нуля.", Field::kTolerance, kBlank},
      {"a blank's Td as a grade", [](Input& in) { in.blank.tolerance = "IT14"; },
       "Заготовка, поле «Td, мкм»: «IT14» — не число.", Field::kTolerance, kBlank},
      {"a blank's accepted size that is no number", [](Input& in) { in.blank.accepted = "103 мм"; },
       "Заготовка, поле «Принятый размер, мм»: «103 мм» — не число.", Field::kAccepted, kBlank},
      {"no step", [](Input& in) { in.steps.clear(); },
       "Таблица «Заготовка и переходы»: в маршруте нет ни одного перехода.", Field::kSteps,
       kWholeRoute},
      {"a step's Rz missing", [](Input& in) { in.steps[1].rz = " "; },
       "Переход 2, поле «Rz, мкм»: значение не задано.", Field::kRz, 2},
      {"a negative h", [](Input& in) { in.steps[0].h = "-100"; },
       "Переход 1, поле «h, мкм»: отрицательное значение «-100» недопустимо.", Field::kH, 1},
      {"a negative Td", [](Input& in) { in.steps[2].tolerance = "-100"; },
       "Переход 3, поле «Td, мкм»: допуск «-100» должен быть больше нуля.", Field::kTolerance, 3},
      {"a grade below IT5", [](Input& in) { in.steps[0].tolerance = "IT4"; },
       "Переход 1, поле «Td, мкм»: квалитета «IT4» нет в таблице допусков: в ней IT5…IT17.",
       Field::kTolerance, 1},
      {"a grade above IT17", [](Input& in) { in.steps[0].tolerance = "IT18"; },
       "Переход 1, поле «Td, мкм»: квалитета «IT18» нет в таблице допусков: в ней IT5…IT17.",
       Field::kTolerance, 1},
      {"a grade that is no grade", [](Input& in) { in.steps[0].tolerance = "IT"; },
       "Переход 1, поле «Td, мкм»: «IT» — не число.", Field::kTolerance, 1},
      {"a negative ε", [](Input& in) { in.steps[1].setup_error = "-16"; },
       "Переход 2, поле «ε, мкм»: отрицательное значение «-16» недопустимо.", Field::kSetupError,
       2},
      {"an ε that is no number", [](Input& in) { in.steps[1].setup_error = "1,6,0"; },
       "Переход 2, поле «ε, мкм»: «1,6,0» — не число.", Field::kSetupError, 2},
      {"a negative K_y", [](Input& in) { in.steps[1].refinement = "-0,05"; },
       "Переход 2, поле «K_y»: отрицательное значение «-0,05» недопустимо.", Field::kRefinement, 2},
      {"a negative typed ρ",
       [](Input& in) {
         in.steps[1].refinement = "";
         in.steps[1].deviation = "-3";
       },
       "Переход 2, поле «ρ, мкм»: отрицательное значение «-3» недопустимо.", Field::kDeviation, 2},
      {"ρ and K_y at once", [](Input& in) { in.steps[0].deviation = "16,2"; },
       "Переход 1, поле «K_y»: заданы и ρ, и K_y, а нужно что-то одно.", Field::kRefinement, 1},
      {"an accepted size on the last step", [](Input& in) { in.steps[2].accepted = "100,5"; },
       "Переход 3, поле «Принятый размер, мм»: у последнего перехода размер — размер детали, "
       "принятый размер не задают.",
       Field::kAccepted, 3},
      {"a step's accepted size that is no number", [](Input& in) { in.steps[0].accepted = "x"; },
       "Переход 1, поле «Принятый размер, мм»: «x» — не число.", Field::kAccepted, 1},
      {"a name with a line break", [](Input& in) { in.steps[0].name = "Точение\nчерновое"; },
       "Переход 1, поле «Наименование»: в названии управляющий символ (табуляция или перевод "
       "строки).",
       Field::kName, 1},
      {"a blank's name that is no UTF-8", [](Input& in) { in.blank.name = "Поковка\xff"; },
       "Заготовка, поле «Наименование»: название не в кодировке UTF-8.", Field::kName, kBlank},
      {"a component's name on two lines",
       [](Input& in) {
         in.blank.deviation = "";
         in.blank.components = {{"ρ_см", "200"}, {"ρ\nкор", "100"}};
       },
       "Заготовка, составляющая ρ₀ «ρ\\nкор»: в названии управляющий символ (табуляция или "
       "перевод строки).",
       Field::kComponent, kBlank},
      {"a long text quoted in part", [](Input& in) { in.steps[0].rz = std::string(50, 'x'); },
       "Переход 1, поле «Rz, мкм»: «" + std::string(40, 'x') + "…» — не число.", Field::kRz, 1},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    Input in = Forging();
    c.change(in);
    RouteTable table = route::testing::FilledTable(6);
    try {
      Calculate(in, table);
      ADD_FAILURE() << "not refused";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_EQ(e.row(), c.row);
    }
    EXPECT_EQ(table, route::testing::FilledTable(6));
  }
}

// An arithmetic error is the engine's, after the cells written before it.
TEST(OwnRoute, AnOverflowIsTheEnginesError) {
  Input in = Forging();
  in.blank.deviation = "";
  in.blank.components = {{"ρ_см", "1E3000"}};
  EXPECT_EQ(route::testing::FailureOf([&] {
              RouteTable table;
              Calculate(in, table);
            }),
            route::kOverflow);
  try {
    RouteTable table;
    Calculate(in, table);
  } catch (const Error&) {
    ADD_FAILURE() << "an overflow is no refusal of the input";
  } catch (const route::CalcError&) {
  }
  // A size beyond the double range, which every kind reads as a double for its size range; the
  // check of the input passes it.
  Input huge = Forging();
  huge.part.size = "1E4000";
  EXPECT_NO_THROW(CheckInput(huge));
  EXPECT_EQ(route::testing::FailureOf([&] {
              RouteTable table;
              Calculate(huge, table);
            }),
            route::kOverflow);
}

}  // namespace
}  // namespace own_route
