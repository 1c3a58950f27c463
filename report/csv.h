#pragma once

#include <array>
#include <string>
#include <string_view>

#include "document/document.h"
#include "route/route_steps.h"

// The route table of a shown result as CSV text (RFC 4180): rows 0 to the final row in the
// columns shown (12 with «ε, мкм» by the refined method, route::ShownColumns) under a heading row
// over the column groups (kColumnGroups), then the line of the totals («Суммарные припуски, мкм»
// and the two totals under the limit-allowance columns). UTF-8 after a byte-order mark, without
// which a spreadsheet on Windows reads the Cyrillic in another code page; CRLF after every line.
// No Qt.
namespace report {

// The three bytes a CSV text starts with.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// A group of the route table's columns under one heading: the columns from `first` to `last`
// (route::Column), which stand side by side in every order shown.
struct ColumnGroup {
  std::string_view title;
  int first;
  int last;
};
inline constexpr std::array<ColumnGroup, 3> kColumnGroups = {{
    {"Расчётные", route::kMinAllowance, route::kCalculatedSize},
    {"Предельный размер, мм", route::kMaxSize, route::kAcceptedSize},
    {"Предельные значения припусков, мкм", route::kMaxLimitAllowance, route::kMinLimitAllowance},
}};

// Fields are separated by ';' when numbers use the comma, by ',' otherwise, so a spreadsheet
// of the same locale splits the lines into the grid's columns.
char CsvFieldSeparator(char decimal_separator);

// What a field holds: a cell of a column that holds numbers (and texts such as "---"), or a
// name, which is a text whatever it reads as.
enum class CsvCell { kValue, kName };

// One field: quoted when it holds the field separator, a quote, CR or LF, its quotes doubled. A
// text that begins with '=', '+', '-' or '@' would be run by a spreadsheet as a formula, or taken
// for a number (a name «+5» shown as 5): it is quoted after a TAB, which the spreadsheets show as
// nothing and which keeps the cell a text. A value that is a number («-0,3», by ParseNumber with
// `decimal_separator`) stays as it is.
std::string CsvField(std::string_view text, char field_separator, char decimal_separator,
                     CsvCell cell = CsvCell::kValue);

std::string CsvText(const document::ShownResult& result, char decimal_separator);

}  // namespace report
