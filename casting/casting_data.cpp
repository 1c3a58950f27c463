#include "casting/casting_data.h"

namespace casting {
namespace {

// clang-format off
// Sand moulds: Rz + h, µm, by material and casting range (mm); columns: class I, II, III. An entry
// 0 marks a casting that is not made.
constexpr double kSandMouldSurface[3][5][3] = {
    {  // cast iron
        /* up to 500    */ { 400,  500,  600},
        /* 500 to 1250  */ { 600,  700,  800},
        /* 1250 to 3150 */ { 800,  900, 1000},
        /* 3150 to 6300 */ {   0,    0, 1500},
        /* over 6300    */ {   0,    0, 2000},
    },
    {  // steel
        /* up to 500    */ { 300,  400,  500},
        /* 500 to 1250  */ { 500,  600,  700},
        /* 1250 to 3150 */ { 700,  800,  900},
        /* 3150 to 6300 */ {   0,    0, 1300},
        /* over 6300    */ {   0,    0, 1700},
    },
    {  // non-ferrous metals and alloys
        /* up to 500    */ { 200,  300,  400},
        /* 500 to 1250  */ { 400,  500,  600},
        /* 1250 to 3150 */ {   0,    0,  800},
        /* 3150 to 6300 */ {   0,    0, 1100},
        /* over 6300    */ {   0,    0,    0},
    },
};

// The other methods, µm; columns: В кокиль, Центробежное, В оболичковые формы.
constexpr double kOtherMethodRz[3] = {200, 200, 40};
constexpr double kOtherMethodH[3][3] = {
    /* cast iron   */ {300, 300, 260},
    /* steel       */ {200, 200, 160},
    /* non-ferrous */ {100, 100, 100},
};

// Columns: class I, II, III.
constexpr int kSandMouldStockGrade[3] = {14, 16, 17};
constexpr int kOtherMethodStockGrade = 14;
// clang-format on

}  // namespace

Surface CastingSurface(Material material, int method, int casting_range, int accuracy_class) {
  const auto m = static_cast<int>(material);
  if (method == kSandMoulds) {
    const double rz_and_h = kSandMouldSurface[m][casting_range][accuracy_class];
    return {rz_and_h / 2, rz_and_h / 2};
  }
  return {kOtherMethodRz[method - 1], kOtherMethodH[m][method - 1]};
}

int StockGradeRow(int method, int accuracy_class) {
  return route::GradeRow(method == kSandMoulds ? kSandMouldStockGrade[accuracy_class]
                                               : kOtherMethodStockGrade);
}

}  // namespace casting
