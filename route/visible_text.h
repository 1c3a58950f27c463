#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace route {

// A text from outside (a document, a batch line, an edit, the command line) as a message quotes
// it: each control character written as JSON writes it inside a string ("\n", "\t", "\u0000"), so
// a NUL cannot end the message early and a line break cannot split it. The control characters
// are C0 and DEL, the C1 block and the line and paragraph separators U+2028 and U+2029; anything
// else, a byte that is not UTF-8 included, is kept as it is. At most `most_characters`
// characters are kept (an escape counts as the one character it stands for), the rest shown as
// "…".
std::string Visible(std::string_view text, std::size_t most_characters = std::string_view::npos);

}  // namespace route
