#pragma once

#include <string_view>

#include "document/flat_json.h"

namespace document {

// Reads plain JSON, as batch lines mostly are, into `into` (cleared first) without nlohmann's
// lexer, which copies every string byte by byte: objects, arrays, strings of printable ASCII
// without escapes, integers of at most 18 digits, true, false and null, within kMaxJsonValues
// values and kMaxJsonDepth levels. It fills `into` exactly as the nlohmann parse of ParseBounded
// would. Returns false, with `into` in no particular state, at anything else: another text, a JSON
// error, a bound reached. The caller then parses the text with nlohmann, which gives the same
// values for what this accepts and the exact refusal for the rest.
bool ReadPlainJson(std::string_view text, FlatJson& into);

}  // namespace document
