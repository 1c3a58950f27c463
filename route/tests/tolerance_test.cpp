/*
 * Checks the size-range lookup and the tolerance table in two ways: against fixed sample values,
 * and through relations between neighbouring and distant cells, which cover entries the samples
 * miss. The table tests give StandardTolerance range indices directly rather than through
 * SizeRangeIndex, so a failure points to either the lookup or the table.
 */
#include "route/tolerance.h"

#include <gtest/gtest.h>

#include "route/number_text.h"

namespace route {
namespace {

// Each bound is paired with a size just above it. Below 3 mm, negatives included, the index stays
// 0, and beyond 400 mm it stays 12 however large the size.
TEST(SizeRangeIndex, BoundsBelongToTheLowerRange) {
  const struct {
    double size;
    int index;
  } cases[] = {
      {-10, 0},    {0, 0},    {2.999, 0},  {3, 0},    {3.001, 1},  {6, 1},
      {6.0001, 2}, {10, 2},   {10.5, 3},   {18, 3},   {18.01, 4},  {30, 4},
      {30.001, 5}, {50, 5},   {50.1, 6},   {80, 6},   {80.1, 7},   {120, 7},
      {120.01, 8}, {180, 8},  {180.5, 9},  {250, 9},  {250.1, 10}, {315, 10},
      {315.1, 11}, {400, 11}, {400.5, 12}, {500, 12}, {2000, 12},  {1e300, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeRangeIndex(c.size), c.index) << c.size;
}

TEST(SizeRangeIndex, TextWithMoreDigitsThanADoubleRoundsToTheBound) {
  const NumberFormat comma{','};
  EXPECT_EQ(SizeRangeIndex(ToDouble(ParseNumber("3,00000000000000001", comma))), 0);
}

TEST(StandardTolerance, SampleOfEveryGradeMatchesIso286) {
  const struct {
    int grade;
    int range;
    double micrometres;
  } cases[] = {
      {5, 0, 4},     {5, 12, 27},   {6, 7, 22},     {6, 12, 40},    {7, 4, 21},    {7, 7, 35},
      {8, 0, 14},    {8, 9, 72},    {9, 4, 52},     {9, 11, 140},   {10, 7, 140},  {10, 10, 210},
      {11, 4, 130},  {11, 12, 400}, {12, 4, 210},   {12, 8, 400},   {13, 0, 140},  {13, 12, 970},
      {14, 4, 520},  {14, 7, 870},  {14, 12, 1550}, {15, 4, 840},   {15, 9, 1850}, {16, 4, 1300},
      {16, 5, 1600}, {16, 7, 2200}, {17, 7, 3500},  {17, 12, 6300}, {17, 0, 1000}, {9, 3, 43},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StandardTolerance(GradeRow(c.grade), c.range), c.micrometres)
        << "IT" << c.grade << " range " << c.range;
  }
}

TEST(StandardTolerance, GrowsAlongBothAxes) {
  for (int g = 0; g < kGradeRows; ++g) {
    for (int r = 0; r < kSizeRanges; ++r) {
      if (r > 0) {
        EXPECT_GT(StandardTolerance(g, r), StandardTolerance(g, r - 1)) << g << " " << r;
      }
      if (g > 0) {
        EXPECT_GT(StandardTolerance(g, r), StandardTolerance(g - 1, r)) << g << " " << r;
      }
    }
  }
}

TEST(StandardTolerance, GradesFollowTheStandardsRatios) {
  // From IT6 on, each fifth grade is ten times coarser in the standard's formula; the rounded
  // table values stay within its rounding of that ratio. A slipped digit breaks this.
  for (int g = 1; g + 5 < kGradeRows; ++g) {
    for (int r = 0; r < kSizeRanges; ++r) {
      // For example, from IT6 to IT11 range 1 goes from 8 to 75, a ratio of 9.375.
      const double ratio = StandardTolerance(g + 5, r) / StandardTolerance(g, r);
      EXPECT_GT(ratio, 8.5) << g << " " << r;
      EXPECT_LT(ratio, 11.5) << g << " " << r;
    }
  }
}

TEST(StandardTolerance, OutsideTheTableIsRejected) {
  // Row 13 is one past IT17, the last row.
  EXPECT_THROW(StandardTolerance(13, 0), std::out_of_range);
  EXPECT_THROW(StandardTolerance(0, -1), std::out_of_range);
}

}  // namespace
}  // namespace route
