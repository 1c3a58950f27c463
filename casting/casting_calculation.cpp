#include "casting/casting_calculation.h"

#include "route/choice.h"
#include "route/extended_precision.h"

namespace casting {
namespace {

constexpr int kCantileverDigit = -1;  // tenths of a micrometre

// The stock surface of the chosen casting, with the choices it reads checked.
Surface ChosenSurface(const Input& in) {
  route::RequireChoice(in.method, kMethods.size(), kMethodCaption);
  if (in.method == kSandMoulds) {
    route::RequireChoice(in.accuracy_class, kClasses.size(), kClassCaption);
    route::RequireChoice(in.casting_range, kCastingRanges.size(), kCastingRangeLabel);
  }
  return CastingSurface(in.material, in.method, in.casting_range, in.accuracy_class);
}

}  // namespace

route::Result Calculate(const Input& in, route::RouteTable& table) {
  return Calculate(in, table, in.on_not_made);
}

route::Result Calculate(const Input& in, route::RouteTable& table,
                        const std::function<void()>& on_not_made) {
  const route::ExtendedPrecision precision;
  const Surface surface = ChosenSurface(in);
  route::RequirePartChoices(in.part);

  using namespace route;
  RouteSteps steps(table, in.part.format, in.part.refined, in.part.refined.surface);
  steps.ClearStepRows();
  steps.WriteTitles(kKindName, in.part.allowance_kind);
  steps.WriteStockSurface(surface.rz, surface.h);
  // The check reads the cells just written, so it reports before any later step can fail.
  if ((steps.Read(kRz, kStockRow) == 0 || steps.Read(kH, kStockRow) == 0) && on_not_made) {
    on_not_made();
  }
  steps.FindSizeRange(in.part.size);
  steps.WriteStockTolerance(StockGradeRow(in.method, in.accuracy_class));
  const std::size_t list = StepListIndex(in.method, in.accuracy_class);
  const CheckList steps_in_use{kStepLists[list], in.steps[list]};
  steps.PlaceStepRowsWithTolerances(steps_in_use);
  steps.WriteStockDeviation(StockSpatialDeviation(kCurvature,
                                                  ParseNumber(in.part.length, in.part.format),
                                                  in.part.fixing_method, kCantileverDigit));
  steps.WriteFinalSize(in.part.size);
  steps.WriteFinalTolerance(in.part.tolerance);
  steps.WriteRefinement(steps_in_use);
  return steps.Complete(in.part.allowance_kind, kAcceptedSizeDigit);
}

}  // namespace casting
