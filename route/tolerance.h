#pragma once

namespace route {

inline constexpr int kSizeRanges = 13;
inline constexpr int kGradeRows = 13;  // IT5 to IT17

// Size-range index 0 to 12: the number of the bounds 3, 6, 10, ..., 400 mm that the size
// strictly exceeds.
int SizeRangeIndex(double size_mm);

// Standard tolerance in micrometres of grade row (IT(row + 5)) at a size-range index.
double StandardTolerance(int grade_row, int size_range);

// Grade row of grade ITn.
constexpr int GradeRow(int it_grade) { return it_grade - 5; }

}  // namespace route
