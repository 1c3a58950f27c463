#pragma once

#include <array>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/document_kind.h"
#include "part/part.h"

// The whole part as a document of its own kind, "part", in a `.varelon` file
// (docs/document-format.md): the part's fields, its blank (a die forging's whole document
// inside), and each surface's whole document inside, in order.
namespace part {

inline constexpr std::string_view kPartKind = document::kEveryKindWord[5];
// The minor version of the format that added the kind.
inline constexpr int kPartFormatMinor = 3;
// The blank's kinds, in the order of BlankKind.
inline constexpr std::array<std::string_view, 4> kBlankWords = {"bar", "gost7505", "casting",
                                                                "other"};

// Whether `text` is a document whose kind is "part" (a text that is no document is not).
bool IsPartDocument(std::string_view text);

// Reads a part document; each surface's document and the die forging's are read as their own
// readers read them, their results included (ResultPart::kIgnore passes them over, as a batch
// does). Throws document::DocumentError with one sentence; one about a surface names it and
// the path of the value inside its document. A part has at least one surface, and a surface's
// link names a dimension of the die forging.
Part ReadPart(std::string_view text,
              document::ResultPart result_part = document::ResultPart::kRead);

// The document as pretty JSON in a stable key order, the documents inside laid out as their own
// writers lay them out, indented; throws document::DocumentError when ReadPart would refuse it.
std::string WritePart(const Part& part);

}  // namespace part
