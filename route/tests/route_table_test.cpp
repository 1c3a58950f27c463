#include "route/route_table.h"

#include <gtest/gtest.h>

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
  EXPECT_THROW(table.Cell(11, 0), std::out_of_range);
  EXPECT_THROW(table.SetCell(-1, 0, "x"), std::out_of_range);
  EXPECT_THROW(table.SetCell(0, -1, "x"), std::out_of_range);
}

}  // namespace
}  // namespace route
