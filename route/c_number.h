#pragma once

#include "route/number_text.h"

namespace route {

// strtold in the "C" locale, whatever locale the program's toolkit or a library set: the engine
// reads numbers with its own separator, so what reaches here has a '.' for its point. Each system
// has its own file (c_number_posix.cpp, c_number_windows.cpp).
Extended CStrtold(const char* text, char** end);

}  // namespace route
