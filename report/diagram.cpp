#include "report/diagram.h"

#include <variant>

#include "report/note.h"
#include "route/route_steps.h"

namespace report {
namespace {

// The symbol of a column title: "2z(max),мкм" -> "2z(max)", "Td, мкм" -> "Td".
std::string Symbol(const std::string& title) { return title.substr(0, title.find(',')); }

route::Extended Size(const std::string& text, const route::NumberFormat& format) {
  try {
    return route::ParseNumber(text, format);
  } catch (const route::CalcError&) {
    throw NoteError("В результате расчёта размер «" + text + "» — не число.");
  }
}

}  // namespace

DiagramSurface SurfaceOf(const document::Document& doc) {
  // The result tells what it was calculated for, whatever the inputs say now: a hole's sizes are
  // titled by its diameter D.
  const bool hole = doc.result && doc.result->refined && !doc.result->rows.empty() &&
                    doc.result->rows[route::kHeaderRow][route::kCalculatedSize].starts_with("D");
  return hole ? DiagramSurface::kHole : DiagramSurface::kShaft;
}

Diagram MakeDiagram(const document::Document& doc) { return MakeDiagram(doc, SurfaceOf(doc)); }

Diagram MakeDiagram(const document::Document& doc, DiagramSurface surface) {
  if (!doc.result) throw NoteError("В документе нет результата расчёта.");
  const std::vector<route::RouteTable::Row>& rows = doc.result->rows;
  if (rows.size() < route::kFirstStepRow + 1) {
    throw NoteError("В результате расчёта нет ни одного перехода.");
  }
  const route::NumberFormat format = document::PartOf(doc.input).format;
  const route::RouteTable::Row& titles = rows[route::kHeaderRow];
  Diagram diagram;
  diagram.surface = surface;
  diagram.max_symbol = Symbol(titles[route::kMaxLimitAllowance]);
  diagram.min_symbol = Symbol(titles[route::kMinLimitAllowance]);
  diagram.two_sided = diagram.max_symbol.starts_with('2');
  diagram.tolerance_symbol = Symbol(titles[route::kTolerance]);
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    const route::RouteTable::Row& row = rows[r];
    diagram.stages.push_back({row[route::kName], row[route::kMaxSize], row[route::kAcceptedSize],
                              row[route::kTolerance], Size(row[route::kMaxSize], format),
                              Size(row[route::kAcceptedSize], format)});
    if (r >= route::kFirstStepRow) {
      diagram.allowances.push_back(
          {row[route::kMaxLimitAllowance], row[route::kMinLimitAllowance]});
    }
  }
  return diagram;
}

}  // namespace report
