#pragma once

#include <ostream>

#include "route/route_steps.h"
#include "route/route_table.h"

namespace cli {

// Rows 0 to final_row, each row's 11 cells (12 by the refined method, in the order of
// route::ShownColumns) joined by TAB, then "totals<TAB>Edit4<TAB>Edit5".
void WriteTsv(const route::RouteTable& table, int final_row, const route::Totals& totals,
              std::ostream& out, bool refined = false);

// The same rows as a table for a terminal: columns aligned by their displayed width, the step
// names to the left, the numbers to the right, and the totals under columns 9 and 10.
void WriteTable(const route::RouteTable& table, int final_row, const route::Totals& totals,
                std::ostream& out, bool refined = false);

}  // namespace cli
