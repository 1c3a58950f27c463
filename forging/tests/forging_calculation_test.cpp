/*
 * Runs the forging calculation on free and die forgings and compares the cells, totals and error
 * messages it leaves with worked values. Free and Die build an input for one kind of forging from
 * zero-based step ticks, and With adds the window's choices; a test then changes single fields and
 * passes the input to Calculate with a route table. Row 0 of that table is the titles, row 1 the
 * forging, and the ticked steps follow from row 2 in list order. The failure tests start from a
 * table full of old text, so the cells that changed show how far the calculation got.
 */
#include "forging/forging_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/table_testing.h"

namespace forging {
namespace {

using route::RouteTable;
using route::testing::Cells;
using route::testing::FailureOf;
using route::testing::FilledTable;
using Row = std::vector<std::string>;

// Fixes the decimal comma for input and output alike, so sizes are typed as "100,03" and results
// are expected as "105,73", whatever the system's own format is.
const route::NumberFormat kComma{','};

// Ticks are indexes into kFreeSteps. Length, size and tolerance keep the defaults of Input; the
// expected values below rest on 150 mm, 100 mm and 100 µm.
Input Free(std::initializer_list<int> ticked = {}) {
  Input in;
  in.free_steps = route::testing::Ticks(kFreeSteps.size(), ticked);
  in.part.format = kComma;
  return in;
}

// The same index means another step here than in Free: 3 is IT 10 in kDieSteps but IT 14 in
// kFreeSteps.
Input Die(std::initializer_list<int> ticked = {}) {
  Input in;
  in.forging = Forging::kDie;
  in.die_steps = route::testing::Ticks(kDieSteps.size(), ticked);
  in.part.format = kComma;
  return in;
}

TEST(Forging, FreeForgingRouteRoundsAcceptedSizesToTenths) {
  RouteTable table;
  Input in = Free({0, 14});
  in.part.size = "100,03";
  const route::Totals totals = Calculate(in, table).totals;
  // Sizes build up from the last row: 100,03 + 3,2 = 103,23, then + 2,5 = 105,73. The accepted
  // size is that value to a tenth, 105,7, and adding the 3500 µm tolerance gives the largest size,
  // 109,2.
  EXPECT_EQ(Cells(table, 1), (Row{"Поковка", "400", "400", "450", "---", "105,73", "3500", "109,2",
                                  "105,7", "---", "---"}));
  // A step's minimum allowance comes from the row above it: 2 × (400 + 400 + 450) = 2500. The
  // limit allowances are differences of neighbouring rows: 109,2 - 106,7 and 105,7 - 103,2 are
  // both 2500 µm.
  EXPECT_EQ(Cells(table, 2), (Row{"Обдирка               IT 17", "1250", "350", "0", "2500",
                                  "103,23", "3500", "106,7", "103,2", "2500", "2500"}));
  // The final row keeps the part's own size unrounded and takes the part's tolerance of 100 in
  // place of the step's IT5. Its allowances are 106,7 - 100,13 = 6570 µm and 103,2 - 100,03 = 3170
  // µm.
  EXPECT_EQ(Cells(table, 3), (Row{"Шлиф. тонк.          IT 5", "2,5", "5", "0", "3200", "100,03",
                                  "100", "100,13", "100,03", "6570", "3170"}));
  // Sums of the two limit columns: 2500 + 6570 and 2500 + 3170.
  EXPECT_EQ(totals, (route::Totals{"9070", "5670"}));
}

// The choices of the window as a table of cases: RB, RG1, CB1, CB2.
struct Choices {
  Forging forging;
  int method;
  int size_class;
  int mass_class;
};

// Sets the indexes of both kinds of forging, including those the chosen kind does not use. No step
// is ticked.
Input With(const Choices& c) {
  Input in = c.forging == Forging::kFree ? Free() : Die();
  in.method = c.method;
  in.size_class = c.size_class;
  in.mass_class = c.mass_class;
  return in;
}

// For free forging the table's sum is split evenly, so the first case, 400 and 400, stands for
// 800. Die forging has separate values for Rz and h.
TEST(Forging, StockRoughnessAndDefectLayerOfEveryForging) {
  const struct {
    Choices choices;
    const char* rz;
    const char* h;
  } cases[] = {
      // Free forging: half of Rz + h each.
      {{Forging::kFree, 0, 0, 0}, "400", "400"},
      {{Forging::kFree, 0, 1, 0}, "500", "500"},
      {{Forging::kFree, 0, 2, 0}, "750", "750"},
      {{Forging::kFree, 0, 3, 0}, "1000", "1000"},
      {{Forging::kFree, 0, 4, 0}, "1250", "1250"},
      {{Forging::kFree, 0, 5, 0}, "1500", "1500"},
      {{Forging::kFree, 1, 0, 0}, "500", "500"},
      {{Forging::kFree, 1, 1, 0}, "750", "750"},
      {{Forging::kFree, 1, 2, 0}, "1000", "1000"},
      {{Forging::kFree, 1, 3, 0}, "1250", "1250"},
      {{Forging::kFree, 1, 4, 0}, "1500", "1500"},
      {{Forging::kFree, 1, 5, 0}, "1750", "1750"},
      {{Forging::kFree, 2, 0, 0}, "375", "375"},
      {{Forging::kFree, 2, 1, 0}, "500", "500"},
      {{Forging::kFree, 2, 2, 0}, "625", "625"},
      {{Forging::kFree, 2, 3, 0}, "750", "750"},
      {{Forging::kFree, 2, 4, 0}, "875", "875"},
      {{Forging::kFree, 2, 5, 0}, "1000", "1000"},
      // Die forging by mass class.
      {{Forging::kDie, 0, 0, 0}, "80", "150"},
      {{Forging::kDie, 0, 0, 1}, "160", "200"},
      {{Forging::kDie, 0, 0, 2}, "200", "250"},
      {{Forging::kDie, 0, 0, 3}, "250", "300"},
      {{Forging::kDie, 0, 0, 4}, "320", "350"},
      {{Forging::kDie, 0, 0, 5}, "400", "400"},
  };
  for (const auto& c : cases) {
    RouteTable table;
    Calculate(With(c.choices), table);
    const auto& [forging, method, size_class, mass_class] = c.choices;
    EXPECT_EQ(table.Cell(route::kRz, 1), c.rz) << method << " " << size_class << " " << mass_class;
    EXPECT_EQ(table.Cell(route::kH, 1), c.h) << method << " " << size_class << " " << mass_class;
  }
}

// The spatial deviation cell for a part 150 mm long held in centres is 150 k.
TEST(Forging, CurvatureFollowsTheSizeRangeOfThePartAroundItsBounds) {
  // Dividing a deviation by 150 gives the curvature: 450 is 3 µm/mm, 90 is 0,6. Each bound belongs
  // to the range below it, so 120 still gives 450 while 120,01 gives 300. Sizes below zero fall in
  // the first range.
  const struct {
    Forging forging;
    const char* size;
    const char* deviation;
  } cases[] = {
      {Forging::kFree, "-10", "450"}, {Forging::kFree, "3", "450"},
      {Forging::kFree, "120", "450"}, {Forging::kFree, "120,01", "300"},
      {Forging::kFree, "180", "300"}, {Forging::kFree, "180,5", "150"},
      {Forging::kFree, "250", "150"}, {Forging::kFree, "251", "120"},
      {Forging::kFree, "315", "120"}, {Forging::kFree, "316", "90"},
      {Forging::kFree, "400", "90"},  {Forging::kFree, "400,5", "90"},
      {Forging::kDie, "-10", "600"},  {Forging::kDie, "30", "600"},
      {Forging::kDie, "30,5", "450"}, {Forging::kDie, "50", "450"},
      {Forging::kDie, "50,1", "300"}, {Forging::kDie, "80", "300"},
      {Forging::kDie, "81", "270"},   {Forging::kDie, "120", "270"},
      {Forging::kDie, "121", "240"},  {Forging::kDie, "180", "240"},
      {Forging::kDie, "181", "210"},  {Forging::kDie, "250", "210"},
      {Forging::kDie, "251", "180"},  {Forging::kDie, "315", "180"},
      {Forging::kDie, "316", "150"},  {Forging::kDie, "5000", "150"},
  };
  for (const auto& c : cases) {
    Input in = c.forging == Forging::kFree ? Free() : Die();
    in.part.size = c.size;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kDeviation, 1), c.deviation) << c.size;
  }
}

// The cantilever values (fixing 1) fit k L / (k² + 0,25). With k = 3 the divisor is 9,25; with k =
// 0,6 it is 0,61, so 90 grows to 147,54 instead of shrinking. Fixings 0 and 2 both give plain k L.
TEST(Forging, CantileverRoundsToHundredthsOfTheLengthAsADouble) {
  const struct {
    Forging forging;
    const char* size;
    int fixing;
    const char* length;
    const char* deviation;
  } cases[] = {
      {Forging::kFree, "100", 1, "150", "48,65"},  // 450 / 9,25 = 48,6486...
      {Forging::kFree, "100", 0, "150", "450"},
      {Forging::kFree, "100", 2, "150", "450"},
      {Forging::kFree, "401", 1, "150", "147,54"},
      {Forging::kFree, "401", 2, "150", "90"},
      {Forging::kDie, "30", 1, "150", "36,92"},
      {Forging::kDie, "30", 0, "150", "600"},
      // 3 L / 9,25 lies just above 0,015 for this length, but the length as a double gives
      // just below it.
      {Forging::kFree, "100", 1, "0,04625000000000000139", "0,01"},
  };
  for (const auto& c : cases) {
    Input in = c.forging == Forging::kFree ? Free() : Die();
    in.part.size = c.size;
    in.part.fixing_method = c.fixing;
    in.part.length = c.length;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kDeviation, 1), c.deviation) << c.size << " " << c.length;
  }
}

// A step has to be ticked here: without one the forging is itself the final row and shows the
// part's tolerance instead of its grade.
TEST(Forging, StockToleranceIsIT17ForFreeAndIT16ForDieForging) {
  RouteTable table;
  Calculate(Free({3}), table);
  EXPECT_EQ(table.Cell(route::kTolerance, 1), "3500");
  Calculate(Die({3}), table);
  EXPECT_EQ(table.Cell(route::kTolerance, 1), "2200");
}

TEST(Forging, ThreeFreeForgingItemsTakeAnotherGradeThanTheirText) {
  RouteTable table;
  // Item 14 is ticked to be the final row. Otherwise item 2 would be last and show the part's
  // tolerance, hiding the grade under test.
  Input in = Free({1, 2, 14});
  in.part.size = "30";
  Calculate(in, table);
  EXPECT_EQ(table.Cell(route::kName, 2), "Точ/фрез чер.      IT 15");
  EXPECT_EQ(table.Cell(route::kTolerance, 2), "1300");  // IT16
  EXPECT_EQ(table.Cell(route::kName, 3), "Точ/фрез чер.      IT 16");
  EXPECT_EQ(table.Cell(route::kTolerance, 3), "840");  // IT15

  // Size is back at the default 100, hence the IT7 and IT6 values for over 80 up to 120 mm.
  Calculate(Free({8, 9, 14}), table);
  EXPECT_EQ(table.Cell(route::kName, 2), table.Cell(route::kName, 3));
  EXPECT_EQ(table.Cell(route::kTolerance, 2), "35");  // IT7
  EXPECT_EQ(table.Cell(route::kTolerance, 3), "22");  // IT6
}

TEST(Forging, TicksOfTheListNotInUseAddNoRows) {
  Input free = Free();
  free.die_steps = route::testing::AllTicked(kDieSteps.size());
  Input die = Die();
  die.free_steps = route::testing::AllTicked(kFreeSteps.size());
  for (const Input& in : {free, die}) {
    RouteTable table;
    EXPECT_EQ(Calculate(in, table).totals, (route::Totals{"0", "0"}));
    // Row 1 is both forging and final row here, so it holds the part's 100 µm and not 3500 or
    // 2200.
    EXPECT_EQ(table.Cell(route::kTolerance, 1), "100");
    EXPECT_EQ(table.Cell(route::kName, 2), "");
  }
}

TEST(Forging, AllFifteenFreeForgingStepsRunBeyondTheShownRows) {
  RouteTable table;
  Input in = Free();
  in.free_steps = route::testing::AllTicked(kFreeSteps.size());
  Calculate(in, table);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(table.Cell(route::kName, 2 + i), kFreeSteps[i].text);
  // IT6 over 80 up to 120 mm is 22 µm; rows 14 and 15 are accepted at 100.
  EXPECT_EQ(Cells(table, 15), (Row{"Шлиф. тонк.          IT 6", "2,5", "5", "0", "20", "100,015",
                                   "22", "100,022", "100", "0", "0"}));
  // The part's tolerance of 100 is wider than the 22 of the step before, so the maximum allowance
  // is 100,022 - 100,1 = -78 µm. Negative values are shown as they come, not cut to zero.
  EXPECT_EQ(Cells(table, 16), (Row{"Шлиф. тонк.          IT 5", "2,5", "5", "0", "15", "100", "100",
                                   "100,1", "100", "-78", "0"}));
}

TEST(Forging, BadMinimumSizeStopsBeforeTheTolerances) {
  RouteTable table = FilledTable(18);
  Input in = Free({0, 14});
  in.part.size = "";
  // Neither text is a number, and the message quotes the size, which shows that size is read
  // before length.
  in.part.length = "not read";
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }), "'' is not a valid floating point value");
  EXPECT_EQ(Cells(table, 0)[0], "old");
  // The forging's row is not cleared beforehand: its name, Rz and h are overwritten and the other
  // cells keep their old text. The step rows below are emptied first.
  EXPECT_EQ(Cells(table, 1),
            (Row{"Поковка", "400", "400", "old", "old", "old", "old", "old", "old", "old", "old"}));
  EXPECT_EQ(Cells(table, 2),
            (Row{"Обдирка               IT 17", "1250", "350", "0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Cells(table, 3),
            (Row{"Шлиф. тонк.          IT 5", "2,5", "5", "0", "", "", "", "", "", "", ""}));
  route::testing::ExpectClearedThenOld(table, 4, 18);
}

TEST(Forging, BadLengthStopsAfterTheTolerances) {
  RouteTable table = FilledTable(18);
  Input in = Free({0, 14});
  in.part.length = "сто пятьдесят";
  EXPECT_EQ(FailureOf([&] { Calculate(in, table); }),
            "'сто пятьдесят' is not a valid floating point value");
  // The tolerance is already written, but the deviation needs the length and so stays old.
  EXPECT_EQ(Cells(table, 1), (Row{"Поковка", "400", "400", "old", "old", "old", "3500", "old",
                                  "old", "old", "old"}));
  EXPECT_EQ(Cells(table, 2), (Row{"Обдирка               IT 17", "1250", "350", "0", "", "", "3500",
                                  "", "", "", ""}));
  // The final row holds its step's tolerance: Edit2 and Edit3 are not yet copied.
  EXPECT_EQ(Cells(table, 3),
            (Row{"Шлиф. тонк.          IT 5", "2,5", "5", "0", "", "", "15", "", "", "", ""}));
  // Clearing ends above row 10, so a row this far down keeps what it held.
  EXPECT_EQ(Cells(table, 10), Row(11, "old"));
}

// Indexes are tried on both sides of a list, -1 and one past the end, and the message names the
// list's caption. An empty message means the choices were accepted.
TEST(Forging, ChoiceOutsideItsListWritesNothing) {
  const char* const kSize = "Выберите значение из списка «Наиб. размер поковки, мм»";
  const char* const kMass = "Выберите значение из списка «Масса поковки, кг»";
  const struct {
    Choices choices;
    int allowance_kind;
    int fixing_method;
    const char* message;
  } cases[] = {
      {{Forging::kFree, 0, -1, 0}, 0, 0, kSize},
      {{Forging::kFree, 0, 6, 0}, 0, 0, kSize},
      {{Forging::kFree, 3, 0, 0}, 0, 0, "Выберите значение из списка «Ковка»"},
      {{Forging::kDie, 0, 0, -1}, 0, 0, kMass},
      {{Forging::kDie, 0, 0, 6}, 0, 0, kMass},
      {{Forging::kDie, 0, 0, 0}, 0, -1, "Выберите значение из списка «Способ закреления детали»"},
      {{Forging::kFree, 0, 0, 0}, -1, 0, "Выберите значение из списка «Вид припуска»"},
      // The boxes of the other forging kind are not read.
      {{Forging::kFree, 2, 5, -1}, 1, 2, ""},
      {{Forging::kDie, -1, 6, 5}, 1, 2, ""},
  };
  for (const auto& c : cases) {
    Input in = With(c.choices);
    in.part.allowance_kind = c.allowance_kind;
    in.part.fixing_method = c.fixing_method;
    EXPECT_EQ(route::testing::ChoiceRefusal([&](RouteTable& table) { Calculate(in, table); }),
              c.message);
  }
}

}  // namespace
}  // namespace forging
