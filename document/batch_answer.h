#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace document {

// Appends to `out` the answer to line `line_number` of a batch, one line of JSON without its
// newline:
//   {"line":N,"rows":[[11 cells],...],"totals":{"max":..,"min":..},"not-made":B,"findings":[..]}
//   {"line":N,"error":"<error box text>","not-made":B,"findings":[]}
//   {"line":N,"refused":"<reason>","findings":[]}
// "findings" are the route's findings (document/findings.h), each as
// {"kind":K,"row":R,"text":T}; empty when there are none and for a calculation that stopped or
// a line refused, so every answer has the list.
// A document of the die forging by GOST 7505-89 (gost_document.h) is answered with the lines
// `varelon-calc gost7505 --tsv` prints, each split at TAB, or with the calculation's refusal as
// its window's error box words it; it has no totals and no "not-made":
//   {"line":N,"rows":[["Расчётная масса поковки, кг","0,62"],...,[8 cells],...],"findings":[]}
//   {"line":N,"error":"<error box text>","findings":[]}
void AppendAnswer(std::size_t line_number, std::string_view text, std::string& out);
void AppendRefusal(std::size_t line_number, std::string_view reason, std::string& out);

}  // namespace document
