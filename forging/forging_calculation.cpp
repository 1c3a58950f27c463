#include "forging/forging_calculation.h"

#include "route/choice.h"
#include "route/extended_precision.h"

namespace forging {
namespace {

constexpr int kCantileverDigit = -2;  // hundredths of a micrometre

// The stock surface of the chosen forging kind, its choices checked against their lists.
Surface ChosenSurface(const Input& in) {
  if (in.forging == Forging::kFree) {
    route::RequireChoice(in.method, kMethods.size(), kMethodCaption);
    route::RequireChoice(in.size_class, kSizeClasses.size(), kSizeClassLabel);
    return FreeForgingSurface(in.method, in.size_class);
  }
  route::RequireChoice(in.mass_class, kMassClasses.size(), kMassClassLabel);
  return DieForgingSurface(in.mass_class);
}

}  // namespace

std::span<const route::StepItem> StepsInUse(Forging forging) {
  if (forging == Forging::kFree) return kFreeSteps;
  return kDieSteps;
}

route::Result Calculate(const Input& in, route::RouteTable& table) {
  const route::ExtendedPrecision precision;
  const Surface surface = ChosenSurface(in);
  route::RequirePartChoices(in.part);

  using namespace route;
  RouteSteps steps(table, in.part.format, in.part.refined, in.part.refined.surface);
  const CheckList list{StepsInUse(in.forging),
                       in.forging == Forging::kFree ? in.free_steps : in.die_steps};
  steps.ClearStepRows();
  steps.WriteTitles(kKindName, in.part.allowance_kind);
  steps.WriteStockSurface(surface.rz, surface.h);
  steps.PlaceStepRows(list);
  // The minimum size is read before the length, and the final row gets it only at the end.
  const int size_range = steps.FindSizeRange(in.part.size);
  steps.WriteStockTolerance(StockGradeRow(in.forging));
  steps.WriteStepTolerances(list);
  const double length = ToDouble(ParseNumber(in.part.length, in.part.format));
  steps.WriteStockDeviation(StockSpatialDeviation(SpecificCurvature(in.forging, size_range), length,
                                                  in.part.fixing_method, kCantileverDigit));
  steps.WriteFinalSize(in.part.size);
  steps.WriteFinalTolerance(in.part.tolerance);
  steps.WriteRefinement(list);
  return steps.Complete(in.part.allowance_kind, kAcceptedSizeDigit);
}

}  // namespace forging
