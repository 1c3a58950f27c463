#include "calc_options.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "part_input.h"

namespace cli {
namespace {

using namespace std::string_view_literals;

constexpr std::array kKinds = {"rolled"sv, "forging"sv, "casting"sv};
constexpr std::array kCommonOptions = {"--steps"sv,     "--length"sv,    "--size"sv,
                                       "--tolerance"sv, "--allowance"sv, "--fixing"sv,
                                       "--separator"sv};
// The options of each kind, in the order of kKinds; the first one is required.
constexpr std::array<std::array<std::string_view, 4>, 3> kKindOptions = {{
    {"--rolling", "--accuracy", "--diameter-range", ""},
    {"--forging", "--method", "--size-class", "--mass-class"},
    {"--material", "--method", "--class", "--casting-range"},
}};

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

  const std::string* Find(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
  }
};

Arguments Sort(std::span<const std::string> args) {
  Arguments sorted;
  std::string_view kind;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      sorted.help = true;
    } else if (arg == "--tsv") {
      sorted.tsv = true;
    } else if (arg.starts_with("-")) {
      if (!IsKnownOption(arg)) throw UsageError("unknown option '" + arg + "'");
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      sorted.values[arg] = args[++i];
    } else if (kind.empty() && Contains(kKinds, arg)) {
      kind = arg;
    } else {
      throw UsageError("unexpected argument '" + arg + "'");
    }
  }
  if (sorted.help) return sorted;
  if (kind.empty()) throw UsageError("name the calculation: rolled, forging or casting");
  sorted.kind =
      static_cast<std::size_t>(std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin());
  const auto& own = kKindOptions[sorted.kind];
  for (const auto& [name, value] : sorted.values) {
    if (!Contains(kCommonOptions, name) && !Contains(own, name)) {
      throw UsageError(name + " is not an option of " + std::string(kind));
    }
  }
  if (!sorted.Find(own[0])) throw UsageError(std::string(kind) + " needs " + std::string(own[0]));
  return sorted;
}

// An item index of a list of `count` items. `given` is the option as the user wrote it and
// `list` names the list, for the messages.
int IndexIn(std::string_view text, std::size_t count, const std::string& given,
            const std::string& list) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw UsageError(given + ": an item index is a whole number from 0");
  }
  const int index = std::stoi(std::string(text));
  if (static_cast<std::size_t>(index) >= count) {
    throw UsageError(given + ": " + list + " has the items 0 to " + std::to_string(count - 1));
  }
  return index;
}

// The index an option gives, 0 when it is left out.
int Choice(const Arguments& args, std::string_view option, std::size_t count,
           std::string_view what) {
  const std::string* text = args.Find(option);
  if (!text) return 0;
  return IndexIn(*text, count, std::string(option) + " " + *text, "«" + std::string(what) + "»");
}

// The value of an option that names one of `names`, as its index.
template <std::size_t N>
int Named(const Arguments& args, std::string_view option,
          const std::array<std::string_view, N>& names) {
  const std::string& text = *args.Find(option);
  const auto it = std::find(names.begin(), names.end(), text);
  if (it == names.end()) {
    std::string message = std::string(option) + " " + text + ": expected ";
    for (std::size_t i = 0; i < N; ++i) message += (i ? " or " : "") + std::string(names[i]);
    throw UsageError(message);
  }
  return static_cast<int>(it - names.begin());
}

// The tick marks --steps gives for a list of `count` items.
std::vector<bool> Steps(const Arguments& args, std::size_t count) {
  std::vector<bool> ticks(count, false);
  const std::string* text = args.Find("--steps");
  if (!text || text->empty()) return ticks;
  std::string_view rest = *text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const int i = IndexIn(rest.substr(0, comma), count, "--steps " + *text, "the step list in use");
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
  part.allowance_kind =
      Choice(args, "--allowance", route::kAllowanceKinds.size(), route::kAllowanceKindCaption);
  part.fixing_method =
      Choice(args, "--fixing", route::kFixingMethods.size(), route::kFixingMethodCaption);
  part.format.decimal_separator = default_separator;
  if (const std::string* text = args.Find("--separator")) {
    if (text->size() != 1) throw UsageError("--separator takes one character");
    part.format.decimal_separator = (*text)[0];
  }
}

rolled::Input ReadRolled(const Arguments& args) {
  rolled::Input in;
  if (Named(args, "--rolling", kRollingNames) == 0) {
    in.rolling = rolled::Rolling::kSectional;
    in.sectional_accuracy =
        Choice(args, "--accuracy", rolled::kSectionalAccuracies.size(), rolled::kAccuracyCaption);
    in.sectional_diameter = Choice(args, "--diameter-range", rolled::kSectionalDiameters.size(),
                                   rolled::kDiameterLabel);
  } else {
    in.rolling = rolled::Rolling::kCrossHelical;
    in.cross_helical_accuracy = Choice(args, "--accuracy", rolled::kCrossHelicalAccuracies.size(),
                                       rolled::kAccuracyCaption);
    in.cross_helical_diameter = Choice(
        args, "--diameter-range", rolled::kCrossHelicalDiameters.size(), rolled::kDiameterLabel);
  }
  in.steps = Steps(args, rolled::kSteps.size());
  return in;
}

forging::Input ReadForging(const Arguments& args) {
  forging::Input in;
  in.forging = Named(args, "--forging", kForgingNames) == 0 ? forging::Forging::kFree
                                                            : forging::Forging::kDie;
  in.method = Choice(args, "--method", forging::kMethods.size(), forging::kMethodCaption);
  in.size_class =
      Choice(args, "--size-class", forging::kSizeClasses.size(), forging::kSizeClassLabel);
  in.mass_class =
      Choice(args, "--mass-class", forging::kMassClasses.size(), forging::kMassClassLabel);
  auto& steps = in.forging == forging::Forging::kFree ? in.free_steps : in.die_steps;
  steps = Steps(args, forging::StepsInUse(in.forging).size());
  return in;
}

casting::Input ReadCasting(const Arguments& args) {
  casting::Input in;
  in.material = static_cast<casting::Material>(Named(args, "--material", kMaterialNames));
  in.method = Choice(args, "--method", casting::kMethods.size(), casting::kMethodCaption);
  in.accuracy_class = Choice(args, "--class", casting::kClasses.size(), casting::kClassCaption);
  in.casting_range =
      Choice(args, "--casting-range", casting::kCastingRanges.size(), casting::kCastingRangeLabel);
  const std::size_t list = casting::StepListIndex(in.method, in.accuracy_class);
  in.steps[list] = Steps(args, casting::kStepLists[list].size());
  return in;
}

}  // namespace

Options ParseOptions(std::span<const std::string> args, char default_separator) {
  const Arguments sorted = Sort(args);
  Options options;
  options.help = sorted.help;
  options.tsv = sorted.tsv;
  if (options.help) return options;
  switch (sorted.kind) {
    case 0:
      options.input = ReadRolled(sorted);
      break;
    case 1:
      options.input = ReadForging(sorted);
      break;
    default:
      options.input = ReadCasting(sorted);
      break;
  }
  std::visit([&](auto& in) { ReadPart(sorted, default_separator, in.part); }, options.input);
  return options;
}

}  // namespace cli
