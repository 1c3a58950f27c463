#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "report/diagram.h"
#include "report/working.h"
#include "route/route_steps.h"

// The calculation note (расчётно-пояснительная записка) of one shown result, as texts: what the
// note says, not how it is laid out on paper. Made from the document's inputs and the result it
// shows, never by calculating again. No Qt.
namespace report {

// A document with no result has nothing to note: what() is one Russian sentence.
class NoteError : public std::runtime_error {
 public:
  explicit NoteError(const std::string& message) : std::runtime_error(message) {}
};

// A caption and its value, in the window's own texts.
struct Field {
  std::string label;
  std::string value;
};

// The columns a note shows, in order (route::ShownColumns).
inline std::vector<int> Columns(bool refined) {
  const std::span<const int> shown = route::ShownColumns(refined);
  return {shown.begin(), shown.end()};
}

struct Note {
  std::string title;  // "Расчётно-пояснительная записка"
  std::string kind_name;  // "Прокат", "Поковка", "Отливка", "Свой маршрут"
  // "Припуски и промежуточные размеры. Заготовка: Поковка"; a route of one's own names its own
  // blank.
  std::string subtitle;
  std::string date;
  std::string name;  // the document's name; empty when it has none
  std::vector<Field> blank;
  // The ticked steps of the list in use, in route order, their runs of blanks collapsed as prose
  // shows them (the table keeps the texts exactly).
  std::vector<std::string> steps;
  std::vector<Field> part;
  std::vector<route::RouteTable::Row> rows;   // rows 0 to the final row, as the grid shows them
  std::vector<int> columns = Columns(false);  // the columns shown, in order
  std::string totals_label;                   // "Суммарные припуски, мкм"
  route::Totals totals;
  std::vector<std::string> not_made_notice;  // casting::kNotMadeNotice when reported; else empty
  Working working;
  // The allowance diagram; none for a route without a step.
  std::optional<Diagram> diagram;
  std::vector<std::string> findings;  // the route's findings (document/findings.h); empty: none
};

inline constexpr std::string_view kTotalsLabel = route::kTotalsLabel;
// The note's last section lists the route's findings, or says there are none.
inline constexpr std::string_view kFindingsHeading = "Проверка маршрута";
inline constexpr std::string_view kNoFindings = "Замечаний нет.";

// The note of `doc`'s shown result and inputs. Throws NoteError when the document has no result
// or its result lacks the title and stock rows.
Note MakeNote(const document::Document& doc, std::string_view date, std::string_view name = {});

}  // namespace report
