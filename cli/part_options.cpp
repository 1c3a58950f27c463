#include "cli/part_options.h"

#include <algorithm>
#include <array>
#include <map>

#include "cli/calc_options.h"
#include "cli/shown_text.h"
#include "route/decimal_separator.h"

namespace cli {
namespace {

using namespace std::string_view_literals;

constexpr std::array kTextOptions = {"--name"sv,        "--designation"sv, "--material"sv,
                                     "--mass"sv,        "--developer"sv,   "--checker"sv,
                                     "--organization"sv};
constexpr std::array kValueOptions = {"--blank"sv, "--blank-mass"sv, "--surface"sv, "--separator"sv,
                                      "--save"sv,  "--csv"sv,        "--note"sv};
constexpr std::array kFlags = {"--tsv"sv, "--help"sv};
constexpr std::array kFileOptions = {"--open"sv, "--diagram"sv, "--batch"sv};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void ReadBlank(PartOptions& options, const std::string& text) {
  options.blank_given = text;
  const std::string given = Given("--blank", text);
  constexpr std::string_view kBar = "bar:";
  constexpr std::string_view kForging = "gost7505:";
  constexpr std::string_view kMass = "mass:";
  if (text.starts_with(kBar)) {
    const std::string sizes = text.substr(kBar.size());
    const std::size_t colon = sizes.find(':');
    if (colon == std::string::npos || sizes.find(':', colon + 1) != std::string::npos) {
      throw UsageError(given + ": expected bar:D:L");
    }
    options.blank = part::BlankKind::kBar;
    options.diameter = sizes.substr(0, colon);
    options.length = sizes.substr(colon + 1);
  } else if (text.starts_with(kForging) && text.size() > kForging.size()) {
    options.blank = part::BlankKind::kDieForging;
    options.forging_file = text.substr(kForging.size());
  } else if (text.starts_with(kMass)) {
    options.blank = part::BlankKind::kOther;
    options.blank_mass = text.substr(kMass.size());
  } else {
    throw UsageError(given + ": expected bar:D:L, gost7505:FILE or mass:M");
  }
}

SurfaceOption ReadSurface(const std::string& text) {
  SurfaceOption surface;
  surface.given = text;
  const std::string given = Given("--surface", text);
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 == text.size()) {
    throw UsageError(given + ": expected DESIGNATION=FILE[;link=NAME]");
  }
  surface.designation = text.substr(0, equals);
  surface.file = text.substr(equals + 1);
  constexpr std::string_view kLink = ";link=";
  if (const std::size_t link = surface.file.rfind(kLink); link != std::string::npos) {
    surface.link = surface.file.substr(link + kLink.size());
    surface.file.resize(link);
    if (surface.link.empty() || surface.file.empty()) {
      throw UsageError(given + ": expected DESIGNATION=FILE[;link=NAME]");
    }
  }
  return surface;
}

}  // namespace

bool NamesPart(std::span<const std::string> args) {
  // Only as the first argument: a file or a text could be called "part" too.
  return !args.empty() && args[0] == kPartKindWord;
}

PartOptions ParsePartOptions(std::span<const std::string> args, char default_separator) {
  PartOptions options;
  std::map<std::string, std::string, std::less<>> values;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--tsv") {
      options.tsv = true;
    } else if (Contains(kTextOptions, arg) || Contains(kValueOptions, arg)) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--surface") {
        options.surfaces.push_back(ReadSurface(value));
      } else if (arg == "--save") {
        options.save_file = value;
      } else if (arg == "--csv") {
        options.csv_file = value;
      } else if (arg == "--note") {
        options.note_file = value;
      } else {
        values[arg] = value;
      }
    } else if (Contains(kFileOptions, arg)) {
      throw UsageError(arg + " cannot be given with part" +
                       (arg == "--diagram"
                            ? std::string(": each surface's document draws its own diagram")
                            : std::string(": the documents hold the calculation")));
    } else if (arg.starts_with("-")) {
      throw UsageError(Shown(arg) + " is not an option of part");
    } else {
      throw UsageError("unexpected argument '" + Shown(arg) + "'");
    }
  }
  if (options.help) return options;

  options.separator = default_separator;
  if (const auto it = values.find("--separator"); it != values.end()) {
    const std::string& text = it->second;
    if (text.size() != 1 || !route::IsUsableSeparator(text[0])) {
      throw UsageError(Given("--separator", text) + ": the decimal separator is " +
                       std::string(route::kUsableSeparators));
    }
    if (text[0] == ':')
      throw UsageError(Given("--separator", text) + ": part splits --blank at ':'");
    options.separator = text[0];
  }
  if (!values.contains("--mass")) throw UsageError("part needs --mass, the part's mass in kg");
  if (!values.contains("--blank")) {
    throw UsageError("part needs --blank bar:D:L, gost7505:FILE or mass:M");
  }
  if (options.surfaces.empty()) {
    throw UsageError("part needs --surface DESIGNATION=FILE, given once for each surface");
  }
  if (options.surfaces.size() > part::kMaxSurfaces) {
    throw UsageError("--surface is given " + std::to_string(options.surfaces.size()) +
                     " times, and a part has at most " + std::to_string(part::kMaxSurfaces) +
                     " surfaces");
  }
  part::Fields& f = options.fields;
  f.name = values["--name"];
  f.designation = values["--designation"];
  f.material = values["--material"];
  f.mass = values["--mass"];
  f.developer = values["--developer"];
  f.checker = values["--checker"];
  f.organization = values["--organization"];
  ReadBlank(options, values["--blank"]);
  if (const auto it = values.find("--blank-mass"); it != values.end()) {
    if (options.blank != part::BlankKind::kDieForging) {
      throw UsageError(Given("--blank-mass", it->second) +
                       ": a mass from the forging's drawing is for --blank gost7505:FILE only");
    }
    options.drawing_mass = it->second;
  }
  return options;
}

std::string PartHelpText() {
  return R"(
part «Деталь»: the whole part in one document, its blank and each surface's calculation
  varelon-calc part [--name TEXT] [--designation TEXT] [--material TEXT] --mass TEXT
                    [--developer TEXT] [--checker TEXT] [--organization TEXT]
                    --blank bar:D:L | --blank gost7505:FILE | --blank mass:M [--blank-mass TEXT]
                    --surface "DESIGNATION=FILE[;link=NAME]"... [--separator C] [--tsv]
                    [--save FILE] [--csv FILE] [--note FILE]
  --name, --designation, --material, --developer, --checker, --organization TEXT
                     «Наименование», «Обозначение», «Материал», «Разработал», «Проверил»,
                     «Организация»: the texts of the part and of the note's title block
  --mass TEXT        «Масса детали, кг», the part's mass
  --blank bar:D:L    «Прокат (круг)»: a bar of diameter D and length L in mm, whose mass is
                     π·D²/4·L·7,85·10⁻⁶ kg
  --blank gost7505:FILE
                     «Штамповка по ГОСТ 7505-89»: the die forging saved in FILE (a document of
                     kind gost7505), whose mass is its calculated one unless --blank-mass gives
                     the mass from the forging's drawing
  --blank mass:M     «Другая»: a blank of the mass M in kg
  --surface "DESIGNATION=FILE[;link=NAME]"
                     one surface of the part, given once for each, in order (at most 100):
                     its designation and the document of its calculation (rolled, forging,
                     casting or a route of one's own); with link= the dimension NAME of the
                     die forging it is machined from

The numbers are typed with the decimal separator (--separator, which here cannot be :).
Every surface is calculated again. Prints the blank's mass and КИМ (part mass / blank mass,
to 3 decimals rounded half up), a line a surface (its designation, finished size, tolerance,
the blank's accepted size, Σ2z(max) and Σ2z(min), and with a link the forging's accepted
size and its drawing), and then each surface's own table under its designation; with --tsv
the lines «Масса заготовки, кг», «КИМ» and the surfaces' lines joined by TAB, then for each
surface the line surface<TAB>DESIGNATION and the lines its own --open FILE --tsv prints.

The findings go to standard error: a linked forging whose limit size on the side of less
material does not cover the analytic blank, a bar thinner than the largest calculated blank
size, a blank lighter than the part.

--save FILE saves the part as a document of its own kind, part, holding every surface's
document and the die forging's, which --open FILE calculates again and prints as above;
--csv FILE writes the summary as CSV; --note FILE the part's note as PDF in the drawing
office's frame (GOST 2.104), each surface's pages and the die forging's inside. Both work
with --open too.

Exit status 2 names the option or the surface that is wrong (a file that cannot be read or
is refused, a link to a name the forging lacks), 1 a surface whose calculation stops.
)";
}

}  // namespace cli
