#pragma once

#include <string>

#include "document/document.h"

// The route table of a shown result as CSV text (RFC 4180): rows 0 to the final row in the
// columns shown (12 with «ε, мкм» by the refined method, route::ShownColumns), the column
// titles of row 0 first, then the line of the totals («Суммарные припуски, мкм» and the two
// totals under the limit-allowance columns). UTF-8, CRLF after every line. No Qt.
namespace report {

// Fields are separated by ';' when numbers use the comma, by ',' otherwise, so a spreadsheet
// of the same locale splits the lines into the grid's columns.
char CsvFieldSeparator(char decimal_separator);

// One field: quoted when it holds the separator, a quote, CR or LF, its quotes doubled.
std::string CsvField(const std::string& text, char field_separator);

std::string CsvText(const document::ShownResult& result, char decimal_separator);

}  // namespace report
