#include "rolled/rolled_calculation.h"

#include "route/choice.h"
#include "route/extended_precision.h"

namespace rolled {
namespace {

constexpr int kCantileverDigit = -1;  // tenths of a micrometre

// The accuracy and diameter range of the chosen rolling kind, checked against their lists.
Blank ChosenBlank(const Input& in) {
  const bool sectional = in.rolling == Rolling::kSectional;
  const int accuracy = sectional ? in.sectional_accuracy : in.cross_helical_accuracy;
  const int diameter = sectional ? in.sectional_diameter : in.cross_helical_diameter;
  route::RequireChoice(accuracy,
                       sectional ? kSectionalAccuracies.size() : kCrossHelicalAccuracies.size(),
                       kAccuracyCaption);
  route::RequireChoice(diameter,
                       sectional ? kSectionalDiameters.size() : kCrossHelicalDiameters.size(),
                       kDiameterLabel);
  return LookUpBlank(in.rolling, accuracy, diameter);
}

}  // namespace

route::Result Calculate(const Input& in, route::RouteTable& table) {
  const route::ExtendedPrecision precision;
  const Blank blank = ChosenBlank(in);
  route::RequirePartChoices(in.part);

  using namespace route;
  RouteSteps steps(table, in.part.format, in.part.refined, Surface::kShaft);
  const CheckList list{kSteps, in.steps};
  steps.ClearStepRows();
  steps.WriteTitles(kKindName, in.part.allowance_kind);
  steps.WriteStockSurface(blank.rz, blank.h);
  steps.PlaceStepRows(list);
  // The length is read only now: a bad Edit1 leaves the step rows written and Edit2 unread.
  steps.WriteStockDeviation(StockSpatialDeviation(blank.curvature,
                                                  ParseNumber(in.part.length, in.part.format),
                                                  in.part.fixing_method, kCantileverDigit));
  steps.WriteFinalSize(in.part.size);
  steps.FindSizeRange(in.part.size);
  steps.WriteStockTolerance(kStockGradeRow);
  steps.WriteStepTolerances(list);
  steps.WriteFinalTolerance(in.part.tolerance);
  steps.WriteRefinement(list);
  return steps.Complete(in.part.allowance_kind, kAcceptedSizeDigit);
}

}  // namespace rolled
