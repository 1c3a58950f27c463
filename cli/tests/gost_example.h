/*
 * Builds the argument list of the standard's example as RunCalc takes it, without a program name,
 * for tests that run the command line in-process.
 */
#pragma once

#include <string>
#include <vector>

namespace cli::testing {

// The standard's worked example: 0,62 kg, М1, С1, Т3, rounding on.
inline std::vector<std::string> WorkedExample(std::vector<std::string> more = {}) {
  // The numbers use the decimal comma, so --separator has to stay: in_process::Calc runs with the
  // point as the default.
  std::vector<std::string> args = {"gost7505",    "--mass",
                                   "0,62",        "--kr",
                                   "1",           "--steel-group",
                                   "1",           "--complexity",
                                   "1",           "--class",
                                   "3",           "--round",
                                   "--separator", ",",
                                   "--dimension", "Ø60;outer;60;6,3;6,3",
                                   "--dimension", "Ø34;outer;34;0,8;0,8",
                                   "--dimension", "31;thickness;31;6,3;0,8",
                                   "--dimension", "21;thickness;21;6,3;6,3"};
  // The caller's arguments go last, after the four dimensions.
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace cli::testing
