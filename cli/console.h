#pragma once

#include <string>
#include <vector>

// varelon-calc's console: its arguments as UTF-8 and its standard streams as bytes. Each system
// has its own file (console_posix.cpp, console_windows.cpp).
namespace cli {

// The arguments after the program's name, in UTF-8: on Windows read as Unicode from the system,
// whatever the console's code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes the standard streams carry bytes as they are (no CR added before LF, none taken away)
// and a console show UTF-8, for the rest of the program's run.
void UseConsole();

}  // namespace cli
