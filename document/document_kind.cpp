#include "document/document_kind.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/format_words.h"
#include "document/refusals.h"

namespace document {

static_assert(std::equal(kKindWords.begin(), kKindWords.end(), kEveryKindWord.begin()),
              "the calculations' kinds come first among every kind, in their order");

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

std::string AmongEveryKind(std::string_view text, std::string said) {
  if (said != refusal::NotOneOf(key::kKind, kKindWords)) return said;
  const std::optional<std::string> kind = KindOf(text);
  if (!kind ||
      std::find(kEveryKindWord.begin(), kEveryKindWord.end(), *kind) != kEveryKindWord.end()) {
    return said;
  }
  return refusal::NotOneOf(key::kKind, kEveryKindWord);
}

}  // namespace document
