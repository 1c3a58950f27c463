#include "document/document_kind.h"

#include <algorithm>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/flat_json.h"
#include "document/format_words.h"
#include "document/refusals.h"

namespace document {

static_assert(std::equal(kKindWords.begin(), kKindWords.end(), kEveryKindWord.begin()),
              "the calculations' kinds come first among every kind, in their order");

std::optional<std::string> KindOf(std::string_view text) {
  try {
    // Within the bound of the kind that takes the most, a part's: each kind's reader then holds
    // the text to its own.
    FlatJson json;
    ParseBounded(text, json, kMaxPartJsonValues);
    const JsonValue root = json.Root();
    if (!root.IsObject()) return std::nullopt;
    const std::optional<JsonValue> kind = root.Find(key::kKind);
    if (!kind || !kind->IsString()) return std::nullopt;
    return std::string(kind->String());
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
