#pragma once

#include <functional>
#include <string>
#include <string_view>

// The decimal separator the program and varelon-calc take when nobody names one: the decimal
// point of the locale the environment names for numbers, found as Qt's QLocale::system() finds
// it (the name, and Qt's locale data, not the C library's). So the window and the command line
// agree whether or not the C library has that locale.
namespace route {

// getenv or a stand-in: the value of a variable, nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale name numbers follow: the first non-empty of LC_ALL, LC_NUMERIC and LANG; "" when
// all three are unset or empty.
std::string NumericLocaleName(const EnvironmentLookup& getenv);

// The separator of a locale name such as "ru_RU.UTF-8", "sr_RS@latin" or "de": the decimal point
// of its language and territory (kLanguageDecimalPoints, kTerritoryDecimalPoints) when that is a
// usable separator, '.' otherwise, for "C", "POSIX" and "", and for a language Qt does not know.
char LocaleSeparator(std::string_view locale_name);

// LocaleSeparator(NumericLocaleName(getenv)).
char EnvironmentSeparator(const EnvironmentLookup& getenv);

}  // namespace route
