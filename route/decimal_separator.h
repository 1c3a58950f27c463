#pragma once

#include <string_view>

namespace route {

// Whether a character can be the decimal separator of number texts: one byte that no number
// text uses otherwise, so ParseNumber and FormatNumber read and write it unambiguously. That is a
// printable ASCII character other than a digit, a sign, 'E' or 'e' (the exponent) and the space
// (blanks around a number are skipped). Controls and other blanks are no characters of a number
// but would break the lines and the TAB-separated cells a table is written in.
bool IsUsableSeparator(char c);

// What IsUsableSeparator takes, for a message.
inline constexpr std::string_view kUsableSeparators =
    "one printable ASCII character other than a digit, +, -, E, e or a space";

}  // namespace route
