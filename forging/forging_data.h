#pragma once

#include <array>
#include <string_view>

#include "route/route_steps.h"
#include "route/tolerance.h"

// What the forging window shows and the calculation reads: item texts of its choices, the
// machining steps of CListB1 and clistb2, and the stock data of a forging.
namespace forging {

inline constexpr std::string_view kKindName = "Поковка";

// RB1, RB2.
enum class Forging { kFree, kDie };
inline constexpr std::array<std::string_view, 2> kForgingKinds = {"Ковка", "Штамповка"};

// RG1, free forging only.
inline constexpr std::string_view kMethodCaption = "Ковка";
inline constexpr std::array<std::string_view, 3> kMethods = {"На прессах", "На молотах",
                                                             "На подкладных штампах"};

// CB1, free forging only: the largest size of the forging.
inline constexpr std::string_view kSizeClassLabel = "Наиб. размер поковки, мм";
inline constexpr std::array<std::string_view, 6> kSizeClasses = {
    "До     180",
    "Св.     180   до      500",
    "Св.     500   до    1250",
    "Св.   1250   до    3150",
    "Св.   3150   до    6300",
    "Св.   6300   до  10000",
};
// Each class's upper bound in mm, as its text says.
inline constexpr std::array<int, 6> kSizeClassBounds = {180, 500, 1250, 3150, 6300, 10000};

// CB2, die forging only: the mass of the forging (the first item writes a comma, the second a
// point, as the window shows them).
inline constexpr std::string_view kMassClassLabel = "Масса поковки, кг";
inline constexpr std::array<std::string_view, 6> kMassClasses = {
    "До   0,25",
    "Св.   0.25   до      4",
    "Св.        4   до    25",
    "Св.      25   до    40",
    "Св.      40   до  100",
    "Св.    100   до  200",
};

// CListB1, free forging. Items 1, 2 and 9 take another grade than their texts end with.
// clang-format off
inline constexpr std::array<route::StepItem, 15> kFreeSteps = {{
    // text                             Rz     h    grade row
    {"Обдирка               IT 17",    1250,  350,  route::GradeRow(17)},
    {"Точ/фрез чер.      IT 15",        250,  240,  route::GradeRow(16)},
    {"Точ/фрез чер.      IT 16",        250,  240,  route::GradeRow(15)},
    {"Точ/фрез п/чис.  IT 14",          125,  120,  route::GradeRow(14)},
    {"Точ/фрез п/чис.  IT 13",          125,  120,  route::GradeRow(13)},
    {"Точ/фрез п/чис.  IT 12",          125,  120,  route::GradeRow(12)},
    {"Точ/фрез чис.      IT 11",         40,   40,  route::GradeRow(11)},
    {"Точ/фрез чис.      IT 10",         40,   40,  route::GradeRow(10)},
    {"Точ/фрез тонк.    IT 7",            5,    5,  route::GradeRow(7)},
    {"Точ/фрез тонк.    IT 7",            5,    5,  route::GradeRow(6)},
    {"Шлиф. черн.          IT 10",       15,   15,  route::GradeRow(10)},
    {"Шлиф. чист.          IT 7",         5,    5,  route::GradeRow(7)},
    {"Шлиф. чист.          IT 6",         5,    5,  route::GradeRow(6)},
    {"Шлиф. тонк.          IT 6",       2.5,    5,  route::GradeRow(6)},
    {"Шлиф. тонк.          IT 5",       2.5,    5,  route::GradeRow(5)},
}};

// clistb2, die forging.
inline constexpr std::array<route::StepItem, 10> kDieSteps = {{
    // text                             Rz     h    grade row
    {"Точ/фрез черн.    IT 14",         100,  100,  route::GradeRow(14)},
    {"Точ/фрез п/чис.  IT 12",           50,   50,  route::GradeRow(12)},
    {"Точ/фрез чис.      IT 11",         25,   25,  route::GradeRow(11)},
    {"Точ/фрез чис.      IT 10",         25,   25,  route::GradeRow(10)},
    {"Шлиф. черн.          IT 9",        10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.          IT 8",        10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.          IT 7",         5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.          IT 6",         5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.          IT 6",       2.5,    5,  route::GradeRow(6)},
    {"Шлиф. тонк.          IT 5",       2.5,    5,  route::GradeRow(5)},
}};
static_assert(kFreeSteps.size() <= route::kMaxSteps && kDieSteps.size() <= route::kMaxSteps);
// clang-format on

// The labels of Edit2 (the part's minimum size, mm) and Edit3 (its tolerance, µm).
inline constexpr std::string_view kSizeLabel = "Min  размер рассматрив-го сечения, мм";
inline constexpr std::string_view kToleranceLabel = "Допуск на размер рассмат-го сечения, мкм";

// The window's texts of Edit1 (length, mm), Edit2 (minimum section size, mm), Edit3
// (tolerance, µm).
inline constexpr std::string_view kDefaultLength = "150";
inline constexpr std::string_view kDefaultSize = "100";
inline constexpr std::string_view kDefaultTolerance = "100";

// Rz and h of the forging's surface, µm.
struct Surface {
  double rz;
  double h;
};

// Free forging by method (RG1) and size class (CB1): the table holds Rz + h, halved between
// them. Both indices must lie inside their lists.
Surface FreeForgingSurface(int method, int size_class);
// Die forging by mass class (CB2), which must lie inside its list.
Surface DieForgingSurface(int mass_class);

// Specific curvature, µm per mm of part length, at the size-range index of the part's minimum
// size (not of the forging's size class).
double SpecificCurvature(Forging forging, int size_range);

// IT17 for free forging, IT16 for die forging.
int StockGradeRow(Forging forging);

}  // namespace forging
