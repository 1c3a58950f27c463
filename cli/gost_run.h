#pragma once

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

}  // namespace cli
