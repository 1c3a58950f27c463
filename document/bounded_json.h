#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace document {

// Parses UTF-8 JSON text with nlohmann-json into its DOM, within the document limits: at most
// kMaxDocumentBytes of text, kMaxJsonValues values and kMaxJsonDepth levels of nesting, so a
// hostile text costs at most a bounded multiple of its own size. Throws DocumentError: empty,
// too large, not JSON or not UTF-8 (with line and column), truncated, too many or too deep.
nlohmann::json ParseBounded(std::string_view text);

}  // namespace document
