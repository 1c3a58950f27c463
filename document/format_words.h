#pragma once

#include <array>
#include <string_view>

// The words of a document file: its keys, spelled like the options of varelon-calc without the
// leading dashes, and the words of the named choices, the same as that program takes.
namespace document {

namespace key {
inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kVersion = "version";
inline constexpr std::string_view kKind = "kind";
inline constexpr std::string_view kRolling = "rolling";
inline constexpr std::string_view kAccuracy = "accuracy";
inline constexpr std::string_view kDiameterRange = "diameter-range";
inline constexpr std::string_view kForging = "forging";
inline constexpr std::string_view kMethod = "method";
inline constexpr std::string_view kSizeClass = "size-class";
inline constexpr std::string_view kMassClass = "mass-class";
inline constexpr std::string_view kMaterial = "material";
inline constexpr std::string_view kClass = "class";
inline constexpr std::string_view kCastingRange = "casting-range";
inline constexpr std::string_view kSteps = "steps";
inline constexpr std::string_view kLength = "length";
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kTolerance = "tolerance";
inline constexpr std::string_view kAllowance = "allowance";
inline constexpr std::string_view kFixing = "fixing";
inline constexpr std::string_view kSeparator = "separator";
inline constexpr std::string_view kResult = "result";
inline constexpr std::string_view kRows = "rows";
inline constexpr std::string_view kTotals = "totals";
inline constexpr std::string_view kMax = "max";
inline constexpr std::string_view kMin = "min";
inline constexpr std::string_view kNotMade = "not-made";
// The refined method (format 1.1).
inline constexpr std::string_view kRefined = "refined";
inline constexpr std::string_view kOn = "on";
inline constexpr std::string_view kSurface = "surface";
inline constexpr std::string_view kSetupError = "setup-error";
inline constexpr std::string_view kRefinement = "refinement";
// A route of one's own (format 1.4).
inline constexpr std::string_view kBlank = "blank";
inline constexpr std::string_view kBlankDeviation = "blank-deviation";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kRz = "rz";
inline constexpr std::string_view kH = "h";
inline constexpr std::string_view kDeviation = "deviation";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kAccepted = "accepted";
inline constexpr std::string_view kRounding = "rounding";
}  // namespace key

// In the order of the KindInput alternatives.
inline constexpr std::array<std::string_view, 4> kKindWords = {"rolled", "forging", "casting",
                                                               "route"};
// In the order of the windows' radio buttons RB1, RB2 (, RB3).
inline constexpr std::array<std::string_view, 2> kRollingWords = {"sectional", "cross-helical"};
inline constexpr std::array<std::string_view, 2> kForgingWords = {"free", "die"};
inline constexpr std::array<std::string_view, 3> kMaterialWords = {"1", "2", "3"};
// In the order of route::Surface: «наружная (вал)», «внутренняя (отверстие)».
inline constexpr std::array<std::string_view, 2> kSurfaceWords = {"shaft", "hole"};
// The rounding of a route of one's own that is no fixed number of decimals: to each row's Td.
inline constexpr std::string_view kRoundingByToleranceWord = "tolerance";

}  // namespace document
