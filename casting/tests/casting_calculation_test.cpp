/*
 * Runs the casting calculation on hand-built inputs and compares the cells, totals and failure
 * texts with worked-out values. Cast supplies an input, a test changes the fields it is about, and
 * Calculate fills the route table, where row 1 is the blank and the ticked steps follow from row
 * 2. A notice callback is counted wherever the sand-mould table matters. The failure tests start
 * from a table full of "old", so the cells left behind show how far Calculate got. Together they
 * pin its order: choices, stock surface and notice, minimum size, step rows, length, then the
 * computed sizes.
 */
#include "casting/casting_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "route/tests/table_testing.h"

namespace casting {
namespace {

using route::RouteTable;
using route::testing::Cells;
using route::testing::FailureOf;
using route::testing::FilledTable;
using Row = std::vector<std::string>;

// Numbers are read and written with this separator, so it governs both the input "100,007" and
// expected cells such as "102,707".
const route::NumberFormat kComma{','};

// A casting with the given choices; `ticked` items are ticked in the list these choices use.
Input Cast(Material material, int method, int casting_range, int accuracy_class,
           std::initializer_list<int> ticked = {}) {
  Input in;
  in.material = material;
  in.method = method;
  in.casting_range = casting_range;
  in.accuracy_class = accuracy_class;
  // The method and class index kStepLists and in.steps here, so both must be valid when Cast is
  // called. A test of a bad choice has to set it afterwards.
  const std::size_t list = StepListIndex(method, accuracy_class);
  in.steps[list] = route::testing::Ticks(kStepLists[list].size(), ticked);
  in.part.format = kComma;
  return in;
}

constexpr Material kIron = Material::kCastIron;
constexpr Material kSteel = Material::kSteel;
constexpr Material kNonFerrous = Material::kNonFerrous;

TEST(Casting, ChillMouldRouteRoundsAcceptedSizesToHundredths) {
  RouteTable table;
  // Items 0 and 11 become rows 2 and 3. The part's length and tolerance keep their defaults.
  Input in = Cast(kIron, 1, 0, 0, {0, 11});
  in.part.size = "100,007";
  const route::Totals totals = Calculate(in, table).totals;
  // Sizes build up from the last row: 100,007 + 0,2 = 100,207, then + 2,5 = 102,707. The accepted
  // minimum is that rounded to 102,71, and the maximum adds the tolerance to the rounded value:
  // 102,71 + 0,87 = 103,58.
  EXPECT_EQ(Cells(table, 1), (Row{"Отливка", "200", "300", "750", "---", "102,707", "870", "103,58",
                                  "102,71", "---", "---"}));
  // A step's minimum allowance comes from the surface left by the row above, doubled for the
  // diameter: 2 * (200 + 300 + 750) = 2500. The last two cells are differences of accepted sizes:
  // 103,58 - 100,56 gives 3020 and 102,71 - 100,21 gives 2500.
  EXPECT_EQ(Cells(table, 2), (Row{"Точ/фрез черн.   IT 12", "50", "50", "0", "2500", "100,207",
                                  "350", "100,56", "100,21", "3020", "2500"}));
  // The final row carries the part's own size, unrounded, and the part's tolerance of 100 instead
  // of the 15 that belongs to this step.
  EXPECT_EQ(Cells(table, 3), (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "200", "100,007",
                                  "100", "100,107", "100,007", "453", "203"}));
  // The totals sum the last two columns over the steps: 3020 + 453 and 2500 + 203.
  EXPECT_EQ(totals, (route::Totals{"3473", "2703"}));
}

// Each line is a row of the sand-mould table: Rz = h = half the entry for classes I, II, III.
// The notice comes exactly for the entries of 0, and the table is still completed.
TEST(Casting, SandMouldSurfaceAndTheNotMadeCheck) {
  const struct {
    Material material;
    int casting_range;
    const char* half[3];
  } rows[] = {
      {kIron, 0, {"200", "250", "300"}},       {kIron, 1, {"300", "350", "400"}},
      {kIron, 2, {"400", "450", "500"}},       {kIron, 3, {"0", "0", "750"}},
      {kIron, 4, {"0", "0", "1000"}},          {kSteel, 0, {"150", "200", "250"}},
      {kSteel, 1, {"250", "300", "350"}},      {kSteel, 2, {"350", "400", "450"}},
      {kSteel, 3, {"0", "0", "650"}},          {kSteel, 4, {"0", "0", "850"}},
      {kNonFerrous, 0, {"100", "150", "200"}}, {kNonFerrous, 1, {"200", "250", "300"}},
      {kNonFerrous, 2, {"0", "0", "400"}},     {kNonFerrous, 3, {"0", "0", "550"}},
      {kNonFerrous, 4, {"0", "0", "0"}},
  };
  for (const auto& r : rows) {
    for (int accuracy_class = 0; accuracy_class < 3; ++accuracy_class) {
      // Item 0 is ticked so that there is a row 2, whose allowance is checked below.
      Input in = Cast(r.material, kSandMoulds, r.casting_range, accuracy_class, {0});
      int notices = 0;
      in.on_not_made = [&] { ++notices; };
      RouteTable table;
      EXPECT_EQ(FailureOf([&] { Calculate(in, table); }), "");
      const std::string expected = r.half[accuracy_class];
      const auto where = ::testing::Message() << static_cast<int>(r.material) << " "
                                              << r.casting_range << " " << accuracy_class;
      EXPECT_EQ(table.Cell(route::kRz, 1), expected) << where;
      EXPECT_EQ(table.Cell(route::kH, 1), expected) << where;
      EXPECT_EQ(notices, expected == "0" ? 1 : 0) << where;
      // This cell needs the accepted sizes of rows 1 and 2, so a filled one shows that the
      // calculation went on past the notice.
      EXPECT_EQ(table.Cell(route::kMaxLimitAllowance, 2).empty(), false) << where;
    }
  }
}

// The class and casting range of a casting that is not made in sand moulds are not read.
TEST(Casting, OtherMethodsTakeRzByMethodAndHByMaterialWithoutNotice) {
  const struct {
    Material material;
    int method;
    const char* rz;
    const char* h;
  } cases[] = {
      {kIron, 1, "200", "300"},       {kIron, 2, "200", "300"},       {kIron, 3, "40", "260"},
      {kSteel, 1, "200", "200"},      {kSteel, 2, "200", "200"},      {kSteel, 3, "40", "160"},
      {kNonFerrous, 1, "200", "100"}, {kNonFerrous, 2, "200", "100"}, {kNonFerrous, 3, "40", "100"},
  };
  for (const auto& c : cases) {
    // Casting range 4 with class 0 is an entry of 0 for each of the three materials in sand
    // moulds, so reading it here would raise the notice.
    Input in = Cast(c.material, c.method, 4, 0);
    int notices = 0;
    in.on_not_made = [&] { ++notices; };
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kRz, 1), c.rz) << c.method;
    EXPECT_EQ(table.Cell(route::kH, 1), c.h) << c.method;
    EXPECT_EQ(notices, 0) << c.method;
  }
}

TEST(Casting, StockToleranceGradeByMethodAndClass) {
  // For a size over 80 up to 120 mm, 870, 2200 and 3500 µm are IT14, IT16 and IT17. The last three
  // cases vary the class to show that it has no effect outside sand moulds.
  const struct {
    int method;
    int accuracy_class;
    const char* tolerance;
  } cases[] = {
      {0, 0, "870"}, {0, 1, "2200"}, {0, 2, "3500"}, {1, 2, "870"}, {2, 1, "870"}, {3, 2, "870"},
  };
  for (const auto& c : cases) {
    RouteTable table;
    Calculate(Cast(kIron, c.method, 0, c.accuracy_class, {0}), table);
    EXPECT_EQ(table.Cell(route::kTolerance, 1), c.tolerance) << c.method << " " << c.accuracy_class;
  }
}

TEST(Casting, SpatialDeviationByFixingMethod) {
  // The deviation is the length times a factor: 1,5 for fixing methods 0 and 2, 0,6 for method 1.
  // So 123 gives 184,5 or 73,8.
  const struct {
    const char* length;
    int fixing;
    const char* deviation;
  } cases[] = {
      {"500", 0, "750"},  {"500", 2, "750"},   {"500", 1, "300"},
      {"123", 1, "73,8"}, {"123", 0, "184,5"},
  };
  for (const auto& c : cases) {
    Input in = Cast(kIron, 0, 0, 0);
    in.part.length = c.length;
    in.part.fixing_method = c.fixing;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kDeviation, 1), c.deviation) << c.length << " " << c.fixing;
  }
}

// Item i of list i is ticked in all five lists: only the chosen list makes a row.
TEST(Casting, MethodAndClassChooseTheStepList) {
  const struct {
    int method;
    int accuracy_class;
    std::size_t list;
  } cases[] = {
      {0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 3}, {2, 2, 3}, {3, 1, 4},
  };
  for (const auto& c : cases) {
    Input in = Cast(kIron, c.method, 0, c.accuracy_class);
    for (std::size_t list = 0; list < kStepLists.size(); ++list) {
      // This replaces the ticks Cast made. The item number equals the list number, so the name in
      // row 2 tells which list was used, and a second list in use would fill row 3.
      in.steps[list] = route::testing::Ticks(kStepLists[list].size(), {static_cast<int>(list)});
    }
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kName, 2), kStepLists[c.list][c.list].text) << c.list;
    EXPECT_EQ(table.Cell(route::kName, 3), "") << c.list;
  }
}

TEST(Casting, AllSeventeenClassIIIStepsRunBeyondTheShownRows) {
  Input in = Cast(kIron, kSandMoulds, 0, 2);
  in.steps[2] = route::testing::AllTicked(kSandClassIIISteps.size());
  RouteTable table;
  Calculate(in, table);
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(table.Cell(route::kName, 2 + i), kSandClassIIISteps[i].text);
  }
  // IT6 over 80 up to 120 mm is 22 µm.
  EXPECT_EQ(Cells(table, 17), (Row{"Шлиф. тонк.        IT 6", "0,63", "0", "0", "40", "100,00126",
                                   "22", "100,022", "100", "40", "40"}));
  // The part's tolerance of 100 µm is wider than the 22 µm of the row above, so the maximum
  // allowance is negative and is shown as such: 100,022 - 100,1 = -0,078 mm.
  EXPECT_EQ(Cells(table, 18), (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "1,26", "100",
                                   "100", "100,1", "100", "-78", "0"}));
}

TEST(Casting, BadMinimumSizeStopsAfterTheStockSurfaceAndTheNotice) {
  RouteTable table = FilledTable(20);
  Input in = Cast(kIron, kSandMoulds, 3, 0, {0, 12});
  in.part.size = "";
  // Both texts are bad, and the failure names the empty one, which proves that the size is read
  // before the length.
  in.part.length = "not read";
  int notices = 0;
  in.on_not_made = [&] { ++notices; };
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }), "'' is not a valid floating point value");
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Cells(table, 0)[0], "old");
  EXPECT_EQ(Cells(table, 1),
            (Row{"Отливка", "0", "0", "old", "old", "old", "old", "old", "old", "old", "old"}));
  route::testing::ExpectClearedThenOld(table, 2, 20);
}

TEST(Casting, BadLengthStopsAfterTheStepRows) {
  RouteTable table = FilledTable(20);
  Input in = Cast(kIron, kSandMoulds, 0, 0, {0, 12});
  in.part.length = "пятьсот";
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }),
            "'пятьсот' is not a valid floating point value");
  EXPECT_EQ(Cells(table, 1),
            (Row{"Отливка", "200", "200", "old", "old", "old", "870", "old", "old", "old", "old"}));
  // The surface and tolerance of a step are written before the length is read; the allowance and
  // size cells are still blank from the clearing.
  EXPECT_EQ(Cells(table, 2),
            (Row{"Точ/фрез черн.   IT 12", "50", "50", "0", "", "", "350", "", "", "", ""}));
  // The final row holds its step's tolerance: Edit2 and Edit3 are not yet copied.
  EXPECT_EQ(Cells(table, 3),
            (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "", "", "15", "", "", "", ""}));
  // The clearing that precedes the step rows does not reach row 10.
  EXPECT_EQ(Cells(table, 10), Row(11, "old"));
}

TEST(Casting, ChoiceOutsideItsListWritesNothing) {
  const char* const kRange = "Выберите значение из списка «Наибольший размер отливки, мм»";
  // Each refused case has exactly one bad choice, so its message does not depend on the order of
  // the checks. An empty message means the input is accepted.
  const struct {
    int method;
    int casting_range;
    int accuracy_class;
    int allowance_kind;
    int fixing_method;
    const char* message;
  } cases[] = {
      {0, -1, 0, 0, 0, kRange},
      {0, 5, 0, 0, 0, kRange},
      {0, 0, 3, 0, 0, "Выберите значение из списка «Класс точности»"},
      {4, 0, 0, 0, 0, "Выберите значение из списка «Способ литья»"},
      {-1, 0, 0, 0, 0, "Выберите значение из списка «Способ литья»"},
      {1, 0, 0, 2, 0, "Выберите значение из списка «Вид припуска»"},
      {3, 0, 0, 0, 3, "Выберите значение из списка «Способ закреления детали»"},
      // Class and casting range are read for sand moulds only.
      {1, -1, -1, 1, 2, ""},
      {3, 5, 3, 0, 1, ""},
  };
  for (const auto& c : cases) {
    // A valid casting comes first and the choices under test are put in afterwards, because Cast
    // itself indexes the step lists.
    Input in = Cast(kIron, 1, 0, 0);
    in.method = c.method;
    in.casting_range = c.casting_range;
    in.accuracy_class = c.accuracy_class;
    in.part.allowance_kind = c.allowance_kind;
    in.part.fixing_method = c.fixing_method;
    EXPECT_EQ(route::testing::ChoiceRefusal([&](RouteTable& table) { Calculate(in, table); }),
              c.message);
  }
}

}  // namespace
}  // namespace casting

namespace casting {
namespace {

// The chill-mould route by the refined method, as a hole: the sizes grow from the blank's
// smallest hole to the finished largest diameter, rounded down to hundredths.
TEST(CastingRefined, ChillMouldHole) {
  const struct {
    int allowance_kind;
    std::vector<Row> rows;  // rows 1 to 3
    route::Totals totals;
  } cases[] = {
      {0,
       {{"Отливка", "200", "300", "750", "---", "---", "97,2180616752057", "870", "96,34", "97,21",
         "---", "---"},
        {"Точ/фрез черн.   IT 12", "50", "50", "37,5", "100", "2513,27459504216",
         "99,7313362702479", "350", "99,38", "99,73", "3040", "2520"},
        {"Шлиф. тонк.        IT 5", "0,63", "0", "0", "5", "275,663729752108", "100,007", "100",
         "99,907", "100,007", "527", "277"}},
       {"3567", "2797"}},
      {1,
       {{"Отливка", "200", "300", "750", "---", "---", "98,5145", "870", "97,64", "98,51", "---",
         "---"},
        {"Точ/фрез черн.   IT 12", "50", "50", "37,5", "100", "1350", "99,8645", "350", "99,51",
         "99,86", "1870", "1350"},
        {"Шлиф. тонк.        IT 5", "0,63", "0", "0", "5", "142,5", "100,007", "100", "99,907",
         "100,007", "397", "147"}},
       {"2267", "1497"}},
  };
  for (const auto& c : cases) {
    Input in = Cast(kIron, 1, 0, 0, {0, 11});
    in.part.size = "100,007";
    in.part.allowance_kind = c.allowance_kind;
    // Each ticked item gets its setup error and refinement coefficient. The coefficient scales the
    // blank's deviation: 0,05 * 750 = 37,5. For kind 0 the deviation and setup error combine as a
    // root of squares and the sum is doubled: 2 * (50 + 50 + √(37,5² + 5²)) = 275,66. For kind 1
    // they are added once: 50 + 50 + 37,5 + 5 = 142,5.
    in.part.refined = {true, route::Surface::kHole, {{0, {"100", "0,05"}}, {11, {"5", "0"}}}};
    RouteTable table;
    const route::Result result = Calculate(in, table);
    const char* z = c.allowance_kind == 0 ? "2z" : "z";
    // The refined table has a twelfth column for ε, which the last argument of Cells asks for. For
    // a hole the calculated size is the largest diameter, and the smallest accepted one stands
    // first.
    EXPECT_EQ(Cells(table, 0, true),
              (Row{"", "Rz, мкм", "h, мкм", "Погр., мкм", "ε, мкм", std::string(z) + "(min),мкм",
                   "D(max),мм", "Td, мкм", "D(min),мм", "D(max),мм", std::string(z) + "(max),мкм",
                   std::string(z) + "(min),мкм"}));
    for (int row = 1; row <= 3; ++row) {
      // The tolerance is taken off the rounded largest diameter, 97,21 - 0,87 = 96,34, and the
      // maximum allowance is the difference of smallest diameters: 99,38 - 96,34 gives 3040.
      EXPECT_EQ(Cells(table, row, true), c.rows[static_cast<std::size_t>(row - 1)]) << row;
    }
    EXPECT_EQ(result.totals, c.totals);
  }
}

}  // namespace
}  // namespace casting
