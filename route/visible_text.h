#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace route {

// A text from outside (a document, a batch line, an edit, the command line) as a message quotes
// it: each control character written as JSON writes it inside a string ("\n", "\t", "\u0000"), so
// a NUL cannot end the message early and a line break cannot split it, and each byte that is not
// part of a UTF-8 character as "\xff", so that the message is UTF-8 whatever it quotes. The
// control characters are C0 and DEL, the C1 block and the line and paragraph separators U+2028
// and U+2029. At most `most_characters` characters are kept (an escape counts as the one
// character or byte it stands for), the rest shown as "…".
std::string Visible(std::string_view text, std::size_t most_characters = std::string_view::npos);

// Whether `text` is UTF-8 throughout (no overlong form, no surrogate, nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

// Whether `text` holds a control character as Visible escapes it.
bool HoldsControlCharacter(std::string_view text);

// Whether `text` is one line of UTF-8: IsUtf8 and no control character, found in one pass that
// takes printable ASCII and two-byte characters (Cyrillic) at a glance.
bool IsUtf8Line(std::string_view text);

// A text as prose shows it, appended to `out`: each run of blanks one blank, none at its ends.
// The items of the windows' lists line their columns up with runs of blanks
// («Точ/фрез черн.   IT 14»), which a sentence does not need.
void AppendCollapsed(std::string& out, std::string_view text);
std::string Collapsed(std::string_view text);

}  // namespace route
