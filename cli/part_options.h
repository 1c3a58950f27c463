#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "part/part.h"

// The command line of `varelon-calc part`: the whole part from the documents of its surfaces.
namespace cli {

inline constexpr std::string_view kPartKindWord = "part";

// --surface "DESIGNATION=FILE[;link=NAME]" as given.
struct SurfaceOption {
  std::string given;  // the whole value, for the messages
  std::string designation;
  std::string file;
  std::string link;
};

struct PartOptions {
  bool help = false;
  bool tsv = false;
  part::Fields fields;
  part::BlankKind blank = part::BlankKind::kBar;
  std::string blank_given;  // --blank as given
  std::string diameter;     // bar:D:L
  std::string length;
  std::string forging_file;                 // gost7505:FILE
  std::string blank_mass;                   // mass:M, or --blank-mass for a die forging
  std::optional<std::string> drawing_mass;  // --blank-mass
  std::vector<SurfaceOption> surfaces;
  char separator = '.';
  std::optional<std::string> save_file;
  std::optional<std::string> csv_file;
  std::optional<std::string> note_file;
};

// Whether the arguments name the part: the word part given as an argument of its own, not as
// the value of an option.
bool NamesPart(std::span<const std::string> args);

// Reads the arguments after the program name; the separator defaults to `default_separator`.
// Throws UsageError with the option and what is wrong with it. The files are not read here.
PartOptions ParsePartOptions(std::span<const std::string> args, char default_separator);

// The part of --help that tells part.
std::string PartHelpText();

}  // namespace cli
