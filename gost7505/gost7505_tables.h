#pragma once

// The tables of GOST 7505-89 the die-forging calculation reads, written as the standard prints
// them: each row is the standard's own text, read into numbers when the program is compiled.
#include <array>
#include <cstddef>
#include <string_view>

namespace gost7505 {

// A number of the tables: its value in tenths and the decimals the standard prints it with
// ("1,0" is 10 tenths with one decimal, "10" is 100 tenths with none).
struct Printed {
  int tenths = 0;
  int decimals = 0;
};

// Reads the N numbers of one row, separated by spaces, with ',' as the decimal separator and an
// optional sign; a row that is not N such numbers with at most one decimal fails to compile.
template <std::size_t N>
consteval std::array<Printed, N> Row(std::string_view text) {
  std::array<Printed, N> row{};
  std::size_t i = 0;
  for (std::size_t n = 0; n < N; ++n) {
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int value = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i++] - '0');
      ++digits;
    }
    if (digits == 0) throw "a number is missing in a row";
    int decimals = 0;
    if (i < text.size() && text[i] == ',') {
      ++i;
      if (i == text.size() || text[i] < '0' || text[i] > '9') throw "a decimal is missing";
      value = value * 10 + (text[i++] - '0');
      decimals = 1;
    } else {
      value *= 10;
    }
    if (i < text.size() && text[i] != ' ') throw "a row holds something that is no number";
    row[n] = {negative ? -value : value, decimals};
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) throw "a row holds more numbers than it should";
  return row;
}

// Table 2: the base of the starting index is the position (from 1) of the first bound the
// forging's mass in kg does not exceed.
inline constexpr auto kMassBounds = Row<10>("0,5 1,0 1,8 3,2 5,6 10 20 50 125 250");
// The shifts of the starting index by steel group (М1…М3), complexity (С1…С4) and accuracy class
// (Т1…Т5).
inline constexpr std::array<int, 3> kSteelShifts = {0, 1, 2};
inline constexpr std::array<int, 4> kComplexityShifts = {0, 1, 2, 3};
inline constexpr std::array<int, 5> kClassShifts = {0, 2, 4, 6, 8};
// The largest index the shifts reach: base 10 and every largest shift.
inline constexpr int kMaxIndex = 10 + 2 + 3 + 8;

// The column of a size in mm: the position (from 1) of the first bound it does not exceed; a
// thickness beyond its last bound takes the column after it, another size beyond its last bound
// is outside the tables.
// Table 3, thicknesses (across the parting plane); over 250 is column 7.
inline constexpr auto kThicknessAllowanceBounds = Row<6>("25 40 63 100 160 250");
// Tables 3 and 8, outer and inner sizes; over 2500 is refused.
inline constexpr auto kSizeBounds = Row<9>("40 100 160 250 400 630 1000 1600 2500");
// Table 8, thicknesses by the forging's largest thickness; over 250 is column 6.
inline constexpr auto kThicknessToleranceBounds = Row<5>("40 63 100 160 250");

// Table 3: the main allowance per face in mm, at position (index − 1) + column of the series
// chosen by the face's roughness Ra in µm.
inline constexpr std::size_t kSeriesLength = 31;
inline constexpr std::array<std::array<Printed, kSeriesLength>, 3> kAllowanceSeries = {
    // Ra 100…12,5
    Row<kSeriesLength>("0,4 0,4 0,5 0,6 0,6 0,7 0,8 0,9 1,0 1,1 1,2 1,3 1,4 1,5 1,7 1,9 2,0 2,2 "
                       "2,4 2,6 2,8 3,0 3,4 3,7 4,1 4,5 4,9 5,4 5,8 6,2 7,1"),
    // Ra 10…1,6
    Row<kSeriesLength>("0,6 0,6 0,6 0,8 0,8 0,9 1,0 1,1 1,3 1,4 1,5 1,6 1,7 1,8 2,0 2,3 2,5 2,7 "
                       "3,0 3,2 3,5 3,8 4,3 4,7 5,1 5,7 6,2 6,8 7,4 7,9 9,1"),
    // Ra ≤ 1,25
    Row<kSeriesLength>("0,7 0,7 0,7 0,9 0,9 1,0 1,1 1,2 1,4 1,5 1,6 1,8 1,9 2,0 2,2 2,5 2,7 3,0 "
                       "3,3 3,5 3,8 4,1 4,7 5,1 5,6 6,2 6,8 7,5 8,1 8,7 10,0"),
};
// The series' roughness bounds, Ra in hundredths of a µm: above 10 the first series, above 1,25
// (and not above 10) the second, otherwise the third.
inline constexpr int kRoughSeriesAboveHundredths = 1000;
inline constexpr int kFineSeriesUpToHundredths = 125;

// Tables 3 and 8 are stepped: the last column with a value for indices 1 to 5; from index 6 on
// every column has one.
inline constexpr std::array<int, 5> kLastColumnOfIndex = {5, 6, 7, 7, 8};
inline constexpr int LastColumn(int index) {
  return index <= static_cast<int>(kLastColumnOfIndex.size())
             ? kLastColumnOfIndex[static_cast<std::size_t>(index - 1)]
             : 99;
}

// Table 5: the flatness allowance in mm by the forging's largest size (a row per bound, over
// 2500 refused) and the accuracy class.
inline constexpr auto kFlatnessBounds = Row<8>("100 160 250 400 630 1000 1600 2500");
inline constexpr std::array<std::array<Printed, 8>, 5> kFlatness = {
    Row<8>("0,1 0,2 0,2 0,3 0,4 0,5 0,6 0,8"),  // Т1
    Row<8>("0,2 0,2 0,3 0,4 0,5 0,6 0,8 1,0"),  // Т2
    Row<8>("0,2 0,3 0,4 0,5 0,6 0,8 1,0 1,2"),  // Т3
    Row<8>("0,3 0,4 0,5 0,6 0,8 1,0 1,2 1,6"),  // Т4
    Row<8>("0,4 0,5 0,6 0,8 1,0 1,2 1,6 2,0"),  // Т5
};

// Table 8: the tolerance in mm at position (index − 1) + column.
inline constexpr auto kTolerances = Row<kSeriesLength>(
    "0,3 0,4 0,5 0,6 0,7 0,8 0,9 1,0 1,2 1,4 1,6 2,0 2,2 2,5 2,8 3,2 3,6 4,0 "
    "4,5 5,0 5,6 6,3 7,1 8,0 9,0 10 11 12 13 14 16");
// The deviations of each tolerance for outer sizes and thicknesses: tolerance, upper, lower. An
// inner size takes them with the signs reversed.
// clang-format off
inline constexpr std::array<std::array<Printed, 3>, kSeriesLength> kDeviations = {
    Row<3>("0,3 +0,2 -0,1"),
    Row<3>("0,4 +0,3 -0,1"),
    Row<3>("0,5 +0,3 -0,2"),
    Row<3>("0,6 +0,4 -0,2"),
    Row<3>("0,7 +0,5 -0,2"),
    Row<3>("0,8 +0,5 -0,3"),
    Row<3>("0,9 +0,6 -0,3"),
    Row<3>("1,0 +0,7 -0,3"),
    Row<3>("1,2 +0,8 -0,4"),
    Row<3>("1,4 +0,9 -0,5"),
    Row<3>("1,6 +1,1 -0,5"),
    Row<3>("2,0 +1,3 -0,7"),
    Row<3>("2,2 +1,4 -0,8"),
    Row<3>("2,5 +1,6 -0,9"),
    Row<3>("2,8 +1,8 -1,0"),
    Row<3>("3,2 +2,1 -1,1"),
    Row<3>("3,6 +2,4 -1,2"),
    Row<3>("4,0 +2,7 -1,3"),
    Row<3>("4,5 +3,0 -1,5"),
    Row<3>("5,0 +3,3 -1,7"),
    Row<3>("5,6 +3,7 -1,9"),
    Row<3>("6,3 +4,2 -2,1"),
    Row<3>("7,1 +4,7 -2,4"),
    Row<3>("8,0 +5,3 -2,7"),
    Row<3>("9,0 +6,0 -3,0"),
    Row<3>("10 +6,7 -3,3"),
    Row<3>("11 +7,4 -3,6"),
    Row<3>("12 +8,0 -4,0"),
    Row<3>("13 +8,6 -4,4"),
    Row<3>("14 +9,2 -4,8"),
    Row<3>("16 +10 -6"),
};
// clang-format on

}  // namespace gost7505
