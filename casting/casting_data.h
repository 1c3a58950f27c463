#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "route/route_steps.h"
#include "route/tolerance.h"

// What the casting window shows and the calculation reads: item texts of its choices, the
// machining steps of its five lists, the not-made notice, and the stock data of a casting.
namespace casting {

inline constexpr std::string_view kKindName = "Отливка";

// RB1, RB2, RB3.
enum class Material { kCastIron, kSteel, kNonFerrous };
inline constexpr std::array<std::string_view, 3> kMaterials = {"Чугун", "Сталь",
                                                               "Цвет. металлы и сплавы"};

// RG1.
inline constexpr std::string_view kMethodCaption = "Способ литья";
inline constexpr std::array<std::string_view, 4> kMethods = {
    "В песчано-глинистые формы", "В кокиль", "Центробежное", "В оболичковые формы"};
inline constexpr int kSandMoulds = 0;
inline constexpr int kShellMoulds = 3;

// RG2 and CB1, read for sand moulds only. Two items of CB1 end with a blank.
inline constexpr std::string_view kClassCaption = "Класс точности";
inline constexpr std::array<std::string_view, 3> kClasses = {"I", "II", "III"};
inline constexpr std::string_view kCastingRangeLabel = "Наибольший размер отливки, мм";
inline constexpr std::array<std::string_view, 5> kCastingRanges = {
    "До     500",  "Св.     500  до  1250 ", "Св.   1250  до  3150", "Св.   3150  до  6300",
    "Св.   6300 ",
};
// Each range's upper bound in mm, as its text says; the last has none (0).
inline constexpr std::array<int, 5> kCastingRangeBounds = {500, 1250, 3150, 6300, 0};

// clang-format off
// CListB1, sand moulds, class I.
inline constexpr std::array<route::StepItem, 13> kSandClassISteps = {{
    // text                             Rz     h    grade row
    {"Точ/фрез черн.   IT 12",           50,   50,  route::GradeRow(12)},
    {"Точ/фрез чис.     IT 11",          25,   25,  route::GradeRow(11)},
    {"Точ/фрез чис.     IT 10",          25,   25,  route::GradeRow(10)},
    {"Точ/фрез тонк.   IT 9",             5,    5,  route::GradeRow(9)},
    {"Точ/фрез тонк.   IT 8",             5,    5,  route::GradeRow(8)},
    {"Точ/фрез тонк.   IT 7",             5,    5,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",         10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",         10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",          5,   15,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",          5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.         IT 6",          5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 6",        0.63,    0,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 5",        0.63,    0,  route::GradeRow(5)},
}};

// CListB2, sand moulds, class II.
inline constexpr std::array<route::StepItem, 14> kSandClassIISteps = {{
    // text                             Rz     h    grade row
    {"Точ/фрез черн.   IT 14",          100,  100,  route::GradeRow(14)},
    {"Точ/фрез п/чис. IT 12",            50,   50,  route::GradeRow(12)},
    {"Точ/фрез чис.     IT 11",          25,   25,  route::GradeRow(11)},
    {"Точ/фрез чис.     IT 10",          25,   25,  route::GradeRow(10)},
    {"Точ/фрез тонк.   IT 9",             5,    5,  route::GradeRow(9)},
    {"Точ/фрез тонк.   IT 8",             5,    5,  route::GradeRow(8)},
    {"Точ/фрез тонк.   IT 7",             5,    5,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",         10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",         10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",          5,   15,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",          5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.         IT 6",          5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 6",        0.63,    0,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 5",        0.63,    0,  route::GradeRow(5)},
}};

// CListB3, sand moulds, class III.
inline constexpr std::array<route::StepItem, 17> kSandClassIIISteps = {{
    // text                             Rz     h    grade row
    {"Обдирка              IT 16",      320,  320,  route::GradeRow(16)},
    {"Точ/фрез черн.   IT 15",          250,  240,  route::GradeRow(15)},
    {"Точ/фрез черн.   IT 14",          250,  240,  route::GradeRow(14)},
    {"Точ/фрез п/чис. IT 12",           100,  100,  route::GradeRow(12)},
    {"Точ/фрез п/чис. IT 11",           100,  100,  route::GradeRow(11)},
    {"Точ/фрез чис.     IT 11",          25,   25,  route::GradeRow(11)},
    {"Точ/фрез чис.     IT 10",          25,   25,  route::GradeRow(10)},
    {"Точ/фрез тонк.   IT 9",             5,    5,  route::GradeRow(9)},
    {"Точ/фрез тонк.   IT 8",             5,    5,  route::GradeRow(8)},
    {"Точ/фрез тонк.   IT 7",             5,    5,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",         10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",         10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",          5,   15,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",          5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.         IT 6",          5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 6",        0.63,    0,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 5",        0.63,    0,  route::GradeRow(5)},
}};

// CListB4, "В кокиль" and "Центробежное".
inline constexpr std::array<route::StepItem, 12> kChillAndCentrifugalSteps = {{
    // text                             Rz     h    grade row
    {"Точ/фрез черн.   IT 12",           50,   50,  route::GradeRow(12)},
    {"Точ/фрез чис.     IT 10",          20,   20,  route::GradeRow(10)},
    {"Точ/фрез тонк.   IT 9",             5,    5,  route::GradeRow(9)},
    {"Точ/фрез тонк.   IT 8",             5,    5,  route::GradeRow(8)},
    {"Точ/фрез тонк.   IT 7",             5,    5,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",         10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",         10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",          5,   15,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",          5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.         IT 6",          5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 6",        0.63,    0,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 5",        0.63,    0,  route::GradeRow(5)},
}};

// CListB5, "В оболичковые формы".
inline constexpr std::array<route::StepItem, 12> kShellMouldSteps = {{
    // text                             Rz     h    grade row
    {"Точ/фрез черн.   IT 11",           20,   20,  route::GradeRow(11)},
    {"Точ/фрез чис.     IT 10",          10,   10,  route::GradeRow(10)},
    {"Точ/фрез тонк.   IT 9",             5,    5,  route::GradeRow(9)},
    {"Точ/фрез тонк.   IT 8",             5,    5,  route::GradeRow(8)},
    {"Точ/фрез тонк.   IT 7",             5,    5,  route::GradeRow(7)},
    {"Шлиф. черн.         IT 9",         10,   20,  route::GradeRow(9)},
    {"Шлиф. черн.         IT 8",         10,   20,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 8",          5,   15,  route::GradeRow(8)},
    {"Шлиф. чист.         IT 7",          5,   15,  route::GradeRow(7)},
    {"Шлиф. чист.         IT 6",          5,   15,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 6",        0.63,    0,  route::GradeRow(6)},
    {"Шлиф. тонк.        IT 5",        0.63,    0,  route::GradeRow(5)},
}};
// clang-format on

// CListB1 to CListB5 in window order.
inline constexpr std::array<std::span<const route::StepItem>, 5> kStepLists = {
    kSandClassISteps, kSandClassIISteps, kSandClassIIISteps, kChillAndCentrifugalSteps,
    kShellMouldSteps};

static_assert(std::all_of(kStepLists.begin(), kStepLists.end(),
                          [](const auto& list) { return list.size() <= route::kMaxSteps; }));

// The index in kStepLists of the list a method (and, for sand moulds, a class) uses.
constexpr std::size_t StepListIndex(int method, int accuracy_class) {
  if (method == kSandMoulds) return static_cast<std::size_t>(accuracy_class);
  return method == kShellMoulds ? 4 : 3;
}

// The caption of the notice that a casting is not made, its window's and the note's.
inline constexpr std::string_view kNotMadeCaption = "Информация!";
// The lines of the notice that a casting is not made, as its window shows them.
inline constexpr std::array<std::string_view, 4> kNotMadeNotice = {
    "Отливка таких размеров из данного материала при выбранном ",
    "классе точности не изготавляется.",
    "",
    "Измените пожалуйста класс точности или способ отливки.",
};

// The labels of Edit2 (the part's minimum size, mm) and Edit3 (its tolerance, µm).
inline constexpr std::string_view kSizeLabel = "Min размер рассматриваемого сечения, мм";
inline constexpr std::string_view kToleranceLabel =
    "Допуск на размер рассматриваемого сечения, мкм";

// The window's texts of Edit1 (length, mm), Edit2 (minimum section size, mm), Edit3
// (tolerance, µm).
inline constexpr std::string_view kDefaultLength = "500";
inline constexpr std::string_view kDefaultSize = "100";
inline constexpr std::string_view kDefaultTolerance = "100";

// Specific curvature of every casting, µm per mm of part length.
inline constexpr double kCurvature = 1.5;

// Rz and h of the casting's surface, µm.
struct Surface {
  double rz;
  double h;
};

// The surface of a casting: for sand moulds the table's Rz + h by material, casting range and
// class, halved between them (0 where such a casting is not made); for the other methods Rz by
// method and h by material and method. The range and the class are read for sand moulds only
// and must then lie inside their lists, as must the method.
Surface CastingSurface(Material material, int method, int casting_range, int accuracy_class);

// The stock tolerance grade: by class for sand moulds, IT14 for the other methods.
int StockGradeRow(int method, int accuracy_class);

}  // namespace casting
