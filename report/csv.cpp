#include "report/csv.h"

#include "report/note.h"

namespace report {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The shown columns of a row, in their order.
void AddLine(std::string& text, const route::RouteTable::Row& row, bool refined, char separator,
             char decimal_separator) {
  bool first = true;
  for (int column : route::ShownColumns(refined)) {
    if (!first) text += separator;
    first = false;
    text += CsvField(row[static_cast<std::size_t>(column)], separator, decimal_separator,
                     column == route::kName ? CsvCell::kName : CsvCell::kValue);
  }
  text += kLineEnd;
}

// Whether a spreadsheet would take the text for a formula, or a name for a number.
bool StartsFormula(std::string_view text, char decimal_separator, CsvCell cell) {
  if (text.empty() || std::string_view("=+-@").find(text.front()) == std::string_view::npos) {
    return false;
  }
  if (cell == CsvCell::kName) return true;
  try {
    route::ParseNumber(text, {decimal_separator});
    return false;
  } catch (const route::CalcError&) {
    return true;
  }
}

}  // namespace

char CsvFieldSeparator(char decimal_separator) { return decimal_separator == ',' ? ';' : ','; }

std::string CsvField(std::string_view text, char field_separator, char decimal_separator,
                     CsvCell cell) {
  const bool formula = StartsFormula(text, decimal_separator, cell);
  if (!formula &&
      text.find_first_of(std::string{field_separator, '"', '\r', '\n'}) == std::string::npos) {
    return std::string(text);
  }
  std::string quoted = formula ? "\"\t" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvText(const document::ShownResult& result, char decimal_separator) {
  const char separator = CsvFieldSeparator(decimal_separator);
  std::string text(kCsvByteOrderMark);
  route::RouteTable::Row heading;
  for (const ColumnGroup& group : kColumnGroups) {
    heading[static_cast<std::size_t>(group.first)] = group.title;
  }
  AddLine(text, heading, result.refined, separator, decimal_separator);
  for (const route::RouteTable::Row& row : result.rows) {
    AddLine(text, row, result.refined, separator, decimal_separator);
  }
  route::RouteTable::Row totals;
  totals[route::kName] = kTotalsLabel;
  totals[route::kMaxLimitAllowance] = result.totals.max_allowance;
  totals[route::kMinLimitAllowance] = result.totals.min_allowance;
  AddLine(text, totals, result.refined, separator, decimal_separator);
  return text;
}

}  // namespace report
