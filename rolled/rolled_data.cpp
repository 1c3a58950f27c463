#include "rolled/rolled_data.h"

namespace rolled {
namespace {

// Which curvature and which rows of the kind's stock table an accuracy takes.
struct AccuracyRow {
  double curvature;
  int rz_row;
  int h_row;
};

// clang-format off
constexpr AccuracyRow kSectionalAccuracy[] = {
    //                  k   Rz row  h row
    /* Нормальная */ {2.5,     4,     5},
    /* Повышенная */ {1.0,     2,     3},
    /* Высокая    */ {0.5,     0,     1},
};
constexpr AccuracyRow kCrossHelicalAccuracy[] = {
    /* Нормальная */ {4.0,     1,     2},
    /* Повышенная */ {2.0,     0,     2},
};

// Columns: the items of CB1.
constexpr double kSectionalStock[6][4] = {
    /* Rz, Высокая    */ { 63, 100, 125, 200},
    /* h,  Высокая    */ { 50,  75, 100, 200},
    /* Rz, Повышенная */ { 80, 125, 160, 250},
    /* h,  Повышенная */ {100, 150, 200, 300},
    /* Rz, Нормальная */ {125, 160, 200, 320},
    /* h,  Нормальная */ {150, 250, 300, 400},
};

// Columns: the items of CB2.
constexpr double kCrossHelicalStock[3][7] = {
    /* Rz, Повышенная */ { 63, 100, 160, 320, 500,  800, 1250},
    /* Rz, Нормальная */ {100, 200, 320, 500, 800, 1250, 1600},
    /* h,  both       */ {100, 180, 300, 500, 800, 1200, 2000},
};
// clang-format on

}  // namespace

Blank LookUpBlank(Rolling rolling, int accuracy, int diameter_range) {
  if (rolling == Rolling::kSectional) {
    const AccuracyRow& row = kSectionalAccuracy[accuracy];
    return {row.curvature, kSectionalStock[row.rz_row][diameter_range],
            kSectionalStock[row.h_row][diameter_range]};
  }
  const AccuracyRow& row = kCrossHelicalAccuracy[accuracy];
  return {row.curvature, kCrossHelicalStock[row.rz_row][diameter_range],
          kCrossHelicalStock[row.h_row][diameter_range]};
}

}  // namespace rolled
