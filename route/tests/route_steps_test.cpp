/*
 * Runs whole route calculations on a RouteTable and compares the cell texts and totals with worked
 * examples. RunRolledOrder makes the RouteSteps calls in the order a rolled-stock route uses:
 * clear and title the table, fill the stock row, place the steps, enter size and tolerances, then
 * complete the columns. Some tests reuse a table on purpose, to see what an earlier or failed run
 * leaves behind. The last two check the spatial deviation and the directed rounding on their own.
 */
#include "route/route_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "route/tolerance.h"

namespace route {
namespace {

const NumberFormat kComma{','};

// The first, second and last steps of the rolled-stock list with nine made-up steps between
// them, enough for routes beyond the grid's rows.
const StepItem kItems[] = {
    {"Обдирка               IT 14", 125, 120, 9}, {"Точен. черн.         IT 12", 63, 60, 7},
    {"Точен. п/чист.      IT 11", 32, 30, 6},     {"Точен. чист.         IT 10", 20, 30, 5},
    {"Точен. тонк.         IT 9", 6.3, 0, 4},     {"Точен. тонк.         IT 8", 6.3, 0, 3},
    {"Точен. тонк.         IT 7", 3.2, 0, 2},     {"Шлиф. черн.         IT 9", 10, 20, 4},
    {"Шлиф. черн.         IT 8", 10, 20, 3},      {"Шлиф. чист.         IT 8", 6.3, 12, 3},
    {"Шлиф. чист.         IT 7", 6.3, 12, 2},     {"Шлиф. тонк.         IT 6", 3.2, 6, 1},
    {"Шлиф. тонк.         IT 5", 0.8, 2, 0},
};

// One flag for each entry of kItems, in the same order; an index must be below 13, as nothing
// checks it.
std::vector<bool> Ticks(std::initializer_list<int> indices) {
  std::vector<bool> ticks(std::size(kItems), false);
  for (int i : indices) ticks[static_cast<std::size_t>(i)] = true;
  return ticks;
}

// The defaults tick three steps, which take rows 2 to 4, so row 4 is the final one.
struct Inputs {
  std::vector<bool> ticks = Ticks({0, 1, 12});
  int allowance_kind = 0;
  int digit = -2;
  std::string length = "100";
  std::string size = "30";
  std::string tolerance = "100";
};

// The rolled-stock order of steps with the stock row of "Сортовой", "Нормальная", "До   30"
// (Rz 125, h 150, k 2.5) filled by hand, fixing method 0.
Totals RunRolledOrder(RouteTable& table, const Inputs& in) {
  RouteSteps steps(table, kComma);
  const CheckList list{kItems, in.ticks};
  // The stock row is not cleared here, so a run that fails midway leaves earlier results in row 1.
  steps.ClearStepRows();
  steps.WriteTitles("Прокат", in.allowance_kind);
  steps.WriteNumber(kRz, kStockRow, 125);
  steps.WriteNumber(kH, kStockRow, 150);
  steps.PlaceStepRows(list);
  // With fixing 0 this is 2.5 × 100 = 250.
  steps.WriteNumber(kDeviation, kStockRow,
                    StockSpatialDeviation(2.5, ParseNumber(in.length, kComma), 0, -1));
  steps.WriteFinalSize(in.size);
  steps.FindSizeRange(in.size);
  steps.WriteStockTolerance(GradeRow(16));
  // The last number of each item is its grade less 5, as in 9 for IT 14, and gives the tolerance:
  // 520 for IT 14 and 210 for IT 12 at size 30.
  steps.WriteStepTolerances(list);
  // Follows the grade tolerances because the final row must end with the given text: with no step
  // ticked, row 1 shows 100, not the stock's 1300.
  steps.WriteFinalTolerance(in.tolerance);
  return steps.Complete(in.allowance_kind, in.digit).totals;
}

using Row = std::array<const char*, 10>;  // columns 1 to 10

// Column 0, the step name, and column 11 are not compared.
void ExpectRows(const RouteTable& table, int first_row, const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    for (int column = 1; column <= 10; ++column) {
      EXPECT_EQ(table.Cell(column, row), rows[i][static_cast<std::size_t>(column - 1)])
          << "column " << column << ", row " << row;
    }
  }
}

const Row kHeaderTwoSided = {"Rz, мкм", "h, мкм",    "Погр., мкм", "2z(min),мкм", "d(min),мм",
                             "Td, мкм", "d(max),мм", "d(min),мм",  "2z(max),мкм", "2z(min),мкм"};
const Row kHeaderOneSided = {"Rz, мкм", "h, мкм",    "Погр., мкм", "z(min),мкм", "d(min),мм",
                             "Td, мкм", "d(max),мм", "d(min),мм",  "z(max),мкм", "z(min),мкм"};

TEST(RouteSteps, WorkedExampleTwoSided) {
  RouteTable table;
  const Totals totals = RunRolledOrder(table, {});
  EXPECT_EQ(table.Cell(0, 0), "");
  EXPECT_EQ(table.Cell(0, 1), "Прокат");
  EXPECT_EQ(table.Cell(0, 2), "Обдирка               IT 14");
  EXPECT_EQ(table.Cell(0, 3), "Точен. черн.         IT 12");
  EXPECT_EQ(table.Cell(0, 4), "Шлиф. тонк.         IT 5");
  // An allowance comes from the row above: 2 × (125 + 150 + 250) = 1050 in row 2. Calculated sizes
  // build upward from the final 30: 30.246, 30.736, 31.786. The accepted size is that rounded to
  // hundredths, and the maximum adds the tolerance: 31.79 + 1.3 = 33.09. Columns 9 and 10 are
  // differences between neighbouring rows in micrometres: 33.09 - 31.26 gives 1830.
  ExpectRows(table, 0,
             {kHeaderTwoSided,
              {"125", "150", "250", "---", "31,786", "1300", "33,09", "31,79", "---", "---"},
              {"125", "120", "0", "1050", "30,736", "520", "31,26", "30,74", "1830", "1050"},
              {"63", "60", "0", "490", "30,246", "210", "30,46", "30,25", "800", "490"},
              {"0,8", "2", "0", "246", "30", "100", "30,1", "30", "360", "250"}});
  // The sums equal the first size less the last: 33.09 - 30.1 = 2.99 mm and 31.79 - 30 = 1.79 mm.
  EXPECT_EQ(totals, (Totals{"2990", "1790"}));
}

TEST(RouteSteps, WorkedExampleOneSided) {
  RouteTable table;
  Inputs in;
  in.allowance_kind = 1;
  const Totals totals = RunRolledOrder(table, in);
  // Allowances are not doubled: 125 + 150 + 250 = 525. Column 10 uses accepted sizes, so 30.37 -
  // 30.12 gives 250 where the calculated allowance is 245.
  ExpectRows(table, 0,
             {kHeaderOneSided,
              {"125", "150", "250", "---", "30,893", "1300", "32,19", "30,89", "---", "---"},
              {"125", "120", "0", "525", "30,368", "520", "30,89", "30,37", "1300", "520"},
              {"63", "60", "0", "245", "30,123", "210", "30,33", "30,12", "560", "250"},
              {"0,8", "2", "0", "123", "30", "100", "30,1", "30", "230", "120"}});
  EXPECT_EQ(totals, (Totals{"2090", "890"}));
}

TEST(RouteSteps, WorkedExampleWithTenthsAndWithAWideTolerance) {
  RouteTable tenths;
  Inputs in;
  in.digit = -1;
  EXPECT_EQ(RunRolledOrder(tenths, in), (Totals{"3000", "1800"}));
  EXPECT_EQ(tenths.Cell(kAcceptedSize, 1), "31,8");
  EXPECT_EQ(tenths.Cell(kAcceptedSize, 2), "30,7");
  EXPECT_EQ(tenths.Cell(kAcceptedSize, 3), "30,2");

  RouteTable wide;
  Inputs wide_in;
  wide_in.tolerance = "300";
  // The final maximum rises to 30.3, so the last step's maximum allowance, 30.46 - 30.3 = 0.16 mm,
  // falls below its minimum of 250 and is still summed as it is.
  EXPECT_EQ(RunRolledOrder(wide, wide_in), (Totals{"2790", "1790"}));
  EXPECT_EQ(wide.Cell(kMaxSize, 4), "30,3");
  EXPECT_EQ(wide.Cell(kMaxLimitAllowance, 4), "160");
  EXPECT_EQ(wide.Cell(kMinLimitAllowance, 4), "250");
}

TEST(RouteSteps, NoStepTickedMakesTheStockRowFinal) {
  RouteTable table;
  Inputs in;
  in.ticks = Ticks({});
  in.size = " 30";
  EXPECT_EQ(RunRolledOrder(table, in), (Totals{"0", "0"}));
  // The typed size is kept as text, leading blank included, yet reads as 30 for the maximum of
  // 30,1. With no step rows, both totals are sums over nothing.
  ExpectRows(table, 1, {{"125", "150", "250", "---", " 30", "100", "30,1", " 30", "---", "---"}});
  for (int row = 2; row <= 9; ++row) {
    for (int column = 0; column < RouteTable::kColumns; ++column) {
      EXPECT_EQ(table.Cell(column, row), "");
    }
  }
}

TEST(RouteSteps, StepRowsBeyondTheGridAreComputedAndCounted) {
  RouteTable table;
  Inputs in;
  in.ticks = Ticks({0, 1, 2, 3, 4, 5, 6, 7, 12});  // nine steps: final row 10
  const Totals totals = RunRolledOrder(table, in);
  EXPECT_EQ(table.Cell(0, 10), "Шлиф. тонк.         IT 5");
  EXPECT_EQ(table.Cell(kCalculatedSize, 10), "30");
  EXPECT_EQ(table.Cell(kMinAllowance, 10), "60");  // 2 × (10 + 20) from row 9
  // The final 30 plus row 10's allowance of 60 micrometres.
  EXPECT_EQ(table.Cell(kCalculatedSize, 9), "30,06");
  EXPECT_EQ(table.Cell(kMaxLimitAllowance, 10), "12");  // (30,06 + 0,052) - (30 + 0,1)
  // The totals are the sums of columns 9 and 10 over rows 2 to 10.
  double max_sum = 0, min_sum = 0;
  for (int row = 2; row <= 10; ++row) {
    max_sum += static_cast<double>(ParseNumber(table.Cell(kMaxLimitAllowance, row), kComma));
    min_sum += static_cast<double>(ParseNumber(table.Cell(kMinLimitAllowance, row), kComma));
  }
  EXPECT_EQ(totals.max_allowance, FormatNumber(max_sum, kComma));
  EXPECT_EQ(totals.min_allowance, FormatNumber(min_sum, kComma));

  // A shorter route afterwards clears rows 2 to 9 only: row 10 stays in storage.
  in.ticks = Ticks({0, 1, 12});
  RunRolledOrder(table, in);
  EXPECT_EQ(table.Cell(0, 10), "Шлиф. тонк.         IT 5");
  EXPECT_EQ(table.Cell(0, 5), "");
  EXPECT_EQ(table.Cell(kCalculatedSize, 4), "30");
}

// Runs the rolled order and returns the error message ("" when it succeeds).
std::string FailureOf(RouteTable& table, const Inputs& in) {
  try {
    // The table belongs to the caller, so what was written before the throw can still be examined.
    RunRolledOrder(table, in);
    return "";
  } catch (const CalcError& e) {
    return e.what();
  }
}

TEST(RouteSteps, ToleranceThatIsNotANumberFailsAtTheFinalRowOfTheMaximumSizes) {
  RouteTable table;
  RunRolledOrder(table, {});  // a previous result in the table
  Inputs in;
  in.tolerance = "сто";
  in.ticks = Ticks({0, 12});
  EXPECT_EQ(FailureOf(table, in), "'сто' is not a valid floating point value");
  // Minimum allowances, calculated and accepted sizes are new ...
  EXPECT_EQ(table.Cell(kMinAllowance, 3), "490");
  // Row 3 is final here: 30 + 0.49 = 30.49, and the stock row adds 1.05 to reach 31.54.
  EXPECT_EQ(table.Cell(kCalculatedSize, 2), "30,49");
  EXPECT_EQ(table.Cell(kAcceptedSize, 1), "31,54");
  EXPECT_EQ(table.Cell(kMinAllowance, 1), "---");
  // ... while columns 7, 9 and 10 are as clearing left them, the previous text in row 1.
  EXPECT_EQ(table.Cell(kMaxSize, 3), "");
  EXPECT_EQ(table.Cell(kMaxLimitAllowance, 2), "");
  // A finished run would have put 31.54 + 1.3 = 32.84 here.
  EXPECT_EQ(table.Cell(kMaxSize, 1), "33,09");
}

TEST(RouteSteps, ArithmeticFailures) {
  RouteTable table;
  Inputs huge;
  huge.tolerance = "1E4000";  // the totals round a limit allowance of -1E4000 to a double
  EXPECT_EQ(FailureOf(table, huge), "Floating point overflow");
  // The final maximum is about 1E3997 mm, so the difference in micrometres is -1E4000. Extended
  // holds it and the cell is written; the failure comes later, at the totals.
  EXPECT_EQ(table.Cell(kMaxLimitAllowance, 4), "-1E4000");

  Inputs size;
  size.size = "1E400";  // parsed fine, but the size-range index takes it as a double
  EXPECT_EQ(FailureOf(table, size), "Floating point overflow");

  Inputs accepted;
  accepted.size = "1E17";  // calculated sizes of 1E17 mm have no hundredths in 64 bits
  // 1E17 / 0.01 = 1E19, above the signed 64-bit limit of about 9.22E18.
  EXPECT_EQ(FailureOf(table, accepted), "Invalid floating point operation");

  Inputs length;
  length.length = "1E4931";  // k·L beyond the extended range
  EXPECT_EQ(FailureOf(table, length), "Floating point overflow");
}

TEST(StockSpatialDeviation, CentresAndCantilever) {
  // Fixing 0 and 2 give k × L, sign included. The values for fixing 1 fit L × k / (k² + 0.25): for
  // k = 2 and L = 100, 200 / 4.25 = 47.06, shown as 47,1. There the result falls as k grows past
  // 0.5.
  const struct {
    double k;
    Extended length;
    int fixing;
    int digit;
    const char* text;
  } cases[] = {
      {2.5, 100, 0, -1, "250"},   {2.5, 100, 1, -1, "38,5"},   {1.0, 100, 1, -1, "80"},
      {0.5, 100, 1, -1, "100"},   {4.0, 100, 1, -1, "24,6"},   {2.0, 100, 1, -1, "47,1"},
      {3.0, 150, 1, -2, "48,65"}, {0.6, 150, 1, -2, "147,54"}, {4.0, 150, 1, -2, "36,92"},
      {0.6, 150, 2, -2, "90"},    {1.5, 123, 1, -1, "73,8"},   {1.5, -100, 0, -1, "-150"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(StockSpatialDeviation(c.k, c.length, c.fixing, c.digit), kComma), c.text)
        << c.k << " " << static_cast<double>(c.length) << " " << c.fixing;
  }
}

// The refined method rounds the calculated size's text in decimal toward more material: a shaft
// up, a hole down; a text in exponent form as its value.
TEST(RoundTextTowardMaterial, ShaftUpHoleDownInDecimal) {
  constexpr Surface kShaft = Surface::kShaft;
  constexpr Surface kHole = Surface::kHole;
  // Direction, not nearness, decides: 102,528473334812 goes to 102,6 for a shaft although 102,5 is
  // closer. A text already ending at the wanted place, such as 102,5, must stay unchanged, which
  // rounding its binary value upward could break.
  const struct {
    const char* text;
    int digit;
    Surface surface;
    const char* rounded;
  } cases[] = {
      {"102,528473334812", -1, kShaft, "102,6"},
      {"102,5", -1, kShaft, "102,5"},
      {"98,4715266651875", -1, kHole, "98,4"},
      {"98,4715266651875", -2, kHole, "98,47"},
      {"98,4715266651875", -2, kShaft, "98,48"},
      {"30,0000000000001", -2, kShaft, "30,01"},  // any digit beyond the place rounds up
      {"30,0099999999999", -2, kHole, "30"},
      {"99,95", -1, kShaft, "100"},  // the carry runs through the nines
      {"999,99", -2, kShaft, "999,99"},
      {"0,0123", -2, kShaft, "0,02"},
      {"0,0123", -1, kHole, "0"},
      {"-98,41", -1, kShaft, "-98,4"},  // up is toward zero for a negative size
      {"-98,41", -1, kHole, "-98,5"},
      {"100", -2, kHole, "100"},
      {"0", -1, kShaft, "0"},
      {"1,5E-5", -2, kShaft, "0,01"},
      {"1,5E-5", -2, kHole, "0"},
      {"-1,5E-5", -2, kShaft, "0"},
      {"-1,5E-5", -2, kHole, "-0,01"},
      {"1,23456789012345E20", -2, kShaft, "1,23456789012345E20"},
      {"1,2345E2", -1, kShaft, "123,5"},
      {"1,2345e+2", -1, kHole, "123,4"},
      {"9,99999999999999E-5", -1, kShaft, "0,1"},
      {"1E-4000", -2, kShaft, "0,01"},
      {" +12,341 ", -2, kShaft, "12,35"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(RoundTextTowardMaterial(c.text, c.digit, c.surface, kComma), kComma),
              c.rounded)
        << c.text << " " << c.digit << " " << static_cast<int>(c.surface);
  }
  EXPECT_EQ(FormatNumber(RoundTextTowardMaterial("102.528", -1, kShaft, NumberFormat{'.'}),
                         NumberFormat{'.'}),
            "102.6");
  // A point is refused under the comma format, not taken as a separator.
  EXPECT_THROW(RoundTextTowardMaterial("102.5", -1, kShaft, kComma), CalcError);
}

}  // namespace
}  // namespace route
