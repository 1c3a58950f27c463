#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gost7505/gost7505_calculation.h"

// The command line of `varelon-calc gost7505`: a die forging by the tables of GOST 7505-89.
namespace cli {

inline constexpr std::string_view kGost7505Kind = "gost7505";

// Why --diagram is refused for it, on the command line and for a document opened.
inline constexpr std::string_view kGostHasNoDiagram =
    "a forging by the tables of GOST 7505-89 has no allowance diagram";

struct GostOptions {
  bool help = false;
  bool tsv = false;
  gost7505::Input input;
  std::optional<std::string> save_file;  // --save
  std::optional<std::string> csv_file;   // --csv
  std::optional<std::string> note_file;  // --note
  // Each --dimension as given, in the order of input.dimensions, for the messages.
  std::vector<std::string> dimension_texts;
};

// Whether the arguments name the die forging by GOST 7505-89: the word gost7505 given as an
// argument of its own, not as the value of an option.
bool NamesGost7505(std::span<const std::string> args);

// Reads the arguments after the program name; the separator defaults to `default_separator`.
// Throws UsageError with the option and what is wrong with it.
GostOptions ParseGostOptions(std::span<const std::string> args, char default_separator);

// The option a refusal of the calculation is about, with the value given: "--mass 0" or
// "--dimension Ø60;outer;0;6,3;6,3".
std::string GostGiven(const GostOptions& options, const gost7505::Error& error);

// The part of --help that tells gost7505.
std::string GostHelpText();

}  // namespace cli
