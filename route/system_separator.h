#pragma once

namespace route {

// The decimal separator the system's settings give now, for the program (at start and on every
// change of the settings) and for varelon-calc without --separator: on Linux the locale the
// environment names (EnvironmentSeparator), on Windows the user's regional settings. A setting
// that is no usable separator (IsUsableSeparator) gives the point. Each system has its own file
// (system_separator_posix.cpp, system_separator_windows.cpp).
char SystemSeparator();

}  // namespace route
