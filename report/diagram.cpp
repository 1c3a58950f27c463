/*
 * Turns the cell texts of a shown route table into the labels and numbers of an allowance drawing.
 * MakeDiagram requires a result with a step row, takes the symbols from the title row, then walks
 * down from the stock row, adding a stage for each row and an allowance for each step row. Labels
 * pass through DiagramLabel, which bounds their length, while sizes are also parsed to numbers; a
 * missing result and an unreadable size both surface as NoteError.
 */
#include "report/diagram.h"

#include <algorithm>
#include <variant>

#include "report/note.h"
#include "route/route_steps.h"

namespace report {
namespace {

// The symbol of a column title: "2z(max),мкм" -> "2z(max)", "Td, мкм" -> "Td".
std::string Symbol(const std::string& title) {
  // Without a comma, find gives npos and substr keeps the whole title, so a title with no unit
  // still yields a symbol.
  return DiagramLabel(std::string_view(title).substr(0, title.find(',')));
}

route::Extended Size(const std::string& text, const route::NumberFormat& format) {
  try {
    return route::ParseNumber(text, format);
  } catch (const route::CalcError&) {
    throw NoteError("В результате расчёта размер «" + text + "» — не число.");
  }
}

// True for a byte that starts a UTF-8 character (not a continuation byte).
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string DiagramLabel(std::string_view text) {
  const std::size_t characters =
      static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
  if (characters <= kDiagramLabelLimit) return std::string(text);
  // The byte where character `n` starts, counted from the front.
  const auto start_of = [&](std::size_t n) {
    std::size_t at = 0;
    // Stops at the first byte of character `n`; when the text has no such character, the loop runs
    // out and the result is text.size().
    for (std::size_t seen = 0; at < text.size(); ++at) {
      if (StartsCharacter(text[at]) && seen++ == n) break;
    }
    return at;
  };
  constexpr std::string_view kEllipsis = "…";
  // With a limit of 40, 39 characters remain beside the ellipsis: head = 19 + 1 = 20 and tail =
  // 19, so the odd one goes to the start and the total is exactly 40.
  const std::size_t head = (kDiagramLabelLimit - 1) / 2 + (kDiagramLabelLimit - 1) % 2;
  const std::size_t tail = kDiagramLabelLimit - 1 - head;
  return std::string(text.substr(0, start_of(head))) + std::string(kEllipsis) +
         std::string(text.substr(start_of(characters - tail)));
}

bool HasDiagram(const document::ShownResult& result) {
  return result.rows.size() > route::kFirstStepRow;
}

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
  if (!HasDiagram(*doc.result)) {
    throw NoteError("В результате расчёта нет ни одного перехода.");
  }
  const route::NumberFormat format = document::PartOf(doc.input).format;
  const route::RouteTable::Row& titles = rows[route::kHeaderRow];
  Diagram diagram;
  diagram.surface = surface;
  diagram.max_symbol = Symbol(titles[route::kMaxLimitAllowance]);
  diagram.min_symbol = Symbol(titles[route::kMinLimitAllowance]);
  // The leading factor of the title decides this: "2z(max)" gives true, "z(max)" gives false.
  diagram.two_sided = diagram.max_symbol.starts_with('2');
  diagram.tolerance_symbol = Symbol(titles[route::kTolerance]);
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    const route::RouteTable::Row& row = rows[r];
    diagram.stages.push_back(
        {DiagramLabel(row[route::kName]), DiagramLabel(row[route::kMaxSize]),
         DiagramLabel(row[route::kAcceptedSize]), DiagramLabel(row[route::kTolerance]),
         Size(row[route::kMaxSize], format), Size(row[route::kAcceptedSize], format)});
    // The stock row adds a stage but no allowance, which keeps `allowances` one shorter than
    // `stages` and lets allowances[i] join stages i and i + 1.
    if (r >= route::kFirstStepRow) {
      diagram.allowances.push_back({DiagramLabel(row[route::kMaxLimitAllowance]),
                                    DiagramLabel(row[route::kMinLimitAllowance])});
    }
  }
  return diagram;
}

}  // namespace report
