#include "part/part_batch.h"

#include <optional>

#include "document/batch_answer.h"
#include "document/document.h"
#include "document/gost_document.h"
#include "document/json_text.h"
#include "part/part_calculation.h"
#include "part/part_document.h"

namespace part {
namespace {

using document::JsonText;

constexpr auto kOnBadUtf8 = JsonText::ErrorHandler::replace;

// Only a line that names the kind, or could name it through a JSON escape, is read again.
bool MayBePart(std::string_view text) {
  return (text.find(kPartKind) != std::string_view::npos ||
          text.find('\\') != std::string_view::npos) &&
         IsPartDocument(text);
}

// The keys of a document's own batch answer, without its line: what follows `{"line":0,`.
std::string AnswerKeys(const std::string& document_text) {
  std::string answer;
  document::AppendAnswer(0, document_text, answer);
  constexpr std::string_view kLine = "{\"line\":0,";
  return answer.substr(kLine.size(), answer.size() - kLine.size() - 1);
}

void Strings(JsonText& answer, const std::vector<std::string>& cells) {
  answer.Raw('[');
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) answer.Raw(',');
    answer.String(cells[c]);
  }
  answer.Raw(']');
}

}  // namespace

void AppendAnswer(std::size_t line_number, std::string_view text, std::string& out) {
  if (!MayBePart(text)) {
    document::AppendAnswer(line_number, text, out);
    return;
  }
  Part part;
  try {
    part = ReadPart(text, document::ResultPart::kIgnore);
  } catch (const document::DocumentError& e) {
    document::AppendRefusal(line_number, e.what(), out);
    return;
  }
  std::optional<PartResult> result;
  std::string error;
  try {
    result = Calculate(part);
  } catch (const Error& e) {
    error = route::ErrorBoxText(e.what());
  }
  JsonText answer(kOnBadUtf8, out);
  answer.Raw("{\"line\":");
  answer.Number(static_cast<long long>(line_number));
  if (!result) {
    answer.Raw(",\"error\":");
    answer.String(error);
    answer.Raw(",\"findings\":[]}");
    return;
  }
  const std::vector<std::vector<std::string>> lines = SummaryLines(*result);
  answer.Raw(",\"blank-mass\":");
  answer.String(lines[0][1]);
  answer.Raw(",\"kim\":");
  answer.String(lines[1][1]);
  answer.Raw(",\"summary\":[");
  for (std::size_t l = 2; l < lines.size(); ++l) {
    if (l > 2) answer.Raw(',');
    Strings(answer, lines[l]);
  }
  answer.Raw("],\"surfaces\":[");
  for (std::size_t i = 0; i < part.surfaces.size(); ++i) {
    if (i > 0) answer.Raw(',');
    answer.Raw("{\"designation\":");
    answer.String(part.surfaces[i].designation);
    answer.Raw(',');
    answer.Raw(AnswerKeys(document::Write(part.surfaces[i].document)));
    answer.Raw('}');
  }
  answer.Raw(']');
  if (part.blank.kind == BlankKind::kDieForging) {
    answer.Raw(",\"forging\":{");
    answer.Raw(AnswerKeys(document::WriteGost(part.blank.forging)));
    answer.Raw('}');
  }
  answer.Raw(",\"findings\":[");
  for (std::size_t f = 0; f < result->findings.size(); ++f) {
    const Finding& finding = result->findings[f];
    if (f > 0) answer.Raw(',');
    answer.Raw("{\"kind\":\"");
    answer.Raw(FindingKindWord(finding.kind));
    answer.Raw("\",\"surface\":");
    answer.Number(finding.surface);
    answer.Raw(",\"text\":");
    answer.String(finding.text);
    answer.Raw('}');
  }
  answer.Raw("]}");
}

}  // namespace part
