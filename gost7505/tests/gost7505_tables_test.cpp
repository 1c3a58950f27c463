// The shape of the standard's tables as they are held: the lengths of the series, rows that
// never fall, bounds that rise, and deviations that add up to their tolerance.
#include "gost7505/gost7505_tables.h"

#include <gtest/gtest.h>

namespace gost7505 {
namespace {

template <std::size_t N>
void ExpectNeverFalls(const std::array<Printed, N>& row, const char* what) {
  for (std::size_t i = 1; i < N; ++i) {
    EXPECT_LE(row[i - 1].tenths, row[i].tenths) << what << " at position " << i + 1;
  }
}

template <std::size_t N>
void ExpectRises(const std::array<Printed, N>& row, const char* what) {
  for (std::size_t i = 1; i < N; ++i) {
    EXPECT_LT(row[i - 1].tenths, row[i].tenths) << what << " at position " << i + 1;
  }
}

TEST(Gost7505Tables, SeriesHoldThirtyOneValuesThatNeverFall) {
  EXPECT_EQ(kSeriesLength, 31u);
  for (const auto& series : kAllowanceSeries) ExpectNeverFalls(series, "table 3");
  ExpectNeverFalls(kTolerances, "table 8");
  for (const auto& row : kFlatness) ExpectNeverFalls(row, "table 5");
  // The largest index reaches the last value of the series and no further.
  EXPECT_EQ(kMaxIndex - 1 + static_cast<int>(kSizeBounds.size()), 31);
  // The finer the surface, the larger the allowance; a worse class never flatter.
  for (std::size_t i = 0; i < kSeriesLength; ++i) {
    EXPECT_LE(kAllowanceSeries[0][i].tenths, kAllowanceSeries[1][i].tenths) << i;
    EXPECT_LE(kAllowanceSeries[1][i].tenths, kAllowanceSeries[2][i].tenths) << i;
  }
  for (std::size_t c = 1; c < kFlatness.size(); ++c) {
    for (std::size_t i = 0; i < kFlatness[c].size(); ++i) {
      EXPECT_LE(kFlatness[c - 1][i].tenths, kFlatness[c][i].tenths) << c << ' ' << i;
    }
  }
}

TEST(Gost7505Tables, BoundsRise) {
  ExpectRises(kMassBounds, "table 2");
  ExpectRises(kThicknessAllowanceBounds, "table 3, thickness");
  ExpectRises(kSizeBounds, "tables 3 and 8");
  ExpectRises(kThicknessToleranceBounds, "table 8, thickness");
  ExpectRises(kFlatnessBounds, "table 5");
  EXPECT_EQ(kMassBounds.back().tenths, 2500);
  EXPECT_EQ(kSizeBounds.back().tenths, 25000);
  EXPECT_EQ(kFlatnessBounds.back().tenths, 25000);
}

TEST(Gost7505Tables, EveryToleranceHasDeviationsThatAddUpToIt) {
  ExpectRises(kTolerances, "table 8");
  for (std::size_t i = 0; i < kSeriesLength; ++i) {
    const auto& row = kDeviations[i];
    EXPECT_EQ(row[0].tenths, kTolerances[i].tenths) << "row " << i + 1;
    EXPECT_EQ(row[0].decimals, kTolerances[i].decimals) << "row " << i + 1;
    EXPECT_GT(row[1].tenths, 0) << "row " << i + 1;
    EXPECT_LT(row[2].tenths, 0) << "row " << i + 1;
    EXPECT_EQ(row[1].tenths - row[2].tenths, row[0].tenths) << "row " << i + 1;
  }
}

TEST(Gost7505Tables, StepsOfTheEmptyCells) {
  EXPECT_EQ(LastColumn(1), 5);
  EXPECT_EQ(LastColumn(2), 6);
  EXPECT_EQ(LastColumn(3), 7);
  EXPECT_EQ(LastColumn(4), 7);
  EXPECT_EQ(LastColumn(5), 8);
  EXPECT_GE(LastColumn(6), 9);
  EXPECT_GE(LastColumn(kMaxIndex), 9);
}

}  // namespace
}  // namespace gost7505
