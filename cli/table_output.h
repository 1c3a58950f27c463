#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "route/route_steps.h"
#include "route/route_table.h"

namespace cli {

// Characters a terminal shows for a UTF-8 text: every character here (Latin, Cyrillic) takes
// one column, so the count of characters is the width.
std::size_t DisplayWidth(const std::string& text);

// Lines of cells as a table for a terminal: each column as wide as its widest cell, two blanks
// between columns, a cell to the left of its column when `to_the_left` says so and to the right
// otherwise.
void WriteColumns(const std::vector<std::vector<std::string>>& lines, std::ostream& out,
                  const std::function<bool(std::size_t column)>& to_the_left);

// Rows 0 to final_row, each row's 11 cells (12 by the refined method, in the order of
// route::ShownColumns) joined by TAB, then "totals<TAB>" and the two totals, the largest and the
// smallest (Edit4, Edit5).
void WriteTsv(const route::RouteTable& table, int final_row, const route::Totals& totals,
              std::ostream& out, bool refined = false);

// The same rows as a table for a terminal: columns aligned by their displayed width, the step
// names to the left, the numbers to the right, and the totals under columns 9 and 10.
void WriteTable(const route::RouteTable& table, int final_row, const route::Totals& totals,
                std::ostream& out, bool refined = false);

}  // namespace cli
