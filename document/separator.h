#pragma once

#include "document/document.h"
#include "route/decimal_separator.h"

namespace document {

// The document as if its texts had been typed with `separator`: every edit text, result cell and
// total that is a number under the document's separator gets the new one in its place; any
// other text stays as it is. Throws DocumentError when either separator is not usable
// (route::IsUsableSeparator).
Document WithSeparator(const Document& doc, char separator);

}  // namespace document
