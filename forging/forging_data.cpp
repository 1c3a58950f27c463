#include "forging/forging_data.h"

namespace forging {
namespace {

// clang-format off
// Rz + h, µm. Columns: the size classes of CB1.
constexpr double kFreeForgingStock[3][6] = {
    /* На прессах            */ { 800, 1000, 1500, 2000, 2500, 3000},
    /* На молотах            */ {1000, 1500, 2000, 2500, 3000, 3500},
    /* На подкладных штампах */ { 750, 1000, 1250, 1500, 1750, 2000},
};

// µm. Columns: the mass classes of CB2.
constexpr double kDieForgingStock[2][6] = {
    /* Rz */ { 80, 160, 200, 250, 320, 400},
    /* h  */ {150, 200, 250, 300, 350, 400},
};

// µm per mm. Columns: size-range indices 0 to 12 (up to 3 mm ... over 400 mm).
constexpr double kCurvature[2][route::kSizeRanges] = {
    /* free */ {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.0, 1.0, 0.8, 0.6, 0.6},
    /* die  */ {4.0, 4.0, 4.0, 4.0, 4.0, 3.0, 2.0, 1.8, 1.6, 1.4, 1.2, 1.0, 1.0},
};
// clang-format on

}  // namespace

Surface FreeForgingSurface(int method, int size_class) {
  const double rz_and_h = kFreeForgingStock[method][size_class];
  return {rz_and_h / 2, rz_and_h / 2};
}

Surface DieForgingSurface(int mass_class) {
  return {kDieForgingStock[0][mass_class], kDieForgingStock[1][mass_class]};
}

double SpecificCurvature(Forging forging, int size_range) {
  return kCurvature[forging == Forging::kFree ? 0 : 1][size_range];
}

int StockGradeRow(Forging forging) { return route::GradeRow(forging == Forging::kFree ? 17 : 16); }

}  // namespace forging
