#pragma once

#include <string>

namespace cli {

// What `varelon-calc --help` prints: the command lines, the options, and for each kind the
// items behind every index.
std::string HelpText();

}  // namespace cli
