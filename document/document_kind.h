#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace document {

// The word a document's "kind" key holds ("rolled", "forging", "casting", "gost7505", ...), by
// which the program finds the window that opens it; none for a text that is no JSON object
// within the document limits or has no such string. It checks nothing else: the kind's reader
// says what else is wrong.
std::optional<std::string> KindOf(std::string_view text);

}  // namespace document
