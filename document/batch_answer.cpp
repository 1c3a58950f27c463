#include "document/batch_answer.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "document/compute.h"
#include "document/document.h"
#include "document/findings.h"
#include "document/json_text.h"

namespace document {
namespace {

// The texts come from a document nlohmann-json read or from the engine, so they are UTF-8; a
// batch still never stops on one line's text.
constexpr auto kOnBadUtf8 = JsonText::ErrorHandler::replace;

void Open(JsonText& answer, std::size_t line_number) {
  answer.Raw("{\"line\":");
  answer.Number(static_cast<long long>(line_number));
}

void WriteFindings(JsonText& answer, const std::vector<Finding>& findings) {
  answer.Raw(",\"findings\":[");
  for (std::size_t i = 0; i < findings.size(); ++i) {
    answer.Raw(i > 0 ? ",{\"kind\":\"" : "{\"kind\":\"");
    answer.Raw(FindingKindWord(findings[i].kind));
    answer.Raw("\",\"row\":");
    answer.Number(findings[i].row);
    answer.Raw(",\"text\":");
    answer.String(findings[i].text);
    answer.Raw('}');
  }
  answer.Raw("]}");
}

}  // namespace

void AppendRefusal(std::size_t line_number, std::string_view reason, std::string& out) {
  JsonText answer(kOnBadUtf8, out);
  Open(answer, line_number);
  answer.Raw(",\"refused\":");
  answer.String(reason);
  answer.Raw(",\"findings\":[]}");
}

void AppendAnswer(std::size_t line_number, std::string_view text, std::string& out) {
  Document doc;
  try {
    doc = Read(text, ResultPart::kIgnore);
  } catch (const DocumentError& e) {
    AppendRefusal(line_number, e.what(), out);
    return;
  }
  const Outcome outcome = Compute(doc.input);
  JsonText answer(kOnBadUtf8, out);
  Open(answer, line_number);
  if (outcome.error) {
    answer.Raw(",\"error\":");
    answer.String(*outcome.error);
  } else {
    answer.Raw(",\"rows\":[");
    // The stored rows are read in place; a row never written reads as empty texts, as Cell has it.
    const std::span<const route::RouteTable::Row> stored = outcome.table.Rows();
    const std::span<const int> columns = route::ShownColumns(outcome.refined);
    for (int r = 0; r <= outcome.result.final_row; ++r) {
      const auto index = static_cast<std::size_t>(r);
      const route::RouteTable::Row* row = index < stored.size() ? &stored[index] : nullptr;
      answer.Raw(r > 0 ? ",[" : "[");
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) answer.Raw(',');
        answer.String(row ? std::string_view((*row)[static_cast<std::size_t>(columns[i])])
                          : std::string_view());
      }
      answer.Raw(']');
    }
    answer.Raw("],\"totals\":{\"max\":");
    answer.String(outcome.result.totals.max_allowance);
    answer.Raw(",\"min\":");
    answer.String(outcome.result.totals.min_allowance);
    answer.Raw('}');
  }
  answer.Raw(",\"not-made\":");
  answer.Raw(outcome.not_made ? "true" : "false");
  std::vector<Finding> findings;
  if (outcome.Completed()) {
    // Read from the table itself: the rows the answer shows, as a ShownResult would hold them.
    const auto shown_rows = static_cast<std::size_t>(outcome.result.final_row) + 1;
    findings = RouteFindings(
        doc.input, outcome.table.Rows().first(std::min(shown_rows, outcome.table.Rows().size())),
        outcome.result.totals);
  }
  WriteFindings(answer, findings);
}

}  // namespace document
