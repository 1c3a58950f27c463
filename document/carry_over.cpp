#include "document/carry_over.h"

#include "document/stored_input.h"
#include "route/overloaded.h"

namespace document {

using route::Overloaded;

own_route::Input CarryOver(const KindInput& input, const ShownResult& result) {
  if (const auto* own = std::get_if<own_route::Input>(&input)) return *own;
  const route::PartInput& part = PartOf(input);
  own_route::Input route;
  route.part.size = part.size;
  route.part.allowance_kind = part.allowance_kind;
  route.part.format = part.format;
  route.part.refined.surface = part.refined.on ? part.refined.surface : route::Surface::kShaft;
  route.rounding = -AcceptedSizeDigit(input);

  const auto cell = [&](int row, int column) -> const std::string& {
    return result.rows.at(static_cast<std::size_t>(row))[static_cast<std::size_t>(column)];
  };
  using route::kStockRow;
  route.blank = {cell(kStockRow, route::kName),
                 cell(kStockRow, route::kRz),
                 cell(kStockRow, route::kH),
                 cell(kStockRow, route::kDeviation),
                 {},
                 cell(kStockRow, route::kTolerance),
                 ""};
  // The step rows follow the ticked items in list order; the refined texts are keyed by item.
  const std::vector<int> items =
      std::visit(Overloaded{[](const own_route::Input&) { return std::vector<int>{}; },
                            [](const auto& in) { return TickedIndices(TicksInUse(in)); }},
                 input);
  const int final_row = result.FinalRow();
  for (int row = route::kFirstStepRow; row <= final_row; ++row) {
    own_route::Step step;
    step.name = cell(row, route::kName);
    step.rz = cell(row, route::kRz);
    step.h = cell(row, route::kH);
    step.tolerance = row == final_row ? part.tolerance : cell(row, route::kTolerance);
    const std::size_t at = static_cast<std::size_t>(row - route::kFirstStepRow);
    if (part.refined.on && at < items.size()) {
      const auto typed = part.refined.steps.find(items[at]);
      if (typed != part.refined.steps.end()) {
        step.setup_error = typed->second.setup_error;
        step.refinement = typed->second.refinement;
      }
    }
    route.steps.push_back(std::move(step));
  }
  return route;
}

}  // namespace document
