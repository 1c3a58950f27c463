#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"

// varelon-calc run in-process with the point as the default separator and no standard input:
// its exit status and what it wrote.
namespace cli::in_process {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline Outcome Calc(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = RunCalc(args, '.', in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace cli::in_process
