#pragma once

#include <ostream>
#include <span>
#include <string>

namespace cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitCalculationError = 1;
inline constexpr int kExitUsage = 2;

// varelon-calc without its process: the arguments after the program name in, the exit status
// out. The table goes to `out` only when the calculation succeeds; messages go to `err`.
int RunCalc(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err);

}  // namespace cli
