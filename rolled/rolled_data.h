#pragma once

#include <array>
#include <string_view>

#include "route/route_steps.h"
#include "route/tolerance.h"

// What the rolled-stock window shows and the calculation reads: item texts of its choices, the
// machining steps of CListB1, and the stock data of a rolled bar.
namespace rolled {

inline constexpr std::string_view kKindName = "Прокат";

// RB1, RB2.
enum class Rolling { kSectional, kCrossHelical };
inline constexpr std::array<std::string_view, 2> kRollingKinds = {"Сортовой", "Поперечно-винтовой"};

// RG1 (sectional) and RG2 (cross-helical) share one caption.
inline constexpr std::string_view kAccuracyCaption = "Точность проката";
inline constexpr std::array<std::string_view, 3> kSectionalAccuracies = {"Нормальная", "Повышенная",
                                                                         "Высокая"};
inline constexpr std::array<std::string_view, 2> kCrossHelicalAccuracies = {"Нормальная",
                                                                            "Повышенная"};

// CB1 (sectional) and CB2 (cross-helical) share one label.
inline constexpr std::string_view kDiameterLabel = "Диаметр проката, мм";
inline constexpr std::array<std::string_view, 4> kSectionalDiameters = {
    "До   30", "Св.   30  до    80", "Св.   80  до  180", "Св. 180  до  250"};
inline constexpr std::array<std::string_view, 7> kCrossHelicalDiameters = {"До   10",
                                                                           "Св.   10  до    18",
                                                                           "Св.   18  до    30",
                                                                           "Св.   30  до    50",
                                                                           "Св.   50  до    80",
                                                                           "Св.   80  до  120",
                                                                           "Св. 120  до  180"};
// Each range's upper bound in mm, as its text says: «Св.   30  до    80» holds a diameter above
// 30 and up to 80, «До   30» one up to 30.
inline constexpr std::array<int, 4> kSectionalDiameterBounds = {30, 80, 180, 250};
inline constexpr std::array<int, 7> kCrossHelicalDiameterBounds = {10, 18, 30, 50, 80, 120, 180};

// CListB1: rough peeling, turning and grinding, with the Rz and h (µm) each leaves and the
// grade of its tolerance.
// clang-format off
inline constexpr std::array<route::StepItem, 13> kSteps = {{
    // text                             Rz     h    grade row
    {"Обдирка               IT 14",    125,  120,  route::GradeRow(14)},
    {"Точен. черн.         IT 12",      63,   60,  route::GradeRow(12)},
    {"Точен. п/чист.      IT 11",       32,   30,  route::GradeRow(11)},
    {"Точен. чист.         IT 10",      20,   30,  route::GradeRow(10)},
    {"Точен. тонк.         IT 9",      6.3,    0,  route::GradeRow(9)},
    {"Точен. тонк.         IT 8",      6.3,    0,  route::GradeRow(8)},
    {"Точен. тонк.         IT 7",      3.2,    0,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",        10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",        10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",       6.3,   12,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",       6.3,   12,  route::GradeRow(7)},
    {"Шлиф. тонк.         IT 6",       3.2,    6,  route::GradeRow(6)},
    {"Шлиф. тонк.         IT 5",       0.8,    2,  route::GradeRow(5)},
}};
static_assert(kSteps.size() <= route::kMaxSteps);
// clang-format on

// The labels of Edit2 (the part's minimum size, mm) and Edit3 (its tolerance, µm).
inline constexpr std::string_view kSizeLabel = "Min диаметр наиб. ступени, мм";
inline constexpr std::string_view kToleranceLabel = "Допуск на диам. наиб. ступени, мкм";

// The window's texts of Edit1 (length, mm), Edit2 (minimum diameter, mm), Edit3 (tolerance, µm).
inline constexpr std::string_view kDefaultLength = "100";
inline constexpr std::string_view kDefaultSize = "30";
inline constexpr std::string_view kDefaultTolerance = "100";

// The stock tolerance is IT16 whatever the bar.
inline constexpr int kStockGradeRow = route::GradeRow(16);

// The stock row's data of one bar: specific curvature (µm per mm of length), Rz and h (µm).
struct Blank {
  double curvature;
  double rz;
  double h;
};

// The accuracy indexes RG1 or RG2 and the diameter range CB1 or CB2 of the rolling kind; both
// must lie inside their lists.
Blank LookUpBlank(Rolling rolling, int accuracy, int diameter_range);

}  // namespace rolled
