#include "cli/gost_options.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "cli/calc_options.h"
#include "cli/fields.h"
#include "cli/shown_text.h"
#include "document/gost_document.h"
#include "route/decimal_separator.h"
#include "route/visible_text.h"

namespace cli {
namespace {

using namespace std::string_view_literals;

// The options that take a value; --dimension may be given many times, the others once (the
// last one counts).
constexpr std::array kValueOptions = {"--save"sv,       "--csv"sv,      "--note"sv,
                                      "--mass"sv,       "--kr"sv,       "--steel-group"sv,
                                      "--complexity"sv, "--envelope"sv, "--class"sv,
                                      "--dimension"sv,  "--separator"sv};
constexpr std::array kFlags = {"--round"sv, "--tsv"sv, "--help"sv};
// The options of documents and of the other kinds' outputs, which gost7505 does not take.
constexpr std::array kFileOptions = {"--open"sv, "--diagram"sv, "--batch"sv};
using document::kDimensionKindWords;

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The item of a numbered choice, 1 to `count`, as an index from 0.
int Numbered(const std::map<std::string, std::string, std::less<>>& values, std::string_view option,
             int count) {
  const std::string& text = values.find(option)->second;
  if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + count) return text[0] - '1';
  std::string message = Given(option, text) + ": expected ";
  for (int i = 1; i <= count; ++i) {
    message += std::to_string(i) + (i == count ? "" : i == count - 1 ? " or " : ", ");
  }
  throw UsageError(message);
}

gost7505::Envelope ReadEnvelope(const std::string& text) {
  const std::vector<std::string_view> parts = Split(text, ':');
  gost7505::Envelope envelope;
  if (parts[0] == document::kFigureWords[0] && parts.size() == 3) {
    envelope.figure = gost7505::Figure::kCylinder;
  } else if (parts[0] == document::kFigureWords[1] && parts.size() == 4) {
    envelope.figure = gost7505::Figure::kBox;
  } else {
    throw UsageError(Given("--envelope", text) + ": expected cylinder:D:L or box:B:H:L");
  }
  for (std::size_t i = 1; i < parts.size(); ++i) envelope.sizes[i - 1] = parts[i];
  return envelope;
}

gost7505::Dimension ReadDimension(const std::string& text) {
  const std::vector<std::string_view> fields = Split(text, ';');
  const std::string given = Given("--dimension", text);
  if (fields.size() != 5 && fields.size() != 6) {
    throw UsageError(given + ": expected NAME;KIND;SIZE;RA1;RA2[;EXTRA]");
  }
  gost7505::Dimension dim;
  dim.name = fields[0];
  // The name heads its line of the table, the TSV and the files written: one line of UTF-8.
  if (!route::IsUtf8(dim.name)) throw UsageError(given + ": the name is not UTF-8 text");
  if (route::HoldsControlCharacter(dim.name)) {
    throw UsageError(given + ": the name holds a control character (a TAB or a line break)");
  }
  const auto kind = std::find(kDimensionKindWords.begin(), kDimensionKindWords.end(), fields[1]);
  if (kind == kDimensionKindWords.end()) {
    throw UsageError(given + ": unknown kind " + (fields[1].empty() ? "\"\"" : Shown(fields[1])) +
                     ": expected outer, inner or thickness");
  }
  dim.kind = static_cast<gost7505::Kind>(kind - kDimensionKindWords.begin());
  dim.size = fields[2];
  for (std::size_t f = 0; f < 2; ++f) {
    dim.ra[f] = fields[3 + f] == "-" ? std::string(gost7505::kNotMachined) : fields[3 + f];
  }
  if (fields.size() == 6) dim.extra = fields[5];
  return dim;
}

}  // namespace

bool NamesGost7505(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != kGost7505Kind) continue;
    // The value of an option before it, when that option takes one.
    if (i > 0 && args[i - 1].starts_with("-") && args[i - 1] != "-" &&
        !Contains(kFlags, args[i - 1]) && args[i - 1] != "--refined") {
      continue;
    }
    return true;
  }
  return false;
}

GostOptions ParseGostOptions(std::span<const std::string> args, char default_separator) {
  GostOptions options;
  std::map<std::string, std::string, std::less<>> values;
  bool kind_seen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--tsv") {
      options.tsv = true;
    } else if (arg == "--round") {
      options.input.round = true;
    } else if (Contains(kValueOptions, arg)) {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      if (arg == "--dimension") {
        options.dimension_texts.push_back(args[++i]);
      } else if (arg == "--save") {
        options.save_file = FileNamed(arg, args[++i]);
      } else if (arg == "--csv") {
        options.csv_file = FileNamed(arg, args[++i]);
      } else if (arg == "--note") {
        options.note_file = FileNamed(arg, args[++i]);
      } else {
        values[arg] = args[++i];
      }
    } else if (Contains(kFileOptions, arg)) {
      throw UsageError(arg + " cannot be given with gost7505: " +
                       (arg == "--diagram" ? std::string(kGostHasNoDiagram)
                                           : std::string("the document holds the calculation")));
    } else if (arg.starts_with("-")) {
      throw UsageError(Shown(arg) + " is not an option of gost7505");
    } else if (arg == kGost7505Kind && !kind_seen) {
      kind_seen = true;
    } else {
      throw UsageError("unexpected argument '" + Shown(arg) + "'");
    }
  }
  if (options.help) return options;

  gost7505::Input& in = options.input;
  in.format.decimal_separator = default_separator;
  if (const auto it = values.find("--separator"); it != values.end()) {
    const std::string& text = it->second;
    if (text.size() != 1 || !route::IsUsableSeparator(text[0])) {
      throw UsageError(Given("--separator", text) + ": the decimal separator is " +
                       std::string(route::kUsableSeparators));
    }
    if (text[0] == ';' || text[0] == ':') {
      throw UsageError(Given("--separator", text) +
                       ": gost7505 splits --dimension at ';' and --envelope at ':'");
    }
    in.format.decimal_separator = text[0];
  }
  for (const std::string_view required : {"--mass"sv, "--kr"sv, "--steel-group"sv, "--class"sv}) {
    if (values.find(required) == values.end()) {
      throw UsageError("gost7505 needs " + std::string(required));
    }
  }
  in.mass = values["--mass"];
  in.kr = values["--kr"];
  in.steel_group = Numbered(values, "--steel-group", 3);
  in.accuracy_class = Numbered(values, "--class", 5);
  const bool chosen = values.contains("--complexity");
  const bool envelope = values.contains("--envelope");
  if (chosen && envelope) throw UsageError("--complexity and --envelope cannot both be given");
  if (!chosen && !envelope) throw UsageError("gost7505 needs --complexity or --envelope");
  if (chosen) in.complexity = Numbered(values, "--complexity", 4);
  if (envelope) in.envelope = ReadEnvelope(values["--envelope"]);
  if (options.dimension_texts.empty()) {
    throw UsageError("gost7505 needs --dimension, given once for each dimension");
  }
  if (options.dimension_texts.size() > gost7505::kMaxDimensions) {
    throw UsageError("--dimension is given " + std::to_string(options.dimension_texts.size()) +
                     " times, and a forging has at most " +
                     std::to_string(gost7505::kMaxDimensions) + " dimensions");
  }
  for (const std::string& text : options.dimension_texts) {
    in.dimensions.push_back(ReadDimension(text));
  }
  return options;
}

std::string GostGiven(const GostOptions& options, const gost7505::Error& error) {
  using gost7505::Field;
  const gost7505::Input& in = options.input;
  switch (error.field()) {
    case Field::kMass:
      return Given("--mass", in.mass);
    case Field::kKr:
      return Given("--kr", in.kr);
    case Field::kSteelGroup:
      return "--steel-group";
    case Field::kComplexity:
      return "--complexity";
    case Field::kClass:
      return "--class";
    case Field::kEnvelope:
      return "--envelope";
    default:
      break;
  }
  const int d = error.dimension();
  if (d < 0 || d >= static_cast<int>(options.dimension_texts.size())) return "--dimension";
  return Given("--dimension", options.dimension_texts[static_cast<std::size_t>(d)]);
}

std::string GostHelpText() {
  return R"(
gost7505 «Поковка по ГОСТ 7505-89»: a die forging by the tables, every dimension at once
  varelon-calc gost7505 --mass TEXT --kr TEXT --steel-group 1|2|3
                        --complexity 1..4 | --envelope cylinder:D:L|box:B:H:L
                        --class 1..5 [--round] --dimension "NAME;KIND;SIZE;RA1;RA2[;EXTRA]"...
                        [--separator C] [--tsv] [--save FILE] [--csv FILE] [--note FILE]
  --mass TEXT        the part's mass in kg
  --kr TEXT          the coefficient K_р of table 20 (the forging's mass is mass × K_р, over
                     0 and up to 250 kg)
  --steel-group N    the steel group М1, М2 or М3
  --complexity N     the complexity С1 to С4, or instead
  --envelope cylinder:D:L | box:B:H:L
                     the part's overall sizes in mm, from which the complexity is found: the
                     figure is 1,05 times as large and of steel (7,85 g/cm³), and the ratio
                     of the forging's mass to its mass gives С1 above 0,63, С2 above 0,32,
                     С3 above 0,16, С4 otherwise; a figure lighter than the forging is
                     refused
  --class N          the accuracy class Т1 to Т5
  --round            round the forging's sizes to the nearest 0,5 mm, a tie toward more
                     material (outer sizes and thicknesses up, holes down)
  --dimension "NAME;KIND;SIZE;RA1;RA2[;EXTRA]"
                     one dimension of the part, given once for each (at most 1000), in
                     order: its name (one line of UTF-8 text), KIND outer (a diameter,
                     length or width), inner (a hole or a slot) or thickness (across the
                     die's parting plane), the part's size in mm, the roughness Ra in µm of
                     each face or - (or —, with blanks around it or not) for a face that is
                     not machined, and an extra allowance in mm added to each machined face
                     (default 0)

The numbers are typed with the decimal separator (--separator, which here cannot be ; or :).

Prints the forging's mass, the ratio of the masses (with --envelope), the complexity, the
starting index and the flatness allowance, then for each dimension its name, the allowance
of each face (- when not machined), the forging's size, the size accepted, the tolerance
and its upper and lower deviations, as a table, or with --tsv one line each, label or name
and values joined by TAB.

--save FILE saves the calculation as a document of its own kind, gost7505, which
--open FILE calculates again and prints as the saving command did. --csv FILE writes the
lines above the dimensions, an empty line and the table of the dimensions (their kind and
the size as a drawing writes it included) as CSV, as the window exports it; --note FILE the
calculation note as PDF: the inputs, how the index was found, each dimension's working and
the table (painted by varelon-note). Both work with --open too. --diagram is refused: a
forging by the tables has no allowance diagram.

Exit status 2 names the option that is wrong (a size outside the tables or in a cell the
standard leaves empty included), 1 a hole that its allowances close.
)";
}

}  // namespace cli
