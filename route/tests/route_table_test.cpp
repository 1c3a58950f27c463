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

TEST(RouteTable, ShownColumnsPutTheSetupErrorAfterTheSpatialDeviation) {
  EXPECT_EQ(std::vector<int>(ShownColumns(false).begin(), ShownColumns(false).end()),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(std::vector<int>(ShownColumns(true).begin(), ShownColumns(true).end()),
            (std::vector<int>{0, 1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace route
