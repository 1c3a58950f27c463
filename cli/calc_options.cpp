#include "cli/calc_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/route_options.h"
#include "cli/shown_text.h"
#include "report/diagram_formats.h"
#include "route/decimal_separator.h"
#include "route/part_input.h"
#include "route/route_steps.h"

namespace cli {
namespace {

using namespace std::string_view_literals;

constexpr std::array kKinds = {"rolled"sv, "forging"sv, "casting"sv, "route"sv};
constexpr std::size_t kRouteKind = 3;
constexpr std::array kCommonOptions = {"--steps"sv,     "--length"sv,    "--size"sv,
                                       "--tolerance"sv, "--allowance"sv, "--fixing"sv,
                                       "--separator"sv, "--surface"sv};
// The refined method's options that give one step's text each time they are given.
constexpr std::array kStepTextOptions = {"--setup-error"sv, "--refinement"sv};
// The options of each kind, in the order of kKinds; the first one is required.
constexpr std::array<std::array<std::string_view, 4>, 4> kKindOptions = {{
    {"--rolling", "--accuracy", "--diameter-range", ""},
    {"--forging", "--method", "--size-class", "--mass-class"},
    {"--material", "--method", "--class", "--casting-range"},
    {"--blank", "--rounding", "", ""},
}};
// The options of a route of one's own given once for each of its rows.
constexpr std::array kRouteRowOptions = {"--step"sv, "--blank-deviation"sv};
// The common options a route of one's own does not take: its steps, lengths and tolerances are
// its rows'.
constexpr std::array kNotOfRoute = {"--steps"sv, "--length"sv, "--tolerance"sv, "--fixing"sv};

// "«caption»", the name of a radio group or combo box in the messages.
std::string Quoted(std::string_view caption) { return "«" + std::string(caption) + "»"; }

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsKnownOption(std::string_view name) {
  return Contains(kCommonOptions, name) ||
         std::any_of(kKindOptions.begin(), kKindOptions.end(),
                     [&](const auto& options) { return Contains(options, name); });
}

// The arguments sorted out: the kind, the value of every option given (the last one counts).
struct Arguments {
  std::size_t kind = 0;
  std::map<std::string, std::string, std::less<>> values;
  bool help = false;
  bool tsv = false;
  bool batch = false;
  std::optional<std::string> batch_file;
  std::optional<std::string> open_file;
  std::optional<std::string> save_file;
  std::optional<std::string> csv_file;
  std::optional<std::string> note_file;
  std::optional<std::string> diagram_file;
  // --refined given; --setup-error and --refinement in the order given, as ITEM=TEXT.
  bool refined = false;
  std::vector<std::pair<std::string, std::string>> step_texts;
  // --step and --blank-deviation of a route of one's own, in the order given.
  std::vector<std::string> route_steps;
  std::vector<std::string> route_components;
  std::optional<std::string> save_route_file;
  // The first kind word or option of a kind given, to name in a message when the case comes
  // from a document instead.
  std::string first_of_case;

  const std::string* Find(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
};

// Refuses anything beside --open or --batch that gives a case or goes with one.
void CheckDocumentMode(const Arguments& sorted) {
  if (sorted.batch) {
    if (!sorted.first_of_case.empty()) {
      throw UsageError(sorted.first_of_case +
                       " cannot be given with --batch: each line of its input is a document");
    }
    if (sorted.open_file) throw UsageError("--open cannot be given with --batch");
    if (sorted.save_file) throw UsageError("--save cannot be given with --batch");
    if (sorted.csv_file) throw UsageError("--csv cannot be given with --batch");
    if (sorted.note_file) throw UsageError("--note cannot be given with --batch");
    if (sorted.diagram_file) throw UsageError("--diagram cannot be given with --batch");
    if (sorted.save_route_file) throw UsageError("--save-route cannot be given with --batch");
    if (sorted.tsv) {
      throw UsageError("--tsv cannot be given with --batch: it answers in JSON Lines");
    }
  } else if (sorted.open_file) {
    if (!sorted.first_of_case.empty()) {
      throw UsageError(sorted.first_of_case +
                       " cannot be given with --open: the document holds the calculation");
    }
    if (sorted.save_file) throw UsageError("--save cannot be given with --open");
    if (sorted.save_route_file) throw UsageError("--save-route cannot be given with --open");
  }
}

// Refuses what a route of one's own does not take: the kinds' step list, length, tolerance and
// fixing, the refined method's switches (a route is always calculated by it, its ε and K_y
// given in --step) and --save-route (--save saves it).
void CheckRouteArguments(const Arguments& sorted) {
  for (const auto& [name, value] : sorted.values) {
    if (Contains(kNotOfRoute, name)) {
      throw UsageError(name + " is not an option of route: its steps are given by --step");
    }
  }
  if (sorted.refined || !sorted.step_texts.empty()) {
    throw UsageError(
        std::string(sorted.refined ? "--refined" : sorted.step_texts.front().first) +
        " is not an option of route: it is always calculated by the refined method, its ε and "
        "K_y given in --step");
  }
  if (sorted.save_route_file) {
    throw UsageError("--save-route cannot be given with route: --save saves the route");
  }
}

Arguments Sort(std::span<const std::string> args) {
  Arguments sorted;
  std::string_view kind;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      sorted.help = true;
    } else if (arg == "--tsv") {
      sorted.tsv = true;
    } else if (arg == "--batch") {
      // The file may be left out: the next argument names it unless it is another option.
      sorted.batch = true;
      sorted.batch_file.reset();
      if (i + 1 < args.size() && (args[i + 1] == "-" || !args[i + 1].starts_with("-"))) {
        if (args[++i] != "-") sorted.batch_file = FileNamed(arg, args[i]);
      }
    } else if (arg == "--open" || arg == "--save" || arg == "--csv" || arg == "--note" ||
               arg == "--diagram" || arg == "--save-route") {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      std::optional<std::string>& file = arg == "--open"         ? sorted.open_file
                                         : arg == "--save"       ? sorted.save_file
                                         : arg == "--csv"        ? sorted.csv_file
                                         : arg == "--note"       ? sorted.note_file
                                         : arg == "--save-route" ? sorted.save_route_file
                                                                 : sorted.diagram_file;
      file = FileNamed(arg, args[++i]);
    } else if (arg == "--refined") {
      sorted.refined = true;
      if (sorted.first_of_case.empty()) sorted.first_of_case = arg;
    } else if (Contains(kRouteRowOptions, arg)) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      if (sorted.first_of_case.empty()) sorted.first_of_case = arg;
      (arg == "--step" ? sorted.route_steps : sorted.route_components).push_back(args[++i]);
    } else if (Contains(kStepTextOptions, arg)) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      if (sorted.first_of_case.empty()) sorted.first_of_case = arg;
      sorted.step_texts.emplace_back(arg, args[++i]);
    } else if (arg.starts_with("-")) {
      if (!IsKnownOption(arg)) throw UsageError("unknown option '" + Shown(arg) + "'");
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      if (sorted.first_of_case.empty()) sorted.first_of_case = arg;
      sorted.values[arg] = args[++i];
    } else if (kind.empty() && Contains(kKinds, arg)) {
      kind = arg;
      if (sorted.first_of_case.empty()) sorted.first_of_case = arg;
    } else {
      throw UsageError("unexpected argument '" + Shown(arg) + "'");
    }
  }
  if (sorted.help) return sorted;
  CheckDocumentMode(sorted);
  if (sorted.diagram_file && !report::DiagramFormatOf(*sorted.diagram_file)) {
    throw UsageError("--diagram needs a file name ending in " + report::DiagramSuffixList());
  }
  if (sorted.batch || sorted.open_file) return sorted;
  if (kind.empty()) {
    throw UsageError("name the calculation: rolled, forging, casting, route or gost7505");
  }
  sorted.kind =
      static_cast<std::size_t>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin());
  const auto& own = kKindOptions[sorted.kind];
  for (const auto& [name, value] : sorted.values) {
    if (!Contains(kCommonOptions, name) && !Contains(own, name)) {
      throw UsageError(name + " is not an option of " + std::string(kind));
    }
  }
  if (sorted.kind == kRouteKind) {
    CheckRouteArguments(sorted);
  } else if (!sorted.route_steps.empty() || !sorted.route_components.empty()) {
    throw UsageError(std::string(sorted.route_steps.empty() ? "--blank-deviation" : "--step") +
                     " is not an option of " + std::string(kind) +
                     ": it gives a row of a route of one's own");
  }
  if (!sorted.Find(own[0])) throw UsageError(std::string(kind) + " needs " + std::string(own[0]));
  if (sorted.kind == kRouteKind) {
    if (!sorted.Find("--size")) throw UsageError("route needs --size");
    if (sorted.route_steps.empty()) {
      throw UsageError("route needs --step, given once for each step in route order");
    }
  } else if (sorted.save_route_file && std::ranges::all_of(sorted.values, [](const auto& v) {
               return v.first != "--steps" || v.second.empty();
             })) {
    throw UsageError("--save-route needs a route with a step: tick at least one with --steps");
  }
  return sorted;
}

// The whole number `text` spells, leading zeros and all; nullopt when it spells none. A number
// of more than nine digits lies beyond every list and reads as SIZE_MAX.
std::optional<std::size_t> WholeNumber(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
  if (text.size() > 9) return SIZE_MAX;
  std::size_t number = 0;
  for (const char c : text) number = number * 10 + static_cast<std::size_t>(c - '0');
  return number;
}

// An item index of a list of `count` items. `given` is the option and the text the user gave it
// and `list` names the list, for the messages.
int IndexIn(std::string_view text, std::size_t count, const std::string& given,
            std::string_view list) {
  const std::optional<std::size_t> index = WholeNumber(text);
  if (index && *index < count) return static_cast<int>(*index);
  throw UsageError(given + ": " + (index ? "" : "not an item index; ") + std::string(list) +
                   " has the items 0 to " + std::to_string(count - 1));
}

// The index an option gives, 0 when it is left out.
int Choice(const Arguments& args, std::string_view option, std::size_t count,
           std::string_view list) {
  const std::string* text = args.Find(option);
  return text ? IndexIn(*text, count, Given(option, *text), list) : 0;
}

// The value of an option that names one of `names`, as its index.
template <std::size_t N>
int Named(const Arguments& args, std::string_view option,
          const std::array<std::string_view, N>& names) {
  const std::string& text = *args.Find(option);
  const auto it = std::find(names.begin(), names.end(), text);
  if (it == names.end()) {
    std::string message = Given(option, text) + ": expected ";
    for (std::size_t i = 0; i < N; ++i) message += (i ? " or " : "") + std::string(names[i]);
    throw UsageError(message);
  }
  return static_cast<int>(it - names.begin());
}

// The step list in use as the messages name it: «Механическая обработка» for die forging.
std::string StepListName(std::string_view list) {
  return Quoted(route::kStepListLabel) + (list.empty() ? "" : " for " + std::string(list));
}

// The tick marks --steps gives for the step list `list` of `count` items.
std::vector<bool> Steps(const Arguments& args, std::size_t count, std::string_view list) {
  std::vector<bool> ticks(count, false);
  const std::string* text = args.Find("--steps");
  if (!text || text->empty()) return ticks;
  const std::string in_use = StepListName(list);
  std::string_view rest = *text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    const int i = IndexIn(entry, count, Given("--steps, entry", entry), in_use);
    ticks[static_cast<std::size_t>(i)] = true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return ticks;
}

// The part data, allowance kind, fixing method and separator, which every kind has.
void ReadPart(const Arguments& args, char default_separator, route::PartInput& part) {
  if (const std::string* text = args.Find("--length")) part.length = *text;
  if (const std::string* text = args.Find("--size")) part.size = *text;
  if (const std::string* text = args.Find("--tolerance")) part.tolerance = *text;
  part.allowance_kind = Choice(args, "--allowance", route::kAllowanceKinds.size(),
                               Quoted(route::kAllowanceKindCaption));
  part.fixing_method =
      Choice(args, "--fixing", route::kFixingMethods.size(), Quoted(route::kFixingMethodCaption));
  part.format.decimal_separator = default_separator;
  if (const std::string* text = args.Find("--separator")) {
    if (text->size() != 1 || !route::IsUsableSeparator((*text)[0])) {
      throw UsageError(Given("--separator", *text) + ": the decimal separator is " +
                       std::string(route::kUsableSeparators));
    }
    part.format.decimal_separator = (*text)[0];
  }
}

// The refined method's inputs; any of its options switches it on. `ticks` are those of the step
// list in use, named `list`; a rolled bar (`has_hole` false) is always a shaft.
void ReadRefined(const Arguments& args, const std::vector<bool>& ticks, std::string_view list,
                 bool has_hole, route::Refined& refined) {
  const std::string* surface = args.Find("--surface");
  refined.on = args.refined || surface != nullptr || !args.step_texts.empty();
  if (surface) {
    refined.surface = static_cast<route::Surface>(Named(args, "--surface", kSurfaceNames));
    if (!has_hole && refined.surface == route::Surface::kHole) {
      throw UsageError(Given("--surface", *surface) +
                       ": a rolled bar is machined on the outside only (shaft)");
    }
  }
  const std::string in_use = StepListName(list);
  for (const auto& [option, value] : args.step_texts) {
    const std::string given = Given(option, value);
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) throw UsageError(given + ": expected ITEM=TEXT");
    const int item =
        IndexIn(std::string_view(value).substr(0, equals), ticks.size(), given, in_use);
    if (!ticks[static_cast<std::size_t>(item)]) {
      throw UsageError(given + ": item " + std::to_string(item) + " is not ticked in --steps");
    }
    route::StepRefinement& step = refined.steps[item];
    (option == "--setup-error" ? step.setup_error : step.refinement) = value.substr(equals + 1);
  }
}

// Refuses a negative ε or K_y, read with the separator in use; a text that is no number is left
// to the calculation, which stops on it as the window's does.
void RefuseNegativeStepTexts(const Arguments& args, const route::NumberFormat& format) {
  for (const auto& [option, value] : args.step_texts) {
    if (route::IsNegativeNumber(std::string_view(value).substr(value.find('=') + 1), format)) {
      throw UsageError(
          Given(option, value) + ": " +
          (option == "--setup-error" ? "the setup error ε" : "the refinement coefficient K_y") +
          " cannot be negative");
    }
  }
}

rolled::Input ReadRolled(const Arguments& args) {
  rolled::Input in;
  const int rolling = Named(args, "--rolling", kRollingNames);
  // Each rolling kind has its own accuracy group and diameter box.
  const std::string of_kind =
      " of " + std::string(kRollingNames[static_cast<std::size_t>(rolling)]) + " rolling";
  const std::string accuracy = Quoted(rolled::kAccuracyCaption) + of_kind;
  const std::string diameter = Quoted(rolled::kDiameterLabel) + of_kind;
  if (rolling == 0) {
    in.rolling = rolled::Rolling::kSectional;
    in.sectional_accuracy =
        Choice(args, "--accuracy", rolled::kSectionalAccuracies.size(), accuracy);
    in.sectional_diameter =
        Choice(args, "--diameter-range", rolled::kSectionalDiameters.size(), diameter);
  } else {
    in.rolling = rolled::Rolling::kCrossHelical;
    in.cross_helical_accuracy =
        Choice(args, "--accuracy", rolled::kCrossHelicalAccuracies.size(), accuracy);
    in.cross_helical_diameter =
        Choice(args, "--diameter-range", rolled::kCrossHelicalDiameters.size(), diameter);
  }
  in.steps = Steps(args, rolled::kSteps.size(), kRolledStepList);
  ReadRefined(args, in.steps, kRolledStepList, false, in.part.refined);
  return in;
}

forging::Input ReadForging(const Arguments& args) {
  forging::Input in;
  in.forging = Named(args, "--forging", kForgingNames) == 0 ? forging::Forging::kFree
                                                            : forging::Forging::kDie;
  in.method = Choice(args, "--method", forging::kMethods.size(), Quoted(forging::kMethodCaption));
  in.size_class =
      Choice(args, "--size-class", forging::kSizeClasses.size(), Quoted(forging::kSizeClassLabel));
  in.mass_class =
      Choice(args, "--mass-class", forging::kMassClasses.size(), Quoted(forging::kMassClassLabel));
  const bool free = in.forging == forging::Forging::kFree;
  auto& steps = free ? in.free_steps : in.die_steps;
  steps = Steps(args, forging::StepsInUse(in.forging).size(), kForgingStepLists[free ? 0 : 1]);
  ReadRefined(args, steps, kForgingStepLists[free ? 0 : 1], true, in.part.refined);
  return in;
}

casting::Input ReadCasting(const Arguments& args) {
  casting::Input in;
  in.material = static_cast<casting::Material>(Named(args, "--material", kMaterialNames));
  in.method = Choice(args, "--method", casting::kMethods.size(), Quoted(casting::kMethodCaption));
  in.accuracy_class =
      Choice(args, "--class", casting::kClasses.size(), Quoted(casting::kClassCaption));
  in.casting_range = Choice(args, "--casting-range", casting::kCastingRanges.size(),
                            Quoted(casting::kCastingRangeLabel));
  const std::size_t list = casting::StepListIndex(in.method, in.accuracy_class);
  in.steps[list] = Steps(args, casting::kStepLists[list].size(), kCastingStepLists[list]);
  ReadRefined(args, in.steps[list], kCastingStepLists[list], true, in.part.refined);
  return in;
}

// A route of one's own from its rows' options; the surface too, which the kinds read with the
// refined method's options.
own_route::Input ReadOwnRoute(const Arguments& args, RouteGiven& given) {
  given.blank = *args.Find("--blank");
  given.components = args.route_components;
  given.steps = args.route_steps;
  if (const std::string* rounding = args.Find("--rounding")) given.rounding = *rounding;
  own_route::Input in = ReadRoute(given);
  if (args.Find("--surface")) {
    in.part.refined.surface = static_cast<route::Surface>(Named(args, "--surface", kSurfaceNames));
  }
  return in;
}

}  // namespace

const std::string& FileNamed(std::string_view option, const std::string& name) {
  if (name.empty()) throw UsageError(std::string(option) + " \"\": the file name is empty");
  return name;
}

Options ParseOptions(std::span<const std::string> args, char default_separator) {
  const Arguments sorted = Sort(args);
  Options options;
  options.help = sorted.help;
  options.tsv = sorted.tsv;
  if (options.help) return options;
  options.csv_file = sorted.csv_file;
  options.note_file = sorted.note_file;
  options.diagram_file = sorted.diagram_file;
  if (sorted.batch) {
    options.mode = Mode::kBatch;
    options.batch_file = sorted.batch_file;
    return options;
  }
  if (sorted.open_file) {
    options.mode = Mode::kOpen;
    options.open_file = *sorted.open_file;
    return options;
  }
  options.save_file = sorted.save_file;
  options.save_route_file = sorted.save_route_file;
  switch (sorted.kind) {
    case 0:
      options.input = ReadRolled(sorted);
      break;
    case 1:
      options.input = ReadForging(sorted);
      break;
    case 2:
      options.input = ReadCasting(sorted);
      break;
    default:
      options.input = ReadOwnRoute(sorted, options.route_given);
      break;
  }
  route::PartInput& part = document::PartOf(options.input);
  ReadPart(sorted, default_separator, part);
  if (sorted.kind == kRouteKind && part.format.decimal_separator == ';') {
    throw UsageError(Given("--separator", ";") + ": route splits --blank and --step at ';'");
  }
  RefuseNegativeStepTexts(sorted, part.format);
  return options;
}

}  // namespace cli
