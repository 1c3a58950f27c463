#include "document/batch_answer.h"

#include "document/compute.h"
#include "document/document.h"
#include "document/findings.h"
#include "document/json_text.h"

namespace document {
namespace {

// Room for the answer of a long route, so the text grows once at most.
constexpr std::size_t kAnswerReserve = 4096;

// The texts come from a document nlohmann-json read or from the engine, so they are UTF-8; a
// batch still never stops on one line's text.
constexpr auto kOnBadUtf8 = JsonText::ErrorHandler::replace;

void Open(JsonText& answer, std::size_t line_number) {
  answer.Raw("{\"line\":");
  answer.Number(static_cast<long long>(line_number));
}

}  // namespace

std::string RefusalLine(std::size_t line_number, const std::string& reason) {
  JsonText answer(kOnBadUtf8, reason.size() + 64);
  Open(answer, line_number);
  answer.Raw(",\"refused\":");
  answer.String(reason);
  answer.Raw(",\"findings\":[]}");
  return answer.Take();
}

std::string AnswerLine(std::size_t line_number, std::string_view text) {
  Document doc;
  try {
    doc = Read(text, ResultPart::kIgnore);
  } catch (const DocumentError& e) {
    return RefusalLine(line_number, e.what());
  }
  const Outcome outcome = Compute(doc.input);
  JsonText answer(kOnBadUtf8, kAnswerReserve);
  Open(answer, line_number);
  if (outcome.error) {
    answer.Raw(",\"error\":");
    answer.String(*outcome.error);
  } else {
    answer.Raw(",\"rows\":[");
    for (int r = 0; r <= outcome.result.final_row; ++r) {
      answer.Raw(r > 0 ? ",[" : "[");
      bool first = true;
      for (int c : route::ShownColumns(outcome.refined)) {
        if (!first) answer.Raw(',');
        first = false;
        answer.String(outcome.table.Cell(c, r));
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
  answer.Raw(",\"findings\":[");
  if (outcome.Completed()) {
    const std::vector<std::string> findings = Findings(doc.input, outcome.Shown());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      if (i > 0) answer.Raw(',');
      answer.String(findings[i]);
    }
  }
  answer.Raw("]}");
  return answer.Take();
}

}  // namespace document
