#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "route/number_text.h"

// The allowance diagram (схема расположения припусков и допусков) of one shown result, as data:
// every stage's tolerance field between its accepted and limit sizes, and the limit allowances
// between neighbouring stages, each as the cell's own text. Made from the document's result,
// never by calculating again. No Qt: paint/diagram_paint.h draws it.
namespace report {

inline constexpr std::string_view kDiagramTitle = "Схема расположения припусков и допусков";
inline constexpr std::string_view kDiagramNoteHeading = "Схема расположения припусков";

// A shaft's sizes step down from the blank to the finished part, a hole's step up.
enum class DiagramSurface { kShaft, kHole };

struct DiagramStage {
  std::string name;       // column 0: the blank's kind or the step
  std::string limit;      // column 7
  std::string accepted;   // column 8
  std::string tolerance;  // column 6
  // The two sizes as numbers, only to put the fields in size order.
  route::Extended limit_value = 0;
  route::Extended accepted_value = 0;
};

// The limit allowances of a step row: between the stage before it and its own.
struct DiagramAllowance {
  std::string max;  // column 9
  std::string min;  // column 10
};

struct Diagram {
  DiagramSurface surface = DiagramSurface::kShaft;
  bool two_sided = true;
  std::string max_symbol;                    // "2z(max)" or "z(max)", from the column's title
  std::string min_symbol;                    // "2z(min)" or "z(min)"
  std::string tolerance_symbol;              // "Td"
  std::vector<DiagramStage> stages;          // the blank first, each step, the finished part last
  std::vector<DiagramAllowance> allowances;  // allowances[i] lies between stages i and i + 1
};

// A label holds at most this many characters; a longer text (a document may hold a size of any
// length) is drawn shortened, its start and end kept around an ellipsis, so that no text costs the
// drawing more than a label's room. The route table keeps the whole text.
inline constexpr std::size_t kDiagramLabelLimit = 40;

// `text` as the diagram labels it: as it is when it has at most kDiagramLabelLimit characters,
// else that many, the middle ones given up for "…". Counts UTF-8 characters, never splits one.
std::string DiagramLabel(std::string_view text);

// True when `result` has a step row, so that there is a diagram to draw.
bool HasDiagram(const document::ShownResult& result);

// The surface of the document's part.
DiagramSurface SurfaceOf(const document::Document& doc);

// The diagram of `doc`'s shown result, every text as DiagramLabel gives it. Throws NoteError when
// the document has no result, its result has no step row, or a size cell is no number.
Diagram MakeDiagram(const document::Document& doc);
Diagram MakeDiagram(const document::Document& doc, DiagramSurface surface);

}  // namespace report
