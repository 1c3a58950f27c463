#include "cli/console.h"

namespace cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseConsole() {}

}  // namespace cli
