#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitCalculationError = 1;
inline constexpr int kExitUsage = 2;
// The table or the help went to standard output and did not all arrive: the disk is full, the
// output closed, a pipe broken.
inline constexpr int kExitWriteFailed = 3;
inline constexpr std::string_view kWriteFailedMessage =
    "varelon-calc: the output could not be written\n";

// varelon-calc without its process: the arguments after the program name in, the exit status
// out. The table goes to `out` only when the calculation succeeds; messages go to `err`. `out`
// is flushed at the end, and a write or flush it refuses makes kExitWriteFailed.
int RunCalc(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err);

}  // namespace cli
