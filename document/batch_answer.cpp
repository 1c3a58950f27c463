#include "document/batch_answer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/compute.h"
#include "document/document.h"
#include "document/findings.h"
#include "document/gost_document.h"
#include "document/json_text.h"
#include "gost7505/gost7505_calculation.h"
#include "route/number_text.h"
#include "route/per_thread.h"

namespace document {
namespace {

// The outcome and findings a thread reuses from line to line keep their room after lines of up
// to this many bytes.
constexpr std::size_t kKeptLineBytes = 64 * 1024;

// The texts come from a document nlohmann-json read or from the engine, so they are UTF-8; a
// batch still never stops on one line's text.
constexpr auto kOnBadUtf8 = JsonText::ErrorHandler::replace;

// Writes a JSON array of `count` values, `write(i)` writing the i-th.
template <class Write>
void WriteArray(JsonText& answer, std::size_t count, Write write) {
  answer.Raw('[');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) answer.Raw(',');
    write(i);
  }
  answer.Raw(']');
}

// Whether a cell's text may be written as it stands: a number's text, known to the table, whose
// separator is printable ASCII that JSON does not escape. Most cells are; the rest are escaped.
bool IsPlainNumber(const route::RouteTable& table, int column, int row) {
  const char separator = table.KnownNumberSeparator(column, row);
  return separator >= ' ' && separator <= '~' && separator != '"' && separator != '\\';
}

// The title row of a route table as the answers show it, escaped once and written again while
// the titles stay the same: they depend only on the kind of allowance, the method and whether the
// surface is a hole, so most of a batch's lines share them.
class TitleRow {
 public:
  // Writes the row's shown cells as a JSON array.
  void Write(JsonText& answer, const route::RouteTable::Row& row, std::span<const int> columns) {
    if (!Same(row, columns)) {
      texts_.resize(columns.size());
      json_.clear();
      JsonText text(kOnBadUtf8, json_);
      WriteArray(text, columns.size(), [&](std::size_t i) {
        texts_[i] = row[static_cast<std::size_t>(columns[i])];
        text.String(texts_[i]);
      });
    }
    answer.Raw(json_);
  }

 private:
  bool Same(const route::RouteTable::Row& row, std::span<const int> columns) const {
    if (json_.empty() || texts_.size() != columns.size()) return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (texts_[i] != row[static_cast<std::size_t>(columns[i])]) return false;
    }
    return true;
  }

  std::vector<std::string> texts_;  // the shown cells, in their order
  std::string json_;
};

void Open(JsonText& answer, std::size_t line_number) {
  answer.Raw("{\"line\":");
  answer.Number(static_cast<long long>(line_number));
}

void WriteFindings(JsonText& answer, std::span<const Finding> findings) {
  answer.Raw(",\"findings\":");
  WriteArray(answer, findings.size(), [&](std::size_t i) {
    answer.Raw("{\"kind\":\"");
    answer.Raw(FindingKindWord(findings[i].kind));
    answer.Raw("\",\"row\":");
    answer.Number(findings[i].row);
    answer.Raw(",\"text\":");
    answer.String(findings[i].text);
    answer.Raw('}');
  });
  answer.Raw('}');
}

// Whether the line may be a document of the die forging by GOST 7505-89, which Read refuses by
// its kind. Only a line that names the kind, or could name it through a JSON escape, is parsed
// again to tell.
bool MayBeGost(std::string_view text) {
  return (text.find(kGostKind) != std::string_view::npos ||
          text.find('\\') != std::string_view::npos) &&
         IsGostDocument(text);
}

// The answer to a line holding a document of the die forging: its --tsv lines, or the
// calculation's error, or the reason the document is refused.
void AppendGostAnswer(std::size_t line_number, std::string_view text, std::string& out) {
  GostDocument doc;
  try {
    doc = ReadGost(text, ResultPart::kIgnore);
  } catch (const DocumentError& e) {
    AppendRefusal(line_number, e.what(), out);
    return;
  }
  std::optional<gost7505::Result> result;
  std::string error;
  try {
    result = gost7505::Calculate(doc.input);
  } catch (const gost7505::Error& e) {
    error = route::ErrorBoxText(e.what());
  }
  JsonText answer(kOnBadUtf8, out);
  Open(answer, line_number);
  if (!result) {
    answer.Raw(",\"error\":");
    answer.String(error);
  } else {
    answer.Raw(",\"rows\":");
    const std::vector<std::vector<std::string>> lines = gost7505::ResultLines(doc.input, *result);
    WriteArray(answer, lines.size(), [&](std::size_t l) {
      WriteArray(answer, lines[l].size(), [&](std::size_t c) { answer.String(lines[l][c]); });
    });
  }
  WriteFindings(answer, {});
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
    if (MayBeGost(text)) {
      AppendGostAnswer(line_number, text, out);
    } else {
      AppendRefusal(line_number, AmongEveryKind(text, e.what()), out);
    }
    return;
  }
  // One outcome a thread, reused line after line: its table keeps its cells' buffers.
  Outcome& outcome = route::PerThread<Outcome>();
  Compute(doc.input, outcome);
  JsonText answer(kOnBadUtf8, out);
  Open(answer, line_number);
  if (outcome.error) {
    answer.Raw(",\"error\":");
    answer.String(*outcome.error);
  } else {
    answer.Raw(",\"rows\":");
    // The stored rows are read in place; a row never written reads as empty texts, as Cell has it.
    const std::span<const route::RouteTable::Row> stored = outcome.table.Rows();
    const std::span<const int> columns = route::ShownColumns(outcome.refined);
    const auto rows = static_cast<std::size_t>(outcome.result.final_row + 1);
    WriteArray(answer, rows, [&](std::size_t index) {
      const route::RouteTable::Row* row = index < stored.size() ? &stored[index] : nullptr;
      const auto r = static_cast<int>(index);
      if (r == route::kHeaderRow && row != nullptr) {
        route::PerThread<TitleRow>().Write(answer, *row, columns);
        return;
      }
      WriteArray(answer, columns.size(), [&](std::size_t i) {
        if (row == nullptr) {
          answer.Raw("\"\"");
        } else if (IsPlainNumber(outcome.table, columns[i], r)) {
          answer.PlainStringHeld((*row)[static_cast<std::size_t>(columns[i])]);
        } else {
          answer.String((*row)[static_cast<std::size_t>(columns[i])]);
        }
      });
    });
    answer.Raw(",\"totals\":{\"max\":");
    answer.String(outcome.result.totals.max_allowance);
    answer.Raw(",\"min\":");
    answer.String(outcome.result.totals.min_allowance);
    answer.Raw('}');
  }
  answer.Raw(",\"not-made\":");
  answer.Raw(outcome.not_made ? "true" : "false");
  // Their texts keep their buffers from one answer to the next, as the table's cells do.
  std::vector<Finding>& findings = route::PerThread<std::vector<Finding>>();
  std::size_t count = 0;
  if (outcome.Completed()) {
    // Read from the table itself: the rows the answer shows, as a ShownResult would hold them.
    count = RouteFindings(doc.input, outcome.table, outcome.result.final_row, outcome.result.totals,
                          findings);
  }
  WriteFindings(answer, std::span<const Finding>(findings).first(count));
  // The texts of a long line may have grown them far: they give their room back rather than
  // keep it for the thread's life.
  if (text.size() > kKeptLineBytes) {
    outcome = Outcome();
    std::vector<Finding>().swap(findings);
  }
}

}  // namespace document
