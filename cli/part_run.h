#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "cli/calc_run.h"

// varelon-calc part: the whole part, from the documents of its surfaces.
namespace cli {

// Runs the arguments after the program name, which name the part (NamesPart), and returns the
// exit status of varelon-calc: the lines go to `out` only when the part is calculated; a
// refusal is one line on `err` naming the option or the surface. --note uses `make_note`.
int RunPart(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err, const NotePdfMaker& make_note);

struct Options;

// --open of a part document: every surface calculated again and the part printed as the
// command that saved it printed it, with --tsv as given, its CSV and note written as part's
// --csv and --note write them; --diagram is refused. nullopt, having written nothing, when the
// file is no such document (or cannot be read), which the reader of the other kinds then
// reports.
std::optional<int> RunPartDocument(const Options& options, std::ostream& out, std::ostream& err,
                                   const NotePdfMaker& make_note);

}  // namespace cli
