#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

// varelon-calc gost7505: a die forging by the tables of GOST 7505-89.
namespace cli {

// Runs the arguments after the program name, which name gost7505 (NamesGost7505), and returns
// the exit status of varelon-calc: the lines go to `out` only when the calculation succeeds;
// a refusal is one line on `err`.
int RunGost(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err);

struct Options;

// --open of a document of the die forging by GOST 7505-89: its inputs calculated afresh and
// printed as the command that saved it printed them, with --tsv as given. nullopt, having read
// nothing into `out` or `err`, when the file is no such document (or cannot be read), which
// the reader of the other kinds then reports.
std::optional<int> RunGostDocument(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace cli
