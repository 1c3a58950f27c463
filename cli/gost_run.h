#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "cli/calc_run.h"

// varelon-calc gost7505: a die forging by the tables of GOST 7505-89.
namespace cli {

// Runs the arguments after the program name, which name gost7505 (NamesGost7505), and returns
// the exit status of varelon-calc: the lines go to `out` only when the calculation succeeds;
// a refusal is one line on `err`. --note uses `make_note` and is refused without one.
int RunGost(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err, const NotePdfMaker& make_note);

struct Options;

// --open of a document of the die forging by GOST 7505-89: its inputs calculated afresh and
// printed as the command that saved it printed them, with --tsv as given, and its CSV and note
// written as gost7505's --csv and --note write them; --diagram is refused. nullopt, having
// written nothing to `out` or `err`, when the file is no such document (or cannot be read),
// which the reader of the other kinds then reports.
std::optional<int> RunGostDocument(const Options& options, std::ostream& out, std::ostream& err,
                                   const NotePdfMaker& make_note);

}  // namespace cli
