#include "document/document_kind.h"

#include <nlohmann/json.hpp>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/format_words.h"

namespace document {

std::optional<std::string> KindOf(std::string_view text) {
  try {
    const nlohmann::json root = ParseBounded(text);
    if (!root.is_object()) return std::nullopt;
    const auto kind = root.find(key::kKind);
    if (kind == root.end() || !kind->is_string()) return std::nullopt;
    return kind->get<std::string>();
  } catch (const DocumentError&) {
    return std::nullopt;
  }
}

}  // namespace document
