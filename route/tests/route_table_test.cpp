#include "route/route_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace route {
namespace {

TEST(RouteTable, UnwrittenAndClearedCellsReadEmpty) {
  RouteTable table;
  EXPECT_EQ(table.Cell(10, 15), "");
  table.SetCell(3, 18, "x");
  EXPECT_EQ(table.Cell(3, 18), "x");
  EXPECT_EQ(table.Cell(4, 18), "");
  EXPECT_EQ(table.Cell(0, 15), "");
  table.SetCell(3, 18, "");
  EXPECT_EQ(table.Cell(3, 18), "");
  table.SetCell(0, 0, std::string(5000, 'a'));  // any length
  EXPECT_EQ(table.Cell(0, 0).size(), 5000u);
}

TEST(RouteTable, AddressesOutsideTheColumnsAreRejected) {
  RouteTable table;
  EXPECT_EQ(table.Cell(11, 0), "");  // the setup error's column
  EXPECT_THROW(table.Cell(12, 0), std::out_of_range);
  EXPECT_THROW(table.SetCell(-1, 0, "x"), std::out_of_range);
  EXPECT_THROW(table.SetCell(0, -1, "x"), std::out_of_range);
}

TEST(RouteTable, NumbersAreTheirTextsReadAndForgottenOnAWrite) {
  const NumberFormat comma{','};
  const NumberFormat point{'.'};
  RouteTable table;
  table.SetNumber(5, 4, 94.035, comma);
  EXPECT_EQ(table.Cell(5, 4), "94,035");
  // The text's value, not the double written: 94,035 read in extended precision.
  EXPECT_EQ(table.Number(5, 4, comma), 94.035L);
  // In another format the text is read again: "94,035" is no number where the point separates.
  EXPECT_THROW(table.Number(5, 4, point), CalcError);
  table.SetCell(5, 4, "12.5");
  EXPECT_EQ(table.Number(5, 4, point), 12.5L);
  table.SetCell(5, 4, "---");
  try {
    table.Number(5, 4, point);
    ADD_FAILURE() << "--- read as a number";
  } catch (const CalcError& e) {
    EXPECT_STREQ(e.what(), "'---' is not a valid floating point value");
  }
  EXPECT_THROW(table.Number(5, 40, point), CalcError);  // a cell never written is empty
  // Tables are compared by their texts alone.
  RouteTable read;
  RouteTable written;
  read.SetCell(1, 1, "2,5");
  written.SetNumber(1, 1, 2.5L, comma);
  EXPECT_EQ(read.Number(1, 1, comma), 2.5L);
  EXPECT_EQ(read, written);
}

TEST(RouteTable, ShownColumnsPutTheSetupErrorAfterTheSpatialDeviation) {
  EXPECT_EQ(std::vector<int>(ShownColumns(false).begin(), ShownColumns(false).end()),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(std::vector<int>(ShownColumns(true).begin(), ShownColumns(true).end()),
            (std::vector<int>{0, 1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace route
