/*
 * Turns a size into a standard tolerance in two steps: SizeRangeIndex picks the table column by
 * counting bounds, and StandardTolerance reads that column in the row of a grade. The bounds and
 * the table columns must stay in the same order, as the index is all that links them.
 */
#include "route/tolerance.h"

#include <array>
#include <stdexcept>

namespace route {
namespace {

// Twelve bounds separate thirteen columns; the last column has no upper bound here.
constexpr std::array<double, kSizeRanges - 1> kUpperBounds = {3,  6,   10,  18,  30,  50,
                                                              80, 120, 180, 250, 315, 400};

// ISO 286-1 standard tolerances, µm. Columns: up to 3, 3-6, 6-10, 10-18, 18-30, 30-50, 50-80,
// 80-120, 120-180, 180-250, 250-315, 315-400, 400-500 mm.
// clang-format off
constexpr double kStandardTolerances[kGradeRows][kSizeRanges] = {
    /* IT5  */ {   4,    5,    6,    8,    9,   11,   13,   15,   18,   20,   23,   25,   27},
    /* IT6  */ {   6,    8,    9,   11,   13,   16,   19,   22,   25,   29,   32,   36,   40},
    /* IT7  */ {  10,   12,   15,   18,   21,   25,   30,   35,   40,   46,   52,   57,   63},
    /* IT8  */ {  14,   18,   22,   27,   33,   39,   46,   54,   63,   72,   81,   89,   97},
    /* IT9  */ {  25,   30,   36,   43,   52,   62,   74,   87,  100,  115,  130,  140,  155},
    /* IT10 */ {  40,   48,   58,   70,   84,  100,  120,  140,  160,  185,  210,  230,  250},
    /* IT11 */ {  60,   75,   90,  110,  130,  160,  190,  220,  250,  290,  320,  360,  400},
    /* IT12 */ { 100,  120,  150,  180,  210,  250,  300,  350,  400,  460,  520,  570,  630},
    /* IT13 */ { 140,  180,  220,  270,  330,  390,  460,  540,  630,  720,  810,  890,  970},
    /* IT14 */ { 250,  300,  360,  430,  520,  620,  740,  870, 1000, 1150, 1300, 1400, 1550},
    /* IT15 */ { 400,  480,  580,  700,  840, 1000, 1200, 1400, 1600, 1850, 2100, 2300, 2500},
    /* IT16 */ { 600,  750,  900, 1100, 1300, 1600, 1900, 2200, 2500, 2900, 3200, 3600, 4000},
    /* IT17 */ {1000, 1200, 1500, 1800, 2100, 2500, 3000, 3500, 4000, 4600, 5200, 5700, 6300},
};
// clang-format on

}  // namespace

// A size of 10.5 exceeds 3, 6 and 10, giving index 3, while exactly 10 gives 2. NaN exceeds
// nothing and gives 0.
int SizeRangeIndex(double size_mm) {
  int index = 0;
  for (double bound : kUpperBounds) {
    if (size_mm > bound) ++index;
  }
  return index;
}

double StandardTolerance(int grade_row, int size_range) {
  // GradeRow does not check its grade, so IT4 would arrive as row -1 and is stopped here before
  // the array is indexed.
  if (grade_row < 0 || grade_row >= kGradeRows || size_range < 0 || size_range >= kSizeRanges) {
    throw std::out_of_range("standard tolerance out of range");
  }
  return kStandardTolerances[grade_row][size_range];
}

}  // namespace route
