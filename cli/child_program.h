#pragma once

#include <string>
#include <vector>

// Another of the programs run from varelon-calc. Each system has its own file
// (child_program_posix.cpp, child_program_windows.cpp).
namespace cli {

struct ChildOutcome {
  bool found = false;  // the program is in this program's folder
  int status = -1;     // its exit status, -1 when it did not end by itself
  std::string output;  // what it wrote on its standard output
  std::string errors;  // the first 4 KiB of what it wrote on its standard error
};

// Runs the program `name` (on Windows `name`.exe) from the folder this program runs from, with
// `arguments` and `input` on its standard input.
// Throws std::runtime_error with the system's reason when it cannot be started.
ChildOutcome RunBeside(const std::string& name, const std::vector<std::string>& arguments,
                       const std::string& input);

}  // namespace cli
