#include "report/csv.h"

#include "report/note.h"
#include "route/route_steps.h"

namespace report {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The shown columns of a row, in their order.
void AddLine(std::string& text, const route::RouteTable::Row& row, bool refined, char separator) {
  bool first = true;
  for (int column : route::ShownColumns(refined)) {
    if (!first) text += separator;
    first = false;
    text += CsvField(row[static_cast<std::size_t>(column)], separator);
  }
  text += kLineEnd;
}

}  // namespace

char CsvFieldSeparator(char decimal_separator) { return decimal_separator == ',' ? ';' : ','; }

std::string CsvField(const std::string& text, char field_separator) {
  if (text.find_first_of(std::string{field_separator, '"', '\r', '\n'}) == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvText(const document::ShownResult& result, char decimal_separator) {
  const char separator = CsvFieldSeparator(decimal_separator);
  std::string text;
  for (const route::RouteTable::Row& row : result.rows) {
    AddLine(text, row, result.refined, separator);
  }
  route::RouteTable::Row totals;
  totals[route::kName] = kTotalsLabel;
  totals[route::kMaxLimitAllowance] = result.totals.max_allowance;
  totals[route::kMinLimitAllowance] = result.totals.min_allowance;
  AddLine(text, totals, result.refined, separator);
  return text;
}

}  // namespace report
