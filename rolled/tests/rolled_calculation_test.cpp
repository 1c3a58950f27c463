/*
 * Runs the rolled-stock calculation on in-memory inputs and compares the texts it leaves in the
 * route table, and in two tests the totals, with literal values. The two input builders start from
 * the window's defaults, and each test changes only the fields it is about before calling
 * Calculate. Some tests start from a table filled with "old", so a cell that was not reached can
 * be told from one that was cleared or written. That pins the order in which Calculate reads its
 * inputs and writes its cells.
 */
#include "rolled/rolled_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "route/tests/table_testing.h"

namespace rolled {
namespace {

using route::RouteTable;
using route::testing::Cells;
using route::testing::FailureOf;
using route::testing::FilledTable;
using Row = std::vector<std::string>;

// The same format parses the inputs and prints the cells, so both "30,1" and the expected "31,786"
// use a decimal comma.
const route::NumberFormat kComma{','};

// The numbers are item indexes into kSteps, counted from 0, not table rows: item 12 is the last of
// the thirteen.
std::vector<bool> Ticks(std::initializer_list<int> ticked) {
  return route::testing::Ticks(kSteps.size(), ticked);
}

// Size 30, tolerance 100 and length 100 come from the defaults of Input, as do accuracy 0 and
// diameter 0. With no ticks the stock row is also the final row.
Input Sectional(std::initializer_list<int> ticked = {}) {
  Input in;
  in.steps = Ticks(ticked);
  in.part.format = kComma;
  return in;
}

// Only the cross-helical pair of indexes is set here. A caller that switches the rolling kind back
// must set the sectional pair itself, or it gets the defaults.
Input CrossHelical(int accuracy, int diameter) {
  Input in = Sectional();
  in.rolling = Rolling::kCrossHelical;
  in.cross_helical_accuracy = accuracy;
  in.cross_helical_diameter = diameter;
  return in;
}

// The deviation is 2,5 × 100 = 250, so the first step needs 2 × (125 + 150 + 250) = 1050, and the
// next two 2 × (125 + 120) = 490 and 2 × (63 + 60) = 246. Sizes build upward from 30: 30,246, then
// 30,736, then 31,786, each carried on unrounded while the accepted size beside it is rounded to
// hundredths. The last row's tolerance is the typed 100, not that of IT5. The totals differ by
// 2990 − 1790 = 1200, which equals 1300 − 100.
TEST(RolledStock, WorkedExampleWithTheWindowDefaults) {
  RouteTable table;
  const route::Totals totals = Calculate(Sectional({0, 1, 12}), table).totals;
  EXPECT_EQ(Cells(table, 0),
            (Row{"", "Rz, мкм", "h, мкм", "Погр., мкм", "2z(min),мкм", "d(min),мм", "Td, мкм",
                 "d(max),мм", "d(min),мм", "2z(max),мкм", "2z(min),мкм"}));
  EXPECT_EQ(Cells(table, 1), (Row{"Прокат", "125", "150", "250", "---", "31,786", "1300", "33,09",
                                  "31,79", "---", "---"}));
  EXPECT_EQ(Cells(table, 2), (Row{"Обдирка               IT 14", "125", "120", "0", "1050",
                                  "30,736", "520", "31,26", "30,74", "1830", "1050"}));
  EXPECT_EQ(Cells(table, 3), (Row{"Точен. черн.         IT 12", "63", "60", "0", "490", "30,246",
                                  "210", "30,46", "30,25", "800", "490"}));
  EXPECT_EQ(Cells(table, 4), (Row{"Шлиф. тонк.         IT 5", "0,8", "2", "0", "246", "30", "100",
                                  "30,1", "30", "360", "250"}));
  EXPECT_EQ(totals, (route::Totals{"2990", "1790"}));
}

// Covers each cell of both stock tables through the accuracy index, whose order is not that of the
// table rows: sectional index 0 takes rows 4 and 5. Both cross-helical accuracies share one h row,
// so h repeats between them while Rz changes.
TEST(RolledStock, StockRoughnessAndDefectLayerOfEveryBar) {
  const struct {
    Rolling rolling;
    int accuracy;
    int diameter;
    const char* rz;
    const char* h;
  } cases[] = {
      {Rolling::kSectional, 0, 0, "125", "150"},
      {Rolling::kSectional, 0, 1, "160", "250"},
      {Rolling::kSectional, 0, 2, "200", "300"},
      {Rolling::kSectional, 0, 3, "320", "400"},
      {Rolling::kSectional, 1, 0, "80", "100"},
      {Rolling::kSectional, 1, 1, "125", "150"},
      {Rolling::kSectional, 1, 2, "160", "200"},
      {Rolling::kSectional, 1, 3, "250", "300"},
      {Rolling::kSectional, 2, 0, "63", "50"},
      {Rolling::kSectional, 2, 1, "100", "75"},
      {Rolling::kSectional, 2, 2, "125", "100"},
      {Rolling::kSectional, 2, 3, "200", "200"},
      {Rolling::kCrossHelical, 0, 0, "100", "100"},
      {Rolling::kCrossHelical, 0, 1, "200", "180"},
      {Rolling::kCrossHelical, 0, 2, "320", "300"},
      {Rolling::kCrossHelical, 0, 3, "500", "500"},
      {Rolling::kCrossHelical, 0, 4, "800", "800"},
      {Rolling::kCrossHelical, 0, 5, "1250", "1200"},
      {Rolling::kCrossHelical, 0, 6, "1600", "2000"},
      {Rolling::kCrossHelical, 1, 0, "63", "100"},
      {Rolling::kCrossHelical, 1, 1, "100", "180"},
      {Rolling::kCrossHelical, 1, 2, "160", "300"},
      {Rolling::kCrossHelical, 1, 3, "320", "500"},
      {Rolling::kCrossHelical, 1, 4, "500", "800"},
      {Rolling::kCrossHelical, 1, 5, "800", "1200"},
      {Rolling::kCrossHelical, 1, 6, "1250", "2000"},
  };
  for (const auto& c : cases) {
    // Both pairs of indexes get the same numbers, although some lie outside the other kind's
    // lists, such as diameter 6 for sectional stock. This works because only the chosen kind's
    // pair is checked and read.
    Input in = CrossHelical(c.accuracy, c.diameter);
    in.rolling = c.rolling;
    in.sectional_accuracy = c.accuracy;
    in.sectional_diameter = c.diameter;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kRz, 1), c.rz) << c.accuracy << " " << c.diameter;
    EXPECT_EQ(table.Cell(route::kH, 1), c.h) << c.accuracy << " " << c.diameter;
  }
}

// Fixing methods 0 and 2 expect curvature times length, with the sign kept: 2,5 × −12,5 = −31,25.
// The values for method 1 agree with 4kL/(4k² + 1) rounded to tenths: k = 2,5 and L = 100 give
// 1000/26 = 38,46, hence "38,5", so a larger curvature gives a smaller deviation here. The last
// case shows that spaces around the number and an exponent are accepted.
TEST(RolledStock, SpatialDeviationByFixingMethod) {
  const struct {
    Rolling rolling;
    int accuracy;
    int fixing;
    const char* length;
    const char* deviation;
  } cases[] = {
      {Rolling::kSectional, 0, 1, "100", "38,5"},     {Rolling::kSectional, 1, 1, "100", "80"},
      {Rolling::kSectional, 2, 1, "100", "100"},      {Rolling::kCrossHelical, 0, 1, "100", "24,6"},
      {Rolling::kCrossHelical, 1, 1, "100", "47,1"},  {Rolling::kSectional, 0, 0, "100", "250"},
      {Rolling::kSectional, 1, 0, "100", "100"},      {Rolling::kSectional, 2, 0, "100", "50"},
      {Rolling::kCrossHelical, 0, 0, "100", "400"},   {Rolling::kCrossHelical, 1, 0, "100", "200"},
      {Rolling::kSectional, 0, 2, "100", "250"},      {Rolling::kSectional, 1, 2, "100", "100"},
      {Rolling::kSectional, 2, 2, "100", "50"},       {Rolling::kCrossHelical, 0, 2, "100", "400"},
      {Rolling::kCrossHelical, 1, 2, "100", "200"},   {Rolling::kSectional, 0, 0, "0", "0"},
      {Rolling::kSectional, 0, 0, "-12,5", "-31,25"}, {Rolling::kSectional, 0, 1, " 1E2 ", "38,5"},
  };
  for (const auto& c : cases) {
    Input in = CrossHelical(c.accuracy, 0);
    in.rolling = c.rolling;
    in.sectional_accuracy = c.accuracy;
    in.part.fixing_method = c.fixing;
    in.part.length = c.length;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kDeviation, 1), c.deviation)
        << c.accuracy << " " << c.fixing << " " << c.length;
  }
}

// A size of exactly 30 still belongs to the lower range, and 30,1 moves to the next one. The typed
// part size decides this, not the bar: the cross-helical case uses diameter item 6, over 120 up to
// 180 mm, and still expects 1600.
TEST(RolledStock, StockToleranceIsIT16AtTheSizeRangeOfTheMinimumDiameter) {
  const struct {
    Rolling rolling;
    std::vector<bool> steps;
    const char* size;
    const char* tolerance;
  } cases[] = {
      {Rolling::kSectional, Ticks({0}), "30", "1300"},
      {Rolling::kSectional, Ticks({0}), "30,1", "1600"},
      {Rolling::kCrossHelical, Ticks({3}), "30,1", "1600"},
      {Rolling::kSectional, Ticks({}), "30", "100"},  // the stock row is final: Edit3's text
  };
  for (const auto& c : cases) {
    Input in = CrossHelical(1, 6);
    in.rolling = c.rolling;
    in.steps = c.steps;
    in.part.size = c.size;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kTolerance, 1), c.tolerance) << c.size;
  }
}

// Item i lands in row 2 + i, so the last step is in row 14. Its largest allowance is negative
// because the typed tolerance of 100 is wider than the 13 of the row above: (30,033 − 30,1) × 1000
// = −67. The value is shown as it comes out, not clamped to 0.
TEST(RolledStock, AllThirteenStepsRunBeyondTheShownRows) {
  RouteTable table;
  Input in = Sectional();
  in.steps = route::testing::AllTicked(kSteps.size());
  Calculate(in, table);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(table.Cell(route::kName, 2 + i), kSteps[i].text);
  // 2 × (3,2 + 6) from row 13 and 2 × (6,3 + 12) from row 12; over 18 up to 30 mm IT6 is 13 µm
  // and IT7 21 µm, and row 12 is accepted at 30,05.
  EXPECT_EQ(Cells(table, 14), (Row{"Шлиф. тонк.         IT 5", "0,8", "2", "0", "18,4", "30", "100",
                                   "30,1", "30", "-67", "20"}));
  EXPECT_EQ(Cells(table, 13), (Row{"Шлиф. тонк.         IT 6", "3,2", "6", "0", "36,6", "30,0184",
                                   "13", "30,033", "30,02", "38", "30"}));
}

// The size is also unparsable, so the message about '' proves that the length is read first. By
// then the titles, the stock's Rz and h and the placed steps are written, while the stock's
// deviation still holds "old". Moving the parsing earlier would change these cells.
TEST(RolledStock, BadLengthStopsBeforeTheDiameterIsRead) {
  RouteTable table = FilledTable(16);
  Input in = Sectional({0, 12});
  in.part.length = "";
  in.part.size = "not read";
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }), "'' is not a valid floating point value");
  EXPECT_EQ(Cells(table, 0),
            (Row{"old", "Rz, мкм", "h, мкм", "Погр., мкм", "2z(min),мкм", "d(min),мм", "Td, мкм",
                 "d(max),мм", "d(min),мм", "2z(max),мкм", "2z(min),мкм"}));
  EXPECT_EQ(Cells(table, 1),
            (Row{"Прокат", "125", "150", "old", "old", "old", "old", "old", "old", "old", "old"}));
  EXPECT_EQ(Cells(table, 2),
            (Row{"Обдирка               IT 14", "125", "120", "0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Cells(table, 3),
            (Row{"Шлиф. тонк.         IT 5", "0,8", "2", "0", "", "", "", "", "", "", ""}));
  route::testing::ExpectClearedThenOld(table, 4, 16);
}

// The final size is copied as text into both size columns of the last step's row before it is
// parsed, so "30 мм" stays in the table after the failure. The stock's deviation is already 250,
// because the length was valid.
TEST(RolledStock, BadDiameterStopsAfterTheFinalSizeIsWritten) {
  RouteTable table = FilledTable(16);
  Input in = Sectional({0, 12});
  in.part.size = "30 мм";
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }),
            "'30 мм' is not a valid floating point value");
  EXPECT_EQ(Cells(table, 1),
            (Row{"Прокат", "125", "150", "250", "old", "old", "old", "old", "old", "old", "old"}));
  EXPECT_EQ(Cells(table, 2),
            (Row{"Обдирка               IT 14", "125", "120", "0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Cells(table, 3), (Row{"Шлиф. тонк.         IT 5", "0,8", "2", "0", "", "30 мм", "", "",
                                  "30 мм", "", ""}));
  EXPECT_EQ(Cells(table, 10), Row(11, "old"));
}

// The refused indexes are −1 and the list's own length, the first value past its end. The accepted
// cases expect an empty message and include the highest valid index of several lists, so a bound
// that is one too strict fails too.
TEST(RolledStock, ChoiceOutsideItsListWritesNothing) {
  const char* const kDiameter = "Выберите значение из списка «Диаметр проката, мм»";
  const char* const kAccuracy = "Выберите значение из списка «Точность проката»";
  // The choices of the window: RG1, RG2, CB1, CB2, RG3, RG4.
  const struct {
    Rolling rolling;
    int choices[6];
    const char* message;
  } cases[] = {
      {Rolling::kSectional, {0, 0, -1, 0, 0, 0}, kDiameter},
      {Rolling::kSectional, {0, 0, 4, 0, 0, 0}, kDiameter},
      {Rolling::kSectional, {3, 0, 0, 0, 0, 0}, kAccuracy},
      {Rolling::kCrossHelical, {0, 2, 0, 0, 0, 0}, kAccuracy},  // RG2 has two items
      {Rolling::kCrossHelical, {0, 0, 0, 7, 0, 0}, kDiameter},
      {Rolling::kCrossHelical, {0, 0, 0, -1, 0, 0}, kDiameter},
      {Rolling::kSectional, {0, 0, 0, 0, 2, 0}, "Выберите значение из списка «Вид припуска»"},
      {Rolling::kSectional,
       {0, 0, 0, 0, 0, 3},
       "Выберите значение из списка «Способ закреления детали»"},
      // The boxes of the other rolling kind are not read.
      {Rolling::kCrossHelical, {-1, 1, -1, 6, 0, 0}, ""},
      {Rolling::kSectional, {2, -1, 3, 7, 1, 2}, ""},
  };
  for (const auto& c : cases) {
    Input in = Sectional();
    in.rolling = c.rolling;
    in.sectional_accuracy = c.choices[0];
    in.cross_helical_accuracy = c.choices[1];
    in.sectional_diameter = c.choices[2];
    in.cross_helical_diameter = c.choices[3];
    in.part.allowance_kind = c.choices[4];
    in.part.fixing_method = c.choices[5];
    EXPECT_EQ(route::testing::ChoiceRefusal([&](RouteTable& table) { Calculate(in, table); }),
              c.message);
  }
}

}  // namespace
}  // namespace rolled

namespace rolled {
namespace {

// The worked example of the window defaults (items 0, 1 and 12) by the refined method: ε and
// K_y on the first two steps. A rolled bar is a shaft whatever surface the input names.
TEST(RolledStockRefined, SetupErrorsAndResidualDeviationsOfTheWorkedExample) {
  // Each K_y multiplies the stock's 250: 0,06 gives 15 and 0,04 gives 10. The first step combines
  // 250 with its own ε of 120 as √(250² + 120²) ≈ 277,31, so it needs 2 × (125 + 150 + 277,31) ≈
  // 1104,62. Item 12 has no entry and counts as 0 for both, leaving 2 × (63 + 60 + 10) = 266.
  // Accepted sizes are rounded up, not to the nearest: 30,8604 becomes 30,87.
  for (const route::Surface surface : {route::Surface::kShaft, route::Surface::kHole}) {
    Input in = Sectional({0, 1, 12});
    in.part.refined = {true, surface, {{0, {"120", "0,06"}}, {1, {"50", "0,04"}}}};
    RouteTable table;
    const route::Result result = Calculate(in, table);
    EXPECT_EQ(Cells(table, 0, true),
              (Row{"", "Rz, мкм", "h, мкм", "Погр., мкм", "ε, мкм", "2z(min),мкм", "d(min),мм",
                   "Td, мкм", "d(max),мм", "d(min),мм", "2z(max),мкм", "2z(min),мкм"}));
    EXPECT_EQ(Cells(table, 1, true),
              (Row{"Прокат", "125", "150", "250", "---", "---", "31,9650200500436", "1300", "33,27",
                   "31,97", "---", "---"}));
    EXPECT_EQ(Cells(table, 2, true),
              (Row{"Обдирка               IT 14", "125", "120", "15", "120", "1104,61698495448",
                   "30,8604030650891", "520", "31,39", "30,87", "1880", "1100"}));
    EXPECT_EQ(Cells(table, 3, true),
              (Row{"Точен. черн.         IT 12", "63", "60", "10", "50", "594,403065089106",
                   "30,266", "210", "30,48", "30,27", "910", "600"}));
    EXPECT_EQ(Cells(table, 4, true), (Row{"Шлиф. тонк.         IT 5", "0,8", "2", "0", "0", "266",
                                          "30", "100", "30,1", "30", "380", "270"}));
    EXPECT_EQ(result.totals, (route::Totals{"3170", "1970"}));
  }
}

}  // namespace
}  // namespace rolled
