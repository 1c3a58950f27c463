#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "part/part.h"
#include "part/part_calculation.h"
#include "report/gost7505_note.h"
#include "report/note.h"

// The note of the whole part as texts: the part and its blank with the mass and КИМ worked out,
// the summary of the surfaces, the comparison with the die forging where linked, the findings,
// then each surface's own note and the die forging's, and one legend at the end. The title
// block's texts come from the part's fields. No Qt.
namespace report {

inline constexpr std::string_view kPartDocumentName = "Расчёт припусков";

// A linked surface beside its forging dimension.
struct ForgingComparison {
  std::string surface;
  std::string dimension;   // the forging dimension's name
  std::string drawing;     // «63 +0,9 −0,5»
  std::string allowances;  // per side, «1,4 / 1,4»
  std::string limit;       // on the side of less material, «62,5 (63 − 0,5)»
  std::string analytic;    // the analytic blank's calculated size
  std::string verdict;     // «покрывает», «не покрывает»
};

struct PartSurfaceNote {
  std::string heading;  // «Поверхность «Ø50h7»»
  Note note;
};

struct PartNote {
  std::string title;  // "Расчётно-пояснительная записка"
  std::string date;
  std::string name;  // the document's file name; empty when it has none
  // The title block: graph 2, graph 1 (the part's name and the document's), graph 9, and the
  // developer and checker.
  std::string designation;
  std::string part_name;
  std::string document_name;
  std::string organization;
  std::string developer;
  std::string checker;
  std::vector<Field> part;    // the part's fields
  std::vector<Field> blank;   // the blank as chosen and typed
  std::vector<Field> masses;  // the blank's mass and КИМ, each with its working
  std::vector<std::string> summary_titles;
  std::vector<std::vector<std::string>> summary;  // a line a surface, as SummaryLines
  std::vector<ForgingComparison> comparisons;
  std::vector<std::string> findings;  // the part's and each surface's, in order
  std::vector<PartSurfaceNote> surfaces;
  std::optional<GostNote> forging;
  std::vector<std::string> legend;  // the surfaces' and the forging's, each line once
};

// The note of a part calculated as `result`.
PartNote MakePartNote(const part::Part& part, const part::PartResult& result, std::string_view date,
                      std::string_view name = {});

// The summary as CSV: the blank's mass and КИМ, an empty line, the titles and a line a surface.
// UTF-8 after the byte-order mark, CRLF after every line, the fields separated and written as
// CsvFieldSeparator and CsvField say.
std::string PartCsvText(const part::PartResult& result, char decimal_separator);

}  // namespace report
