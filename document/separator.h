#pragma once

#include "document.h"

namespace document {

// Whether route::ParseNumber can read numbers written with `c` as the decimal separator: one
// ASCII character that is none of what its grammar reads otherwise (digits, the signs, E and e,
// the blank) and no control character.
bool IsUsableSeparator(char c);

// The document as if its texts had been typed with `separator`: every edit text, result cell and
// total that is a number under the document's separator gets the new one in its place; any
// other text stays as it is. Throws DocumentError when either separator is not usable.
Document WithSeparator(const Document& doc, char separator);

}  // namespace document
