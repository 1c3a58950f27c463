#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "document/document.h"
#include "document/flat_json.h"

namespace document {

// Parse UTF-8 JSON text with nlohmann-json within the document limits: at most
// kMaxDocumentBytes of text, `max_values` values (kMaxJsonValues, or kMaxPartJsonValues for a
// part) and kMaxJsonDepth levels of nesting, so a hostile text costs at most a bounded multiple of
// its own size. Both throw the same DocumentError for the same text: empty, too large, not JSON or
// not UTF-8 (with line and column), truncated, too many or too deep.

// Into nlohmann's DOM.
nlohmann::json ParseBounded(std::string_view text, std::size_t max_values = kMaxJsonValues);

// Into `into`, cleared first: no node on the heap, the room of the text before reused.
void ParseBounded(std::string_view text, FlatJson& into, std::size_t max_values = kMaxJsonValues);

}  // namespace document
