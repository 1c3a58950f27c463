#include "cli/route_options.h"

#include <string_view>

#include "cli/calc_options.h"
#include "cli/fields.h"
#include "cli/shown_text.h"

namespace cli {
namespace {

// The refinement coefficient in place of a step's RHO: "k=0,06".
constexpr std::string_view kRefinementPrefix = "k=";

own_route::Step ReadStep(const std::string& text) {
  const std::vector<std::string_view> fields = Split(text, ';');
  if (fields.size() < 4 || fields.size() > 7) {
    throw UsageError(Given("--step", text) + ": expected NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]");
  }
  own_route::Step step;
  step.name = fields[0];
  step.rz = fields[1];
  step.h = fields[2];
  step.tolerance = fields[3];
  if (fields.size() > 4) step.setup_error = fields[4];
  if (fields.size() > 5) {
    const std::string_view rho = fields[5];
    if (rho.starts_with(kRefinementPrefix)) {
      step.refinement = rho.substr(kRefinementPrefix.size());
    } else {
      step.deviation = rho;
    }
  }
  if (fields.size() > 6) step.accepted = fields[6];
  return step;
}

}  // namespace

own_route::Input ReadRoute(const RouteGiven& given) {
  own_route::Input in;
  const std::vector<std::string_view> blank = Split(given.blank, ';');
  if (blank.size() != 5 && blank.size() != 6) {
    throw UsageError(Given("--blank", given.blank) + ": expected NAME;RZ;H;RHO;TD[;ACCEPTED]");
  }
  in.blank.name = blank[0];
  in.blank.rz = blank[1];
  in.blank.h = blank[2];
  in.blank.deviation = blank[3];
  in.blank.tolerance = blank[4];
  if (blank.size() == 6) in.blank.accepted = blank[5];
  for (const std::string& text : given.components) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
      throw UsageError(Given("--blank-deviation", text) + ": expected NAME=TEXT");
    }
    in.blank.components.push_back({text.substr(0, equals), text.substr(equals + 1)});
  }
  if (given.steps.size() > route::kMaxSteps) {
    throw UsageError("--step is given " + std::to_string(given.steps.size()) +
                     " times, and a route has at most " + std::to_string(route::kMaxSteps) +
                     " steps");
  }
  for (const std::string& text : given.steps) in.steps.push_back(ReadStep(text));
  if (given.rounding && *given.rounding != "tolerance") {
    const std::string& n = *given.rounding;
    if (n.size() != 1 || n[0] < '0' || n[0] > '0' + own_route::kMostDecimals) {
      throw UsageError(Given("--rounding", n) +
                       ": expected tolerance or a number of decimals 0 to " +
                       std::to_string(own_route::kMostDecimals));
    }
    in.rounding = n[0] - '0';
  }
  return in;
}

std::string RouteGivenOf(const RouteGiven& given, const own_route::Input& route,
                         const own_route::Error& error) {
  using own_route::Field;
  switch (error.field()) {
    case Field::kSize:
      return Given("--size", route.part.size);
    case Field::kRounding:
      return Given("--rounding", given.rounding.value_or(""));
    case Field::kSteps:
      return "--step";
    case Field::kComponent: {
      const auto c = static_cast<std::size_t>(error.component());
      return c < given.components.size() ? Given("--blank-deviation", given.components[c])
                                         : "--blank-deviation";
    }
    default:
      break;
  }
  if (error.row() == own_route::kBlank) return Given("--blank", given.blank);
  const auto s = static_cast<std::size_t>(error.row() - 1);
  return s < given.steps.size() ? Given("--step", given.steps[s]) : "--step";
}

std::string RouteHelpText() {
  return R"(
route «Свой маршрут»: a route of one's own, every stage and value as the engineer gives them
  --size TEXT        the finished size in mm: a shaft's smallest, a hole's largest diameter
  --blank "NAME;RZ;H;RHO;TD[;ACCEPTED]"
                     the blank: its name (free text), Rz and h in µm, its spatial deviation
                     ρ₀ in µm (empty when --blank-deviation gives its parts), its tolerance
                     Td in µm and the size taken for it in mm (a bar's diameter from the
                     range, a forging's size from the standard); without it the calculated
                     size is rounded
  --blank-deviation NAME=TEXT
                     one named part of ρ₀ in µm, given once for each (ρ_см=1000): ρ₀ is the
                     root of the sum of their squares
  --step "NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]"
                     one step, given once for each in route order (at least one, at most
                     100): its name, the Rz and h it leaves in µm, its tolerance Td in µm or
                     a grade IT5 to IT17 (the standard tolerance at the finished size), its
                     setup error ε in µm (default 0), the spatial deviation it leaves, ρ in
                     µm or k=K_y for K_y times ρ₀ (default 0), and the size taken for it (not
                     on the last step, whose Td is the part's tolerance)
  --rounding tolerance|N
                     the accepted sizes rounded toward more material (a shaft up, a hole
                     down) to the last digit of each row's own Td in mm (tolerance, the
                     default: Td 150 to 0,01 mm, 2200 to 0,1 mm), or to N decimals, 0 to 6

route takes --surface, --allowance, --separator (which here cannot be ;), --tsv, --save, --csv,
--note and --diagram as the other kinds do. It is calculated by the refined method and prints
its 12 columns and the totals, as rolled, forging and casting print them with --refined;
--save keeps it as a document of its own kind, route. A value it cannot take (no number, below
zero, a Td of 0 or less, a grade outside IT5 to IT17, ρ₀ both typed and in parts, a size taken
on the last step) is refused before anything is computed, exit status 2, in one line that names
the option, the row (заготовка or the step's number) and the field; an arithmetic error (an
overflow) is exit status 1.
--save-route FILE, given to rolled, forging or casting, saves that calculation as a route of
one's own, which --open prints as the kind prints it with --refined.
)";
}

}  // namespace cli
