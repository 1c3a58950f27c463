#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/document_kind.h"
#include "gost7505/gost7505_calculation.h"

// A die forging by GOST 7505-89 as a document of its own kind, "gost7505", in a `.varelon` file
// (docs/document-format.md): its inputs and, when it has been calculated, the lines of the
// result shown.
namespace document {

inline constexpr std::string_view kGostKind = kEveryKindWord[4];
// The words of a dimension's kind, in the order of gost7505::Kind, and of the enclosing figure,
// in the order of gost7505::Figure: the same as varelon-calc gost7505 takes.
inline constexpr std::array<std::string_view, 3> kDimensionKindWords = {"outer", "inner",
                                                                        "thickness"};
inline constexpr std::array<std::string_view, 2> kFigureWords = {"cylinder", "box"};

// The minor version of the format that added the kind.
inline constexpr int kGostFormatMinor = 2;
// The most JSON values a document at gost7505::kMaxDimensions dimensions holds: each dimension 8
// in its input and 9 in its result row, everything else fewer than 64.
inline constexpr std::size_t kMostGostValues = gost7505::kMaxDimensions * (8 + 9) + 64;

struct GostDocument {
  gost7505::Input input;
  // gost7505::ResultLines of the calculation shown; absent before any.
  std::optional<std::vector<std::vector<std::string>>> result;
};

bool operator==(const GostDocument& a, const GostDocument& b);

// Whether `text` is a document whose kind is "gost7505" (a text that is no document is not).
bool IsGostDocument(std::string_view text);

// Reads a gost7505 document; with ResultPart::kIgnore its result part is passed over, as a batch
// does. Throws DocumentError with the sentence of docs/document-format.md.
GostDocument ReadGost(std::string_view text, ResultPart result_part = ResultPart::kRead);

// The document as pretty JSON in a stable key order; throws DocumentError when ReadGost would
// refuse the text.
std::string WriteGost(const GostDocument& doc);

}  // namespace document
