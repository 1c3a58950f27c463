#pragma once

#include <optional>
#include <string>
#include <vector>

#include "own_route/own_route_calculation.h"

// The command line of `varelon-calc route`: a route of one's own.
namespace cli {

inline constexpr std::string_view kOwnRouteKind = "route";

// The route's options as given, in the order given, for the messages that name them.
struct RouteGiven {
  std::string blank;                    // --blank
  std::vector<std::string> components;  // each --blank-deviation
  std::vector<std::string> steps;       // each --step
  std::optional<std::string> rounding;  // --rounding, none when left out
};

// The route those options give; its size, surface, allowance kind and separator come from the
// common options. Throws UsageError with the option and what is wrong with its form; the texts
// themselves are checked by the calculation (own_route::CheckInput), whose refusal RouteGivenOf
// names the option of.
own_route::Input ReadRoute(const RouteGiven& given);

// The option a refusal of the route is about, with the value given: "--step Точение;50;…" or
// "--size 100.5".
std::string RouteGivenOf(const RouteGiven& given, const own_route::Input& route,
                         const own_route::Error& error);

// The part of --help that tells `route` and --save-route.
std::string RouteHelpText();

}  // namespace cli
