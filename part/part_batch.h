#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A batch line holding a part document (part_document.h), answered with the part's summary and
// each surface's own answer; every other line is answered as document::AppendAnswer answers it.
//   {"line":N,"blank-mass":"3,917","kim":"0,536","summary":[[6 or 8 cells],...],
//    "surfaces":[{"designation":D,<the keys of the surface's own answer>},...],
//    "forging":{<the die forging's own answer>},"findings":[{"kind":K,"surface":S,"text":T}]}
//   {"line":N,"error":"<the part's error>","findings":[]}
//   {"line":N,"refused":"<reason>","findings":[]}
// "summary" holds the lines of SummaryLines after the two of the mass and КИМ; "forging" comes
// with a die-forging blank only; a finding's "surface" counts from 0, −1 for the whole part.
namespace part {

void AppendAnswer(std::size_t line_number, std::string_view text, std::string& out);

}  // namespace part
